// The deferred lighting pass drawn for real: a lit wall in the G-buffer
// goes through lighting, HDR and tone mapping into the window, with each
// feature the rendering settings and tunables switch on.
#include "pass_targets_fixture.h"

#include "world/deferred_pass.h"

namespace {

struct features {
  const char* name;
  int shadows;  // the shadow rendering option
  float ssao;
  float heat;
  float stencil;
};

}  // namespace

TEST_F(pass_targets_test, ALitWallComesThroughEveryFeatureFiniteAndNotBlack)
{
  if (!gl) GTEST_SKIP();
  const features table[] = {
      {"lighting and HDR only", 0, 0, 0, 0},
      {"heat shimmer", 0, 0, 1, 1},
      {"ambient occlusion", 0, 1, 0, 2},
      {"cascaded shadows", 1, 0, 1, 1},
      {"everything", 1, 1, 1, 1},
  };
  skyc.shadow_ratio = 1.0f;
  for (const features& f : table) {
    SCOPED_TRACE(f.name);
    gCSMEnable.value = static_cast<float>(f.shadows);
    g_use_ssao.value = f.ssao;
    gUseHeat.value = f.heat;
    g_use_stencil.value = f.stencil;
    fill_world_gbuffer([] { wall(-1, 1, -5, 0.8f, 0.6f, 0.4f); });
    look_down_z();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    deferred_stuff_per_render(0, 0, 1, 10, 2, 3, 0, 0, 0);

    EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
    EXPECT_EQ(plugin_render_phase, -1);
    EXPECT_EQ(g_shader_state.output_mode, shader_output_hdr);
    EXPECT_EQ(gbuffer_shadows::gShadowCount, f.shadows ? 4 : 0);
    EXPECT_EQ(gShadowCount, 0);  // the standard shaders get none here
    const std::vector<float> hdr = texels(fbuf_hdr1_slot);
    ASSERT_FALSE(hdr.empty());
    float brightest = 0.0f;
    for (float v : hdr) {
      ASSERT_TRUE(std::isfinite(v));
      brightest = std::max(brightest, v);
    }
    EXPECT_GT(brightest, 0.1f);
    const auto mid = gl->pixel(gl->width() / 2, gl->height() / 2);
    EXPECT_GT(mid[0], 60) << "the lit wall shows in the window";
    EXPECT_GT(mid[0], mid[2]) << "in its own colour, not the cleared blue";
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// The cockpit pass lights in the aircraft's body axes, so the sun turns
// with the aircraft; the world pass keeps world axes.
TEST(deferred_sun_vector, SunInWorldOrBodyAxes)
{
  struct row {
    const char* what;
    float heading, pitch;
    bool body;
    float psi, the, phi;
    float want[3];
  };
  const row rows[] = {
      {"sun in the east, world axes", 90, 0, false, 0, 0, 0, {1, 0, 0}},
      {"sun overhead", 0, 90, false, 0, 0, 0, {0, 1, 0}},
      {"heading east toward an eastern sun: dead ahead", 90, 0, true, 90, 0, 0, {0, 0, -1}},
      {"heading north, eastern sun: to the right", 90, 0, true, 0, 0, 0, {1, 0, 0}},
      {"pitched up 90, sun overhead: dead ahead", 0, 90, true, 0, 90, 0, {0, 0, -1}},
      {"rolled right 90, sun overhead: off the left wing", 0, 90, true, 0, 0, 90, {-1, 0, 0}},
  };
  for (const row& r : rows) {
    float s[3];
    deferred_sun_vector(r.heading, r.pitch, r.body, r.psi, r.the, r.phi, s);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(s[k], r.want[k], 1e-5f) << r.what << " component " << k;
  }
}
