// Shadow-map passes drawn for real on Mesa: a caster rendered through a
// light camera must land in the target's depth texture where the light's
// matrices say, and the end of each pass must put back camera, matrices,
// viewport and target.
#include "shader_fixture.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shadow.h"
#include "shaders/ogl_shadow_quad.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "ui/wins.h"

namespace {
constexpr int shadow_slot = 286;
constexpr uint32_t depth_only_flags = 0x407;
constexpr int map_side = 32;

std::array<float, 3> to_shadow_tex(const float m[16], float x, float y, float z)
{
  const float p[4] = {x, y, z, 1.0f};
  float out[4];
  multMatrixVecf(m, p, out);
  return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

std::vector<float> read_depth(int slot, int side)
{
  std::vector<float> depth(static_cast<size_t>(side) * side, -1.0f);
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return depth;
}

// A horizontal quad at height y over x0..x1, z0..z1.
void flat_quad(float y, float x0, float x1, float z0, float z1)
{
  glBegin(GL_QUADS);
  glVertex3f(x0, y, z0), glVertex3f(x0, y, z1), glVertex3f(x1, y, z1), glVertex3f(x1, y, z0);
  glEnd();
}

std::array<float, 16> gl_matrix(GLenum which)
{
  std::array<float, 16> m{};
  glGetFloatv(which, m.data());
  return m;
}

GLint gl_int(GLenum which)
{
  GLint v = 0;
  glGetIntegerv(which, &v);
  return v;
}
}  // namespace

class shadow_pass_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    if (!gl) return;
    saved_wins_ = wins;
    saved_cam_ = xcam;
    wins.draw_dx = gl->width();
    wins.draw_dy = gl->height();
    // The frame's camera, which every pass must hand back.
    xcam.SetupPerspective(60.0f, 1.0f, 1.0f, 1000.0f);
    xcam.LookAtPtFromPt(3, 4, 5, 0, 0, 0, 0, 1, 0);
    glViewport(0, 0, gl->width(), gl->height());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(xcam.modelview);
  }
  void TearDown() override
  {
    if (gl) {
      wins = saved_wins_;
      xcam = saved_cam_;
      OGL_framebuffer::mTypeNow = 0;
      OGL_framebuffer::mObjNow = nullptr;
      gShadowExtraFar.value = 0.0f;
      gShadowDebugUsingColor.value = 0.0f;
      TEX_reset_bind();
    }
    shader_test::TearDown();
  }

  // What the frame had before a pass, checked again after it.
  void expect_frame_state_back(const std::array<float, 16>& modelview)
  {
    EXPECT_EQ(std::memcmp(xcam.projection, frame_cam().projection, sizeof xcam.projection), 0);
    EXPECT_EQ(std::memcmp(xcam.modelview, frame_cam().modelview, sizeof xcam.modelview), 0);
    EXPECT_FALSE(xcam.ortho);
    EXPECT_EQ(gl_matrix(GL_MODELVIEW_MATRIX), modelview);
    EXPECT_EQ(gl_int(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(gl_int(GL_PROJECTION_STACK_DEPTH), 1);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], gl->width());
    EXPECT_EQ(gl_int(GL_FRAMEBUFFER_BINDING_EXT), 0);
    EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  }
  const xcam_class& frame_cam()
  {
    static xcam_class cam = [] {
      xcam_class c;
      c.SetupPerspective(60.0f, 1.0f, 1.0f, 1000.0f);
      c.LookAtPtFromPt(3, 4, 5, 0, 0, 0, 0, 1, 0);
      return c;
    }();
    return cam;
  }

 private:
  wins_class saved_wins_;
  xcam_class saved_cam_;
};

TEST_F(shadow_pass_test, ACasterDrawnThroughTheLightCameraLandsInTheDepthMapWhereItsMatricesSay)
{
  if (!gl) GTEST_SKIP();
  ASSERT_TRUE(glExt.framebuf_avail);
  OGL_framebuffer target(shadow_slot, depth_only_flags, OGL_framebuffer::attach_depth, map_side, map_side, 0, 0,
                         "shadow map");
  // The sun straight above, 50 m up, over a 20 m box 100 m deep.
  xcam_class light;
  light.SetupOrtho(-10, 10, -10, 10, 1, 101);
  light.LookAtPtFromPt(0, 50, 0, 0, 0, 0, 0, 0, -1);
  const auto frame_modelview = gl_matrix(GL_MODELVIEW_MATRIX);

  OGL_shadow_prep_begin_with_camera(&light, &target);
  EXPECT_EQ(gl_int(GL_FRAMEBUFFER_BINDING_EXT), static_cast<GLint>(target.fbo()));
  EXPECT_EQ(gl_matrix(GL_PROJECTION_MATRIX), std::to_array(light.projection));
  EXPECT_TRUE(xcam.ortho);
  EXPECT_FALSE(xcam.modelview_stale);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], map_side);
  EXPECT_EQ(vp[3], map_side);
  // Casters set their own depth state: the ground, then a roof over x < 0.
  OGL_setstate_depth(0, 0);
  flat_quad(0.0f, -20, 20, -20, 20);
  flat_quad(10.0f, -20, 0, -20, 20);
  OGL_shadow_prep_end(&target);

  expect_frame_state_back(frame_modelview);
  float pr[16], mv[16], tex[16];
  OGL_get_shadow_matrices(pr, mv);
  EXPECT_EQ(std::to_array(pr), std::to_array(light.projection));
  EXPECT_EQ(std::to_array(mv), std::to_array(light.modelview));
  multMatrixf(tex, pr, mv);
  multMatrixf(tex, SMatrix, tex);

  const std::vector<float> depth = read_depth(shadow_slot, map_side);
  struct world_point {
    float x, y, z, depth;  // depth: (distance from the light - near) / (far - near)
  } points[] = {{-5, 10, 3, 0.39f}, {-8, 10, -7, 0.39f}, {5, 0, -3, 0.49f}, {8, 0, 7, 0.49f}};
  for (const world_point& p : points) {
    const auto stq = to_shadow_tex(tex, p.x, p.y, p.z);
    EXPECT_NEAR(stq[2], p.depth, 1e-4) << p.x << " " << p.z;
    const int s = static_cast<int>(stq[0] * map_side), t = static_cast<int>(stq[1] * map_side);
    ASSERT_TRUE(s >= 0 && s < map_side && t >= 0 && t < map_side) << p.x << " " << p.z;
    EXPECT_NEAR(depth[static_cast<size_t>(t) * map_side + s], p.depth, 1e-3) << p.x << " " << p.z;
  }
}

