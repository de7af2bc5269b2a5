// Cascaded sun shadows of the world frame: where the layers split the
// view, how many are rendered, and a wall shadowed for real through the
// maps and matrices the pass hands to the deferred lighting.
#include "pass_targets_fixture.h"

#include <limits>

#include "ogl/gl_state.h"
#include "world/frame_shadows.h"

TEST(csm_layers, FourLogarithmicLayersOverlapAThousandthAtEachBoundary)
{
  const csm_splits s{1.0f, 1.0f, 5000.0f, 1.0f};
  const float bounds[] = {1.0f, 8.41f, 70.71f, 594.6f, 5000.0f};
  for (int i = 0; i < 4; ++i) {
    const csm_layer l = csm_layer_for(i, 4, 0.001f, 1.0f, 5000.0f, s);
    SCOPED_TRACE(i);
    EXPECT_NEAR(l.near_d, bounds[i], bounds[i] * 0.01f);
    EXPECT_NEAR(l.far_d, bounds[i + 1], bounds[i + 1] * 0.01f);
    if (i > 0) {
      EXPECT_LT(l.near_d, bounds[i]) << "starts before the boundary";
    }
    if (i < 3) {
      EXPECT_GT(l.far_d, bounds[i + 1]) << "ends beyond the boundary";
    }
  }
  EXPECT_FLOAT_EQ(csm_layer_for(0, 4, 0.001f, 1.0f, 5000.0f, s).near_d, 1.0f);
  EXPECT_FLOAT_EQ(csm_layer_for(3, 4, 0.001f, 1.0f, 5000.0f, s).far_d, 5000.0f);
}

TEST(csm_layers, TheFirstCascadeStartsNearTheCameraLowAndAtTheGroundHigh)
{
  const struct {
    float height, first_near;
  } rows[] = {{50, 1}, {300, 150.5f}, {1000, 1000}};
  for (const auto& r : rows) {
    const csm_splits s = csm_world_splits(1.0f, 20000.0f, r.height, 6378000.0f, 100000.0f, 5000.0f, 1.0f);
    EXPECT_NEAR(s.first_near, r.first_near, 0.01f) << r.height;
    EXPECT_FLOAT_EQ(s.rest_near, std::max(1.0f, r.height)) << r.height;
    EXPECT_FLOAT_EQ(s.far_d, 5000.0f) << "the far limit holds";
  }
  // Close to the camera's far plane and to the tiles' reach.
  EXPECT_FLOAT_EQ(csm_world_splits(1, 800, 10, 6378000, 1e5f, 5000, 1).far_d, 800.0f);
  EXPECT_FLOAT_EQ(csm_world_splits(1, 20000, 10, 6378000, 3000, 5000, 1).far_d, 3000.0f);
}

// The layer count: clamped to the eight shadow targets, whatever the
// tunables say, and 0 whenever something the cascades need is missing.
TEST(csm_layers, CountIsClampedToTheShadowTargets)
{
  const auto saved = glExt;
  glExt.framebuf_avail = glExt.glsl_avail = glExt.stencil_separate_avail = glExt.packed_stencil = 1;
  skyc.shadow_ratio = 1.0f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    int hdr_option;
    float shadow_ratio, use_csm, splits;
    int pass;
    bool gbuffer;
    int want;
  } rows[] = {
      {"default", 0, 1, 1, 4, 0, false, 4},
      {"too many splits", 0, 1, 1, 20, 0, false, 8},
      {"fractional", 0, 1, 0.5f, 5, -1, false, 2},
      {"not a number", 0, 1, 1, nan, 0, false, 0},
      {"negative", 0, 1, 1, -3, 0, false, 0},
      {"no sun shadow", 0, 0, 1, 4, 0, false, 0},
      {"forward while HDR draws", 1, 1, 1, 4, 0, false, 0},
      {"reflection pass", 0, 1, 1, 4, 1, false, 0},
      {"G-buffer without HDR", 0, 1, 1, 4, 0, true, 0},
      {"G-buffer with HDR", 1, 1, 1, 4, 0, true, 4},
  };
  for (const auto& r : rows) {
    reno.draw_HDR = r.hdr_option;
    skyc.shadow_ratio = r.shadow_ratio;
    gCSMEnable.value = r.use_csm;
    gCSMFwdLayers.value = gCSMDefLayers.value = r.splits;
    EXPECT_EQ(REN_csm_layers(r.pass, r.gbuffer, false), r.want) << r.what;
  }
  glExt = saved;
}

class frame_shadows_test : public pass_targets_test {
 protected:
  void SetUp() override
  {
    pass_targets_test::SetUp();
    if (!gl) return;
    reno.draw_HDR = 1;
    skyc.shadow_ratio = 1.0f;
    g_shadow_cam_size.value = map_side;
    gCSMDefLayers.value = 4;
  }
  static constexpr int map_side = 64;

