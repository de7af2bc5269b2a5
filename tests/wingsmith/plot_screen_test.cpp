// The airfoil editor's main screen drawn for real: the default airfoil's
// lift, drag and moment curves stand where their values put them, a click
// on a parameter's arrow redraws the lift curve in the same frame, and the
// outline tab lets a node be dragged.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "afl_plot.h"
#include "afl_settings.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "prefs/stls.h"
#include "render/reno.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "sim/app_update.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/aifl_file_format.h"
#include "world/colr.h"

namespace {

constexpr int screen_dx = 1024, screen_dy = 768;

class PlotScreen : public ::testing::Test {
 protected:
  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>(screen_dx, screen_dy);
    if (!gl->ok()) GTEST_SKIP() << "no X display with GLX";
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    reno.num_tex_units = 4;
    glExt.tex_clamp_avail = 1;
    OGL_state_reset_for_tests();
    tman.slots.clear();
    TT_reset_font(tt_both);
    colr = colr_class{};
    MACIBM_load_interface_textures();
    wins = wins_class{};
    wins.draw_dx = screen_dx;
    wins.draw_dy = screen_dy;
    wins.box_dx = screen_dx;
    wins.box_dy = screen_dy;
    mnw = mnw_record{};
    mbar = mbar_class{};
    mbar.mbar_nuke_menus(1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screen_dx, screen_dy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, screen_dx, 0, screen_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    aifl_one = aifl_one_class{};
    afl_stg = afl_settings{};
    stls.afl_path = "Airfoils/test.afl";
    reset_to_default();
  }
  void TearDown() override
  {
    BTN_unfocus_any();
    mbar = mbar_class{};
    mnw = mnw_record{};
    wins = wins_class{};
    gl.reset();
  }

  void frame()
  {
    BTN_begin_focus_ring();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update();
    glFinish();
    mnw.mouse_went_down = 0;
  }
  // A click: the press lands in this frame.
  void click(float x, float y)
  {
    mnw.mouse_x = x, mnw.mouse_y = y;
    mnw.mouse_went_down = 1;
    mnw.mouse_is_down = 1;
    frame();
    mnw.mouse_is_down = 0;
  }

