#include "ogl/ogl_viewport.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "hardware/hard.h"
#include "ogl/ogl_camera.h"
#include "shell/shell_globals.h"
#include "utl/cmdline.h"
#include "support/x_console_fixture.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

// A window of dx by dy pixels with a 1024 by 768 panel in array 0.
void window_with_panel(int dx, int dy)
{
  wins = wins_class{};
  wins.cur_win = -1;  // layout only: no OpenGL call
  wins.draw_dx = dx;
  wins.draw_dy = dy;
  mnw = mnw_record{};
  mnw.cockpit_dx[0] = 1024;
  mnw.cockpit_dy[0] = 768;
  hard = hard_class{};
  zoom = zoom_class{};
}

}  // namespace

TEST(InterfaceScale, ComputedFromWindowAndPanel)
{
  struct row {
    int dx, dy, triple_head, panel_dx, panel_dy;
    float scale;
  };
  const row table[] = {
      {2048, 1536, 0, 1024, 768, 2.0f},     // fit min(2, 3), need 2
      {1920, 1080, 0, 1024, 768, 1.875f},   // fit min(1.875, 2.109375), need 1.875
      {800, 600, 0, 1024, 768, 0.78125f},   // need 1, fit below 1
      {3072, 1536, 1, 1024, 768, 1.0f},     // a third is 1024, not above: width part 1
      {6144, 1536, 1, 1024, 768, 2.0f},     // a third of 2048
      {2048, 1536, 0, 2048, 1536, 1.0f},    // the panel fills the window: no need to grow
      {1920, 1080, 0, 0, 0, 1.875f},        // no panel image: the fit alone
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::to_string(r.dx) + "x" + std::to_string(r.dy));
    EXPECT_FLOAT_EQ(OGL_sim_ui_scale(r.dx, r.dy, r.triple_head, r.panel_dx, r.panel_dy), r.scale);
  }
}

TEST(InterfaceScale, LogicalWindowInPoints)
{
  struct row {
    int dx, dy, apply;
    float applied, right, top, x_off, above_768;
  };
  const row table[] = {
      {2048, 1536, 1, 2.0f, 1024.0f, 768.0f, 0.0f, 0.0f},
      {2048, 1536, 0, 1.0f, 2048.0f, 1536.0f, 512.0f, 768.0f},
      {1920, 1080, 1, 1.875f, 1024.0f, 576.0f, 0.0f, 0.0f},
      {800, 600, 1, 0.78125f, 1024.0f, 768.0f, 0.0f, 0.0f},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::to_string(r.dx) + "x" + std::to_string(r.dy) + " apply " + std::to_string(r.apply));
    window_with_panel(r.dx, r.dy);
    OGL_pix_specs_sim(r.apply);
    EXPECT_FLOAT_EQ(wins.ui_scale, r.applied);
    EXPECT_FLOAT_EQ(wins.log_l, 0.0f);
    EXPECT_FLOAT_EQ(wins.log_b, 0.0f);
    EXPECT_FLOAT_EQ(wins.log_r, r.right);
    EXPECT_FLOAT_EQ(wins.log_t, r.top);
    EXPECT_FLOAT_EQ(wins.y_above_768, r.above_768);
    EXPECT_FLOAT_EQ(wins.pix_center_x, r.dx * 0.5f);
    EXPECT_FLOAT_EQ(wins.fixed_384, 384.0f);
    // Window -1 centres nothing.
    EXPECT_FLOAT_EQ(wins.x_center_off, 0.0f);
  }
  window_with_panel(2048, 1536);
  OGL_pix_specs_sim(0);
  EXPECT_FLOAT_EQ(wins.ui_scale_computed, 2.0f);  // stored though not applied
}

TEST(InterfaceScale, EditorsDrawAtScaleOne)
{
  window_with_panel(2048, 1536);
  OGL_pix_specs_editor();
  EXPECT_FLOAT_EQ(wins.ui_scale_computed, 1.0f);
  EXPECT_FLOAT_EQ(wins.log_r, 2048.0f);
}

TEST(SwapColour, FollowsNightLighting)
{
  struct row {
    float red_tint;
    int night_vision;
    float r, g, b;
  };
  const row table[] = {
      {0.0f, 0, 1, 1, 1}, {0.25f, 0, 1, 0.5f, 0.5f}, {0.5f, 0, 1, 0, 0},
      {0.9f, 0, 1, 0, 0}, {0.0f, 1, 0, 1, 0},        {0.25f, 1, 1, 0.5f, 0.5f},
      {-1.0f, 0, 1, 1, 1},
  };
  for (const row& r : table) {
    colr.red_tint = r.red_tint;
    colr.night_vision_on = r.night_vision;
    float rgb[3];
    OGL_swap_colour(rgb);
    SCOPED_TRACE(std::to_string(r.red_tint) + " " + std::to_string(r.night_vision));
    EXPECT_FLOAT_EQ(rgb[0], r.r);
    EXPECT_FLOAT_EQ(rgb[1], r.g);
    EXPECT_FLOAT_EQ(rgb[2], r.b);
  }
  colr = colr_class{};
}

using Viewport = x_console_fixture;