  // Depth 0 everywhere, so a rendered map (cleared to 1) shows.
  static void blacken_maps()
  {
    for (OGL_framebuffer* m : fbuf_shadow_map) {
      m->set_render_size(map_side, map_side);
      m->begin_render(1);
      glClearDepth(0.0);
      glClear(GL_DEPTH_BUFFER_BIT);
      glClearDepth(1.0);
      m->end_render();
    }
  }
  static float map_depth_centre(int i)
  {
    std::vector<float> d(map_side * map_side);
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(fbuf_shadow_map_first_slot + i));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, d.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    TEX_reset_bind();
    return d[(map_side / 2) * map_side + map_side / 2];
  }
  // Draws a square of side 1 at eye depth z into cascade i's map through
  // the eye-to-map matrix the lighting received.
  static void cast_into_map(int i, float z)
  {
    float clip[16];
    const float* m = gbuffer_shadows::gShadowMat[i];
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 3; ++r) clip[4 * c + r] = 2.0f * m[4 * c + r] - m[4 * c + 3];
    for (int c = 0; c < 4; ++c) clip[4 * c + 3] = m[4 * c + 3];
    fbuf_shadow_map[i]->begin_render(1);
    glViewport(0, 0, map_side, map_side);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(clip);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -0.5f, z), glVertex3f(0.5f, -0.5f, z), glVertex3f(0.5f, 0.5f, z), glVertex3f(-0.5f, 0.5f, z);
    glEnd();
    fbuf_shadow_map[i]->end_render();
    OGL_state_reset_for_tests();  // depth state was set behind the cache
    look_down_z();
  }
};

TEST_F(frame_shadows_test, EachCascadeIsRenderedAndHandedToTheDeferredLighting)
{
  if (!gl) GTEST_SKIP();
  gCSMDefLayers.value = 6;
  blacken_maps();
  g_shadow_passes_per_frame = 0;
  csm_shadows_per_render(0, 0, fbuf_gbuf);

  EXPECT_EQ(g_shadow_passes_per_frame, 6);
  for (int i = 0; i < shadow_map_targets; ++i)
    EXPECT_FLOAT_EQ(map_depth_centre(i), i < 6 ? 1.0f : 0.0f) << "map " << i;
  EXPECT_EQ(gbuffer_shadows::gShadowCount, 6);
  EXPECT_EQ(gShadowCount, 0) << "the standard shaders get none";
  EXPECT_FLOAT_EQ(gbuffer_shadows::gShadowRangeStart[0], 1.0f);
  EXPECT_NEAR(gbuffer_shadows::gShadowRangeEnd[5], 100.0f, 0.01f) << "the camera's far plane bounds the last";
  for (int i = 1; i < 6; ++i) EXPECT_GT(gbuffer_shadows::gShadowRangeEnd[i], gbuffer_shadows::gShadowRangeEnd[i - 1]);
  EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  EXPECT_FALSE(xcam.ortho) << "the frame's camera is back";
  EXPECT_EQ(g_shader_state.output_mode, shader_output_color) << "the shader state is popped";

  // With the forward renderer drawing, the standard shaders get them instead.
  reno.draw_HDR = 0;
  csm_shadows_per_render(0, 0, nullptr);
  EXPECT_EQ(gShadowCount, 4) << "the standard shaders sample four";
  EXPECT_EQ(gbuffer_shadows::gShadowCount, 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(frame_shadows_test, AnOccluderShadowsTheWallBehindIt)
{
  if (!gl) GTEST_SKIP();
  fill_world_gbuffer([] { wall(-3, 3, -10, 0.8f, 0.8f, 0.8f); });
  look_down_z();
  csm_shadows_per_render(0, 0, fbuf_gbuf);
  ASSERT_EQ(gbuffer_shadows::gShadowCount, 4);
  // The sun behind the camera: the square 5 m ahead hides the middle of
  // the wall 10 m ahead, in whichever cascade covers the wall.
  for (int i = 0; i < 4; ++i) cast_into_map(i, -5.0f);

  const float sun[3] = {0, 0, 1};
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_gbuffer_mix_sun(fbuf_gbuf_slot, sun, 1000.0f, 5000.0f);
  const auto shaded = gl->pixel(column_of(0.0f, -10.0f), gl->height() / 2);
  const auto lit = gl->pixel(column_of(2.0f, -10.0f), gl->height() / 2);
  EXPECT_GT(lit[0], 100);
  EXPECT_LT(shaded[0] + 40, lit[0]) << "the shadowed middle is darker";
  EXPECT_TRUE(alerts.alerts().empty());
}
