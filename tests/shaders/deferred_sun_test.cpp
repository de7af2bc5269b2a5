// The sun-and-sky pass drawn for real: a wall of known colour in the
// G-buffer, lit by GL light 0's colours, must come out at the brightness
// the lighting gives it; its shadows come from the cascades handed over.
#include "deferred_fixture.h"
#include "terrain_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "ogl/ogl_matrix_utils.h"
#include "render/reno.h"
#include "shaders/ogl_deferred_shadow.h"
#include "shaders/ogl_optical_depth.h"
#include "shaders/ogl_shader_conditional.h"
#include "shaders/ogl_ssao.h"
#include "shaders/terrain_setup.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"

namespace {

using rgb = std::array<int, 3>;

void expect_near(const std::array<unsigned char, 4>& p, const rgb& want, const char* what)
{
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], want[c], 2) << what << " channel " << c;
}

// The camera turned 90 degrees about y: a wall facing it faces world -x.
void turned_camera()
{
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 0, 1, 0);
}

}  // namespace

class deferred_sun_test : public deferred_test {
 protected:
  void SetUp() override
  {
    deferred_test::SetUp();
    if (!gl) return;
    glLightfv(GL_LIGHT0, GL_DIFFUSE, std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, std::array<float, 4>{0.1f, 0.1f, 0.1f, 1}.data());
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, std::array<float, 4>{0.1f, 0.1f, 0.1f, 1}.data());
    skyc = skyc_class{};
    ren.cloud_shadow_tex = 0;
    g_use_ssao.value = 0;
  }
  // The wall, albedo (0.8, 0.6, 0.4) and lit colour (0.1, 0, 0), spans
  // x -1 to 1 at depth 5: the middle of the picture.
  void fill_wall() { fill([] { wall(-1, 1, -5, 0.8f, 0.6f, 0.4f); }, "vec4(0.1, 0.0, 0.0, 1.0)"); }
  void sun_pass(const float* sun, float fade_near = 1000.0f, float fade_far = 5000.0f)
  {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    turned_camera();
    OGL_gbuffer_mix_sun(gbuf_slot, sun, fade_near, fade_far);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
};

// Albedo x (ambient + diffuse x N.L) + lit colour, with light colours taken
// from display values to linear light by the gamma; the fade mixes in what
// was behind.
TEST_F(deferred_sun_test, AKnownSurfaceComesOutAtTheExpectedBrightness)
{
  if (!gl) GTEST_SKIP();
  struct row {
    const char* what;
    float gamma;
    std::array<float, 3> sun;
    float fade_near, fade_far;
    rgb want;
  };
  const row rows[] = {
      {"sun square on", 1.0f, {-1, 0, 0}, 1000, 5000, {168, 107, 71}},
      {"sun behind", 1.0f, {1, 0, 0}, 1000, 5000, {66, 31, 20}},
      {"sun at 53 degrees", 1.0f, {-0.6f, 0.8f, 0}, 1000, 5000, {128, 77, 51}},
      {"gamma 2", 2.0f, {-1, 0, 0}, 1000, 5000, {85, 44, 30}},
      {"half faded", 1.0f, {-1, 0, 0}, 1, 9, {84, 54, 163}},
  };
  fill_wall();
  for (const row& r : rows) {
    colr.gamma = r.gamma;
    sun_pass(r.sun.data(), r.fade_near, r.fade_far);
    expect_near(gl->pixel(gl->width() / 2, gl->height() / 2), r.want, r.what);
    // Nothing was drawn at the edge: the background stays.
    expect_near(gl->pixel(1, gl->height() / 2), {0, 0, 255}, r.what);
  }
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  GLint src = 0;
  glGetIntegerv(GL_BLEND_SRC, &src);
  EXPECT_EQ(src, GL_SRC_ALPHA);  // the window's blending is back
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
}