  // The topmost pixel of the opaque lift curve (pure green) in column x.
  int lift_top(int x) const
  {
    const std::vector<unsigned char> px = gl->read_pixels(x, 0, 1, screen_dy);
    for (int y = screen_dy - 1; y >= 0; --y) {
      const unsigned char* p = &px[static_cast<std::size_t>(y) * 4];
      if (p[1] > 200 && p[0] < 80 && p[2] < 80) return y;
    }
    return -1;
  }
  int count(int x0, int y0, int w, int h, bool (*match)(const unsigned char*)) const
  {
    const std::vector<unsigned char> px = gl->read_pixels(x0, y0, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += match(&px[i]) ? 1 : 0;
    return n;
  }
  void shot(const std::string& name) const
  {
    write_gl_pixels_png(std::filesystem::path(::testing::TempDir()) / (name + ".png"),
                        gl->read_pixels(0, 0, screen_dx, screen_dy), screen_dx, screen_dy);
  }

  std::unique_ptr<gl_test_context> gl;
  alert_catcher alerts;
};

// The screen x of an angle on the -20 to +20 degree tab, whole pixels.
int column_of(float alpha) { return static_cast<int>(afl_row_x(aifl_row_zero + static_cast<int>(alpha * 10.0f))); }

TEST_F(PlotScreen, TheCurvesStandWhereTheirValuesPutThem)
{
  frame();
  shot("wingsmith_plot");
  // Lift is drawn at half scale: 0.25 at 0 degrees, the 1.6 maximum at 15.
  EXPECT_NEAR(lift_top(column_of(0.0f)), afl_value_y(0.5f * 0.25f), 2.0f);
  EXPECT_NEAR(lift_top(column_of(15.0f)), afl_value_y(0.5f * 1.6f), 3.0f);
  // The drag curve (light red) and the moment curve (yellow) are there too,
  // and the read-out and panel texts draw.
  const auto drag = [](const unsigned char* p) { return p[0] > 230 && p[1] > 80 && p[1] < 130 && p[2] < 130; };
  const auto moment = [](const unsigned char* p) { return p[0] > 230 && p[1] > 230 && p[2] < 80; };
  EXPECT_GT(count(370, 20, 634, 678, drag), 300);
  EXPECT_GT(count(370, 20, 634, 678, moment), 300);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(PlotScreen, AClickOnAnArrowRaisesTheMaximumLiftAndTheCurveInTheSameFrame)
{
  frame();
  const int before = lift_top(column_of(15.0f));
  // The up arrow over the first decimal of "maximum" (column 0, row 8.5:
  // left edge 25, reference line 450).
  click(25.0f + 10.0f * 1.0f + 5.0f, 465.0f);
  EXPECT_NEAR(aifl_one.cl_max, 1.7f, 1e-5f);
  EXPECT_EQ(afl_stg.foil_changed, 1);
  const int after = lift_top(column_of(15.0f));
  shot("wingsmith_plot_raised");
  EXPECT_NEAR(after - before, afl_value_y(0.85f) - afl_value_y(0.8f), 3.0f);
}

TEST_F(PlotScreen, LimitsHoldTheStallAnglesAndDragsEveryFrame)
{
  aifl_one.cl_lin_range = 15.0f;
  aifl_one.almin = -12.0f;
  aifl_one.cd_min = 0.0f;
  aifl_one.cd_at_10 = 0.0f;
  frame();
  EXPECT_FLOAT_EQ(aifl_one.almin, -16.0f);
  EXPECT_FLOAT_EQ(aifl_one.almax, 16.0f);
  EXPECT_FLOAT_EQ(aifl_one.cd_min, 0.0001f);
  EXPECT_FLOAT_EQ(aifl_one.cd_at_10, 0.0002f);
  // No click: the tables stay as they were and nothing counts as changed.
  EXPECT_EQ(afl_stg.foil_changed, 0);
}

TEST_F(PlotScreen, TheFiniteWingTabDrawsTheLiftToDragRatio)
{
  // The tab strip's third tab, found as the one whose frame draws the
  // lift-to-drag curve (light blue) instead of the moment curve.
  const auto lod = [](const unsigned char* p) { return p[2] > 230 && p[0] > 160 && p[0] < 200 && p[1] > 160 && p[1] < 200; };
  bool on_finite = false;
  for (float x = 190.0f; x < 270.0f && !on_finite; x += 20.0f) {
    click(x, screen_dy - 40.0f);
    frame();
    on_finite = count(370, 20, 634, 678, lod) > 300;
  }
  ASSERT_TRUE(on_finite);
  shot("wingsmith_finite");
  // The finite wing lifts less than the section at the same angle.
  const int section = static_cast<int>(afl_value_y(0.5f * aifl_one.cl[aifl_row_zero + 100]));
  EXPECT_LT(lift_top(column_of(10.0f)), section - 5);
}

TEST_F(PlotScreen, TheOutlineTabDragsANodeButNotTheEdges)
{
  frame();
  // The "camber" tab is the fourth of the strip along the top: clicks along
  // the strip find it, as the outline view draws no read-out.
  bool on_outline = false;
  for (float x = 300.0f; x < 800.0f && !on_outline; x += 20.0f) {
    click(x, screen_dy - 40.0f);
    frame();
    on_outline = count(100, 55, 150, 15, [](const unsigned char* p) { return p[1] > 200 && p[0] < 80; }) == 0;
  }
  ASSERT_TRUE(on_outline);
  shot("wingsmith_outline");
  const float plot_w = screen_x2 - screen_x1, mid_y = (screen_y1 + screen_y2) / 2.0f;
  const float node3_x = screen_x1 + plot_w * (aifl_one.shape_x[3] + 0.25f);
  const float node3_y = mid_y + aifl_one.shape_y[3] * aifl_one.t_rat * plot_w;
  // Press on node 3, hold, and move the pointer 20 units up.
  mnw.mouse_x = node3_x + 3.0f, mnw.mouse_y = node3_y;
  mnw.mouse_went_down = 1, mnw.mouse_is_down = 1;
  frame();
  mnw.mouse_y = node3_y + 20.0f;
  frame();
  mnw.mouse_is_down = 0;
  frame();
  EXPECT_NEAR(aifl_one.shape_y[3], (node3_y + 20.0f - mid_y) / (plot_w * aifl_one.t_rat), 1e-4f);
  EXPECT_EQ(afl_stg.foil_changed, 1);
  // The leading edge cannot be taken.
  const float y0 = aifl_one.shape_y[0];
  mnw.mouse_x = screen_x1, mnw.mouse_y = mid_y;
  mnw.mouse_went_down = 1, mnw.mouse_is_down = 1;
  frame();
  mnw.mouse_y = mid_y + 30.0f;
  frame();
  EXPECT_FLOAT_EQ(aifl_one.shape_y[0], y0);
}

}  // namespace