namespace {

std::array<GLint, 4> gl_viewport()
{
  std::array<GLint, 4> v{};
  glGetIntegerv(GL_VIEWPORT, v.data());
  return v;
}

}  // namespace

TEST_F(Viewport, WholeWindowProjectionIsTheWindowInPoints)
{
  wins.cur_win = 7;
  mnw = mnw_record{};
  OGL_pix_specs_sim(0);
  EXPECT_EQ(gl_viewport(), (std::array<GLint, 4>{0, 0, window_dx, window_dy}));
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_FLOAT_EQ(projection[0], 2.0f / window_dx);
  EXPECT_FLOAT_EQ(projection[5], 2.0f / window_dy);
  EXPECT_FLOAT_EQ(projection[12], -1.0f);
  EXPECT_FLOAT_EQ(projection[13], -1.0f);
  EXPECT_TRUE(xcam.ortho);
  EXPECT_FALSE(xcam.modelview_stale);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(Viewport, NoWindowOpenCentresOnTheWiderPanel)
{
  window_with_panel(2048, 1536);
  const std::vector<veh_class> saved_veh = veh;
  veh.assign(1, veh_class());  // the panel image in use is that of an aircraft
  zoom.cockpit_array_index = 9;  // the 3-D cockpit: its width centres, array 0 scales
  mnw.cockpit_dx[9] = 1600;
  mnw.cockpit_dy[9] = 400;
  wins.cur_win = 7;
  OGL_pix_specs_sim(0);
  EXPECT_FLOAT_EQ(wins.ui_scale_computed, 2.0f);
  EXPECT_FLOAT_EQ(wins.x_center_off, 512.0f);  // a window open: the 1024-point area
  wins.cur_win = 0;
  OGL_pix_specs_sim(0);
  EXPECT_FLOAT_EQ(wins.x_center_off, 224.0f);  // (2048 - 1600) / 2
  zoom = zoom_class{};
  veh = saved_veh;
}

TEST_F(Viewport, ScreensizeInPointsScalesToPixels)
{
  wins.ui_scale = 1.5f;
  OGL_screensize(3, 10, 10, 20, 20);
  EXPECT_EQ(gl_viewport(), (std::array<GLint, 4>{15, 15, 15, 15}));
  OGL_screensize(1, 10, 20, 30.5f, 60.9f);
  EXPECT_EQ(gl_viewport(), (std::array<GLint, 4>{10, 20, 20, 40}));
  OGL_screensize(2, 1, 2, 3, 4);
  EXPECT_EQ(gl_viewport(), (std::array<GLint, 4>{0, 0, window_dx, window_dy}));
}

TEST_F(Viewport, AspectFlagScalesBottomAndTop)
{
  OGL_viewport(2, -1, 0, -1, 0, 1, 1000, -1, 1, 500, 1, 1.0f, 1, 0);
  EXPECT_FLOAT_EQ(xcam.ortho_bottom, -0.5f);
  EXPECT_FLOAT_EQ(xcam.ortho_top, 0.5f);
  EXPECT_FLOAT_EQ(xcam.ortho_left, -1.0f);
  EXPECT_EQ(gl_viewport(), (std::array<GLint, 4>{0, 0, 1000, 500}));
}

TEST_F(Viewport, PerspectiveEdgesAreTangentsAndViewportIsPoints)
{
  wins.ui_scale = 2.0f;
  OGL_viewport(3, -1, 10, -1, 5, 1, 110, 2, 1, 55, 100, 1.0f, 0, 0);
  EXPECT_FALSE(xcam.ortho);
  EXPECT_FLOAT_EQ(xcam.near_z, -2.0f);
  EXPECT_FLOAT_EQ(xcam.far_z, -100.0f);
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_FLOAT_EQ(projection[0], 1.0f);  // 2 near / (right - left) with edges times near
  EXPECT_FLOAT_EQ(projection[11], -1.0f);
  EXPECT_EQ(gl_viewport(), (std::array<GLint, 4>{20, 10, 200, 100}));
}

TEST_F(Viewport, ClearSwapAndReadTheColourBack)
{
  // A small window in the screen's lower-right corner, where no other
  // test's window lies, so what the swap shows can be read off the screen
  // while other tests run on the same server.
  constexpr int dx = 160;
  constexpr int dy = 120;
  cons.cons_nuke(0);
  const char* argv[] = {"test", "--monitor_offset_x=1100", "--monitor_offset_y=880"};
  cmdline.init_unix(3, argv);
  wins.win_dx = dx;
  wins.win_dy = dy;
  cons.cons_make(0);
  cmdline.clear();
  XRaiseWindow(cons.display, cons.window[0]);

  glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(dx / 2, dy / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 0);
  EXPECT_EQ(pixel[2], 255);

  colr = colr_class{};
  glColor3f(0.0f, 0.0f, 0.0f);
  OGL_sbuff();
  glFinish();
  // The software renderer's front buffer cannot be read back through
  // OpenGL, so the presented frame is read from the window itself.
  XImage* image = XGetImage(cons.display, cons.window[0], dx / 2, dy / 2, 1, 1, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  const unsigned long shown = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  EXPECT_EQ(shown & 0xffffffUL, 0xff00ffUL);

  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[1], 1.0f);  // white after the swap
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