// One cascade whose map holds a caster over the left half: the left of the
// wall gets the ambient light only.
TEST_F(deferred_sun_test, TheTerrainProgramWritesTheLayoutTheSunPassReads)
{
  if (!gl) GTEST_SKIP();
  // The same wall written once by the reference writer and once by the
  // terrain program in its G-buffer output must light the same.
  fill([] { wall(-1, 1, -5, 0.8f, 0.6f, 0.4f); });
  const float sun[3] = {-0.6f, 0.8f, 0.0f};
  sun_pass(sun);
  // Left of the middle the wall's eye x is negative, its depth is not.
  const int xs[2] = {gl->width() / 2, gl->width() * 2 / 5};
  const auto reference = gl->pixel(xs[0], gl->height() / 2);
  const auto reference_left = gl->pixel(xs[1], gl->height() / 2);

  for (const auto& e : std::filesystem::directory_iterator(repo_install() / "Resources/shaders"))
    if (e.path().filename().string().starts_with("terrain_"))
      write_shader(e.path().filename().string(), read_install_shader(e.path().filename().string().c_str()));
  const unsigned char albedo[4] = {204, 153, 102, 255};  // 0.8, 0.6, 0.4
  solid_tex base(albedo);
  OGL_terrain_shader state;
  state.base_tex = &base;
  g_shader_state = OGL_shader_state{};
  g_shader_state.output_mode = shader_output_gbuffer;
  look_down_z();
  gbuf_->begin_render(1);
  glViewport(0, 0, wins.draw_dx, wins.draw_dy);
  OGL_gbuffer_clear();
  ASSERT_TRUE(OGL_terrain_shader_setup(state, nullptr));
  glColor3f(1, 1, 1);
  glNormal3f(0, 0, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex3f(-1, -5, -5);
  glTexCoord2f(1, 0), glVertex3f(1, -5, -5);
  glTexCoord2f(1, 1), glVertex3f(1, 5, -5);
  glTexCoord2f(0, 1), glVertex3f(-1, 5, -5);
  glEnd();
  OGL_shader::unbind_shaders();
  gbuf_->end_render();
  g_shader_state = OGL_shader_state{};
  TEX_reset_bind();

  sun_pass(sun);
  const auto terrain = gl->pixel(xs[0], gl->height() / 2);
  const auto terrain_left = gl->pixel(xs[1], gl->height() / 2);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(terrain[c], reference[c], 3) << "channel " << c;
    EXPECT_NEAR(terrain_left[c], reference_left[c], 3) << "left, channel " << c;
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(deferred_sun_test, ACascadeShadowsWhatItsMapHides)
{
  if (!gl) GTEST_SKIP();
  fill_wall();
  OGL_framebuffer map(gbuffer_shadow_slot, 7 | 0x400, 0, 64, 64, 0, 0, "shadow map");
  map.begin_render(1);
  glViewport(0, 0, 64, 64);
  OGL_setstate(1, 0, 1, 0, 0, 0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBegin(GL_QUADS);  // depth 0 over s < 0.5
  glVertex3f(-1, -1, -1), glVertex3f(0, -1, -1), glVertex3f(0, 1, -1), glVertex3f(-1, 1, -1);
  glEnd();
  map.end_render();
  look_down_z();

  // The light's view is the camera's eye space moved 5 m back, so the wall
  // lies at shadow depth 0.5 and s = 0.5 + x / 2.
  float identity[16], light_mv[16];
  setIdentityMatrixf(identity);
  setIdentityMatrixf(light_mv);
  light_mv[14] = 5.0f;
  glLoadIdentity();
  OGL_SetShadowMatrixGBuffer(0, identity, light_mv, 0.0f, 1000.0f);
  OGL_SetShadowCountGBuffer(1, 5000.0f, 6000.0f, 1);
  skyc.shadow_ratio = 1.0f;

  const float sun[3] = {-1, 0, 0};
  sun_pass(sun);
  expect_near(gl->pixel(column_of(-0.5f, -5.0f), gl->height() / 2), {66, 31, 20}, "in shadow");
  expect_near(gl->pixel(column_of(0.5f, -5.0f), gl->height() / 2), {168, 107, 71}, "in the sun");

  // A sky without sun shadows drops the cascades until the next hand-over.
  skyc.shadow_ratio = 0.0f;
  sun_pass(sun);
  EXPECT_EQ(gbuffer_shadows::gShadowCount, 0);
  expect_near(gl->pixel(column_of(-0.5f, -5.0f), gl->height() / 2), {168, 107, 71}, "shadows off");
}

// The projected cloud shadow takes the sun's light by the sky's shadow
// strength; without a cloud-shadow texture nothing is bound on its unit.
TEST_F(deferred_sun_test, CloudShadowDimsTheSunByTheShadowStrength)
{
  if (!gl) GTEST_SKIP();
  fill_wall();
  unsigned char* black = static_cast<unsigned char*>(std::calloc(4 * 4, 4));
  ASSERT_NE(tman.load_texture_mem_idx(992, rgba_code, black, 4, 4, "clouds"), 0);
  skyc.shadow_ratio = 0.5f;
  const float sun[3] = {-1, 0, 0};

  sun_pass(sun);  // no cloud-shadow texture
  expect_near(gl->pixel(gl->width() / 2, gl->height() / 2), {168, 107, 71}, "no clouds");
  GLint bound = -1;
  glActiveTexture(GL_TEXTURE4);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(bound, 0);

  ren.cloud_shadow_tex = 992;
  sun_pass(sun);  // half the sunlight: 0.8 x (0.2 + 0.25) + 0.1
  expect_near(gl->pixel(gl->width() / 2, gl->height() / 2), {117, 68, 45}, "clouds at half strength");
  tman.unload_texture(992);
}

// Everything on at once (scattering, cloud shadow, occlusion, cascades):
// every uniform reaches a program that takes it with its type, and the
// result is a finite, lit colour.
TEST_F(deferred_sun_test, EveryInputAtOnceDrawsWithoutAnError)
{
  if (!gl) GTEST_SKIP();
  reno.draw_HDR = reno.draw_scattering = 1;
  fill_wall();
  unsigned char* white = static_cast<unsigned char*>(std::malloc(4 * 4 * 4));
  std::fill(white, white + 64, 255);
  ASSERT_NE(tman.load_texture_mem_idx(992, rgba_code, white, 4, 4, "clouds"), 0);
  ren.cloud_shadow_tex = 992;
  OGL_framebuffer ssao(ssao_tex_slot, rgba_code, 0, 64, 64, 0, 0, "ssao");
  OGL_render_ssao(gbuf_slot, &ssao);
  g_use_ssao.value = 1;
  OGL_framebuffer maps[2] = {{gbuffer_shadow_slot, 7 | 0x400, 0, 16, 16, 0, 0, "shadow map"},
                             {gbuffer_shadow_slot + 1, 7 | 0x400, 0, 16, 16, 0, 0, "shadow map"}};
  float identity[16];
  setIdentityMatrixf(identity);
  OGL_setstate(1, 0, 1, 0, 0, 0);  // depth writes on, for the clear
  for (int i = 0; i < 2; ++i) {
    maps[i].begin_render(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    maps[i].end_render();
    glLoadIdentity();
    OGL_SetShadowMatrixGBuffer(i, identity, identity, i * 100.0f, 200.0f + i * 1000.0f);
  }
  OGL_SetShadowCountGBuffer(2, 1000.0f, 2000.0f, 1);
  skyc.shadow_ratio = 1.0f;

  const float sun[3] = {-0.6f, 0.8f, 0};
  sun_pass(sun);
  const auto p = gl->pixel(gl->width() / 2, gl->height() / 2);
  EXPECT_GT(p[0], 40);
  EXPECT_LT(p[0], 255);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
  tman.unload_texture(992);
}

// The variants a frame can reach: every sun-pass combination and the two
// light-volume modes with and without occlusion, with and without the
// version line; and the occlusion program. None logs anything.
TEST_F(deferred_sun_test, EveryReachableVariantBuildsSilently)
{
  if (!gl) GTEST_SKIP();
  const OGL_conditional_t conditions[] = {
      {"DEFERRED_MODE", 3}, {"WANT_SHAD", 2}, {"CSM_COUNT", 9}, {"SCATTER", 2}, {"SSAO", 2}, {nullptr, 0}};
  const char* const uniforms[] = {"gbuffer_pos", "tex_smap7", nullptr};
  for (int version : {100, 120}) {
    glExt.glsl_version = version;
    OGL_shader_conditional family("deferred_vert.glsl", nullptr, "deferred_frag.glsl", uniforms, nullptr, conditions,
                                  nullptr);
    for (int mode = 0; mode < 3; ++mode)
      for (int shad = 0; shad < (mode == 0 ? 2 : 1); ++shad)
        for (int csm = 0; csm < (mode == 0 ? 9 : 1); ++csm)
          for (int scatter = 0; scatter < (mode == 0 ? 2 : 1); ++scatter)
            for (int ssao = 0; ssao < 2; ++ssao) {
              const int32_t flags[5] = {mode, shad, csm, scatter, ssao};
              const uint64_t id = family.id_from_flags(flags);
              family.bind(id);
              EXPECT_GE(family.get_uniform_loc(id, 0), 0) << id;
              EXPECT_EQ(family.get_uniform_loc(id, 1) >= 0, csm == 8) << id;
            }
    EXPECT_EQ(family.built_count(), 76u);
    OGL_shader ssao("deferred_ssao.glsl", nullptr, "deferred_ssao.glsl", nullptr, nullptr, nullptr);
  }
  OGL_shader::unbind_shaders();
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
}

// The optical-depth table is rebuilt at the first draw and whenever a scale
// height changed since, and only then.
TEST_F(deferred_sun_test, TheOpticalDepthTableFollowsTheScaleHeights)
{
  if (!gl) GTEST_SKIP();
  fill_wall();
  // Texel (0, 0): the ground, straight up.
  auto texel = [] {
    GLint w = 0, h = 0;
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(od_tex_slot));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<float> t(static_cast<size_t>(w) * h * 4 + 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, t.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    TEX_reset_bind();
    return std::array<float, 4>{t[0], t[1], t[2], t[3]};
  };
  EXPECT_FALSE(tman.tex_loaded(od_tex_slot));
  const float sun[3] = {-1, 0, 0};
  sun_pass(sun);
  ASSERT_TRUE(tman.tex_loaded(od_tex_slot));
  const float mie_depth = texel()[3];
  EXPECT_GT(mie_depth, 0.0f);

  planet_k_depth.value = 0.2f;  // twice the haze height: about twice the depth
  sun_pass(sun);
  EXPECT_NEAR(texel()[3], 2.0f * mie_depth, 0.05f * mie_depth);
  planet_k_depth.value = 0.1f;
  sun_pass(sun);
  EXPECT_NEAR(texel()[3], mie_depth, 0.01f * mie_depth);

  // Unchanged heights leave the table alone: a marker survives the draw.
  const float marker[4] = {7, 7, 7, 7};
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(od_tex_slot));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_FLOAT, marker);
  glBindTexture(GL_TEXTURE_2D, 0);
  TEX_reset_bind();
  sun_pass(sun);
  EXPECT_EQ(texel()[3], 7.0f);
}