TEST_F(shadow_pass_test, TheSphereFormFramesTheSphereAlongTheLightAndHandsBackItsShadowMatrix)
{
  if (!gl) GTEST_SKIP();
  const float sphere[4] = {10, 5, -20, 4};
  struct probe {
    float dx, dy, dz;  // from the centre
    float s, t, r;     // where it must land
  };
  struct light_case {
    float dir[3];
    float extra_far;
    std::vector<probe> probes;
  } cases[] = {
      // Straight down: up is -z, so +x is +s and -z is +t; the eye is r
      // above the centre, the box 0.1 r to 2.1 r deep.
      {{0, -1, 0}, 0.0f, {{0, 0, 0, 0.5f, 0.5f, 0.45f}, {4, 0, -4, 1, 1, 0.45f}, {-4, 4, 4, 0, 0, -0.05f}}},
      // Side view: up is +y, +z is +s; the back pole at 2 r.
      {{1, 0, 0}, 0.0f, {{0, 4, 4, 1, 1, 0.45f}, {4, 0, 0, 0.5f, 0.5f, 0.95f}}},
      // Extra depth stretches the box: the centre at 0.9 r of 4 r.
      {{0, -1, 0}, 8.0f, {{0, 0, 0, 0.5f, 0.5f, 0.225f}}},
  };
  for (const light_case& c : cases) {
    gShadowExtraFar.value = c.extra_far;
    const auto frame_modelview = gl_matrix(GL_MODELVIEW_MATRIX);
    float m[16] = {};
    OGL_shadow_render_begin(sphere, c.dir, nullptr);
    OGL_shadow_render_end(nullptr, m);
    expect_frame_state_back(frame_modelview);
    for (const probe& p : c.probes) {
      const auto stq = to_shadow_tex(m, sphere[0] + p.dx, sphere[1] + p.dy, sphere[2] + p.dz);
      EXPECT_NEAR(stq[0], p.s, 1e-5) << c.dir[0] << " " << p.dx << " " << p.dy << " " << p.dz;
      EXPECT_NEAR(stq[1], p.t, 1e-5) << c.dir[0] << " " << p.dx << " " << p.dy << " " << p.dz;
      EXPECT_NEAR(stq[2], p.r, 1e-5) << c.dir[0] << " " << p.dx << " " << p.dy << " " << p.dz;
    }
  }
}

TEST_F(shadow_pass_test, WithoutATargetTheSphereFormClearsNothingAndOnlyTheDebugSwitchKeepsTheLights)
{
  if (!gl) GTEST_SKIP();
  const float sphere[4] = {0, 0, 0, 1};
  const float down[3] = {0, -1, 0};
  const float lit[4] = {0.2f, 0.6f, 0.8f, 1.0f};
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (float debug : {0.0f, 1.0f}) {
    gShadowDebugUsingColor.value = debug;
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) glLightfv(light, GL_DIFFUSE, lit);
    OGL_shadow_render_begin(sphere, down, nullptr);
    OGL_shadow_render_end(nullptr, nullptr);  // no matrix wanted: only state comes back
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
      float diffuse[4];
      glGetLightfv(light, GL_DIFFUSE, diffuse);
      EXPECT_EQ(diffuse[1], debug == 0.0f ? 0.0f : lit[1]) << debug;
      EXPECT_EQ(diffuse[3], 1.0f);
    }
  }
  // The window still shows what it showed: nothing was cleared white.
  EXPECT_EQ(gl->pixel(gl->width() / 2, gl->height() / 2), (std::array<unsigned char, 4>{0, 0, 255, 255}));
}

TEST_F(shadow_pass_test, TheGroundQuadOfAnAircraftShadowLiesUnderItsSphereOnTheGround)
{
  if (!gl) GTEST_SKIP();
  const float sphere[4] = {10, 5, -20, 4};
  const float down[3] = {0, -1, 0};
  float m[16];
  OGL_shadow_render_begin(sphere, down, nullptr);
  OGL_shadow_render_end(nullptr, m);
  Point3 quad[4] = {};
  OGL_shadow_get_quad(m, Point3{0, 0, 0}, Vector3{0, 1, 0}, quad);
  // Texture corners (0, 0), (0, 1), (1, 1), (1, 0): +s is +x, +t is -z.
  const double want[4][3] = {{6, 0, -16}, {6, 0, -24}, {14, 0, -24}, {14, 0, -16}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(quad[k].x, want[k][0], 1e-4) << k;
    EXPECT_NEAR(quad[k].y, want[k][1], 1e-4) << k;
    EXPECT_NEAR(quad[k].z, want[k][2], 1e-4) << k;
  }
}
