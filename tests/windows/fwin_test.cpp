// The floating windows over the 3-D view: drawn where they lie, dragged by
// a click inside, closed by their close boxes, and back at the corner when
// opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "fm/flt.h"
#include "render/reno.h"
#include "sky/sky_colors.h"
#include "veh/veh.h"
#include "windows/fwin.h"
#include "world/colr.h"

namespace {

class fwin_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.cur_win = 0;
    fwin.open.fill(0);
  }
  void TearDown() override
  {
    if (!IsSkipped()) {
      fwin.open.fill(0);
      draw();  // forget the positions
      mnw.mouse_is_down = 0;
    }
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { fwin.fwin_per_frame(); }); }
  // Pixels that differ from the empty screen.
  int drawn(int x, int y, int w, int h) const
  {
    const auto px = block(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 30 ? 1 : 0;
    return n;
  }
  void save_png(const std::string& name) const
  {
    std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
    glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    TEX_image_desc desc{};
    desc.width = window_dx;
    desc.height = window_dy;
    desc.format = GL_RGBA;
    TEX_save_png(testing::TempDir() + name, desc, px.data());
  }
};

TEST_F(fwin_window, AWindowIsDraggedByAClickInsideAndComesBackToTheCornerWhenReopened)
{
  fwin.open[3] = 1;  // control deflections, 255 by 300
  draw();
  EXPECT_GT(drawn(10, 10, 200, 200), 30000);
  EXPECT_LT(drawn(300, 10, 100, 100), 10);

  // Grab it at (100, 100) and carry it 250 to the right and 100 up.
  mnw.mouse_x = 100.0f;
  mnw.mouse_y = 100.0f;
  mnw.mouse_is_down = 1;
  mnw.mouse_went_down = 1;
  draw();
  mnw.mouse_x = 350.0f;
  mnw.mouse_y = 200.0f;
  draw();
  mnw.mouse_is_down = 0;
  draw();
  save_png("fwin_dragged.png");
  EXPECT_FLOAT_EQ(mnw.mouse_x, 350.0f);  // the pointer is given back whole
  EXPECT_LT(drawn(10, 10, 200, 80), 10);           // left the corner
  EXPECT_GT(drawn(270, 120, 200, 250), 30000);  // lies from (250, 100)
  EXPECT_FLOAT_EQ(wins.org_x, 0.0f);

  fwin.open[3] = 0;
  draw();
  EXPECT_LT(drawn(250, 100, 255, 300), 10);
  fwin.open[3] = 1;
  draw();
  EXPECT_GT(drawn(10, 10, 200, 200), 30000);
}

TEST_F(fwin_window, TheCloseBoxClosesOnlyItsWindow)
{
  fwin.open[3] = 1;
  fwin.open[7] = 1;  // sky colours, 1000 wide: its right box lies off this screen
  draw();
  save_png("fwin_two.png");
  // The left close box of both: each window's top left corner, the
  // deflections' at y 300, the sky colours' at y 205.
  mnw.mouse_x = 8.0f;
  mnw.mouse_y = 296.0f;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(fwin.open[3], 0);
  EXPECT_NE(fwin.open[7], 0);
}

// Red pixels of the target marker in a strip of the screen.
int red(const std::vector<unsigned char>& px)
{
  int n = 0;
  for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 200 && px[i + 1] < 60 && px[i + 2] < 60 ? 1 : 0;
  return n;
}

TEST_F(fwin_window, TheWeaponReadoutFollowsTheLastGuidedWeaponInFlight)
{
  if (veh.size() < 1) veh.resize(1);
  if (flt.size() < 1) flt.resize(1);
  veh[0].wpn.assign(veh[0].wpn.size(), wpn_class{});
  colr.col_assign(63, 1.0f, 0.0f, 0.0f);
  fwin.open[5] = 1;  // 300 by 320 at the corner
  draw();
  EXPECT_GT(drawn(10, 8, 150, 10), 20);  // "NO GUIDED WEAPONS BURNING"
  EXPECT_EQ(red(block(0, 0, 300, 320)), 0);

  const auto in_flight = [](int slot, int type, float del_psi) {
    wpn_class& w = veh[0].wpn[static_cast<std::size_t>(slot)];
    w.exists = w.free_flyer = w.fired = 1;
    w.type = type;
    w.del_psi = del_psi;
  };
  in_flight(3, 8, -10.0f);   // would sit at the right edge
  in_flight(7, 9, 25.0f);    // held at the left edge
  in_flight(9, 14, -10.0f);  // TV-guided: never followed
  draw();
  save_png("fwin_weapon.png");
  EXPECT_GT(red(block(5, 0, 15, 320)), 20);
  EXPECT_EQ(red(block(270, 0, 30, 320)), 0);
  veh[0].wpn.assign(veh[0].wpn.size(), wpn_class{});
}

TEST_F(fwin_window, TheChartsScrollTheInputsAndABouncerAndANewFlightClearsThem)
{
  if (veh.size() < 1) veh.resize(1);
  if (flt.size() < 1) flt.resize(1);
  for (int c : {62, 64, 65, 69, 71, 74, 80, 82, 83}) colr.col_assign(c, 1.0f, 0.0f, 0.0f);
  fwin.defl_win(1);
  fwin.boun_win(1);
  fwin.open[3] = 1;  // deflections at the corner, 255 by 300
  flt[0].yoke_pitch_ratio = 0.5f;
  flt[0].FC_ptch = 0.5f;
  for (int k = 0; k < 20; ++k) draw();
  save_png("fwin_defl.png");
  // Row 0's centre line is at 228: +0.5 is drawn 20 lower, over the last
  // 20 columns only.
  EXPECT_GT(red(block(220, 205, 20, 6)), 15);
  EXPECT_EQ(red(block(60, 205, 100, 6)), 0);

  // A ratio beyond full travel leaves a gap in the trace.
  flt[0].yoke_pitch_ratio = flt[0].FC_ptch = 1.5f;
  for (int k = 0; k < 10; ++k) draw();
  EXPECT_EQ(red(block(232, 150, 8, 130)), 0);

  // The bouncer chart: a limit of 0 divides by 0.01.
  fwin.open[3] = 0;
  fwin.open[4] = 1;
  veh[0].acf_bouncer_exists[0] = 1;
  veh[0].acf_bouncer_pos_limit[0] = 0.0f;
  flt[0].bouncer_x[0] = 0.005f;  // half the limit: 20 below the x row's line
  for (int k = 0; k < 20; ++k) draw();
  save_png("fwin_boun.png");
  EXPECT_GT(red(block(220, 205, 20, 6)), 15);

  // A new flight: the bouncer chart starts flat again.
  fwin.boun_win(1);
  flt[0].bouncer_x[0] = 0.0f;
  draw();
  EXPECT_EQ(red(block(60, 205, 180, 6)), 0);
  veh[0].acf_bouncer_exists[0] = 0;
}

TEST_F(fwin_window, TheSkyColourWindowForcesAConditionAndShowsTheFogColour)
{
  const skyc_class was = skyc;
  skyc.forced_set = -1;
  skyc.fog_col[0] = 1.0f;
  skyc.fog_col[1] = skyc.fog_col[2] = 0.0f;
  skyc.set_weight[3] = 0.75f;
  fwin.open[7] = 1;  // 1000 by 205: its left half is on this screen
  draw();
  save_png("fwin_sky.png");
  EXPECT_GT(red(block(122, 147, 14, 14)), 150);  // the fog swatch
  EXPECT_GT(drawn(40, 108, 50, 12), 20);          // "clean:" and its weight

  const float row3 = 155.0f - 15.0f * 3.0f;
  mnw.mouse_x = 100.0f;
  mnw.mouse_y = row3;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(skyc.forced_set, 3);
  mnw.mouse_y = 5.0f;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(skyc.forced_set, -1);
  skyc = was;
}

TEST_F(fwin_window, TheProjectorWindowShowsEachWarpValueBesideItsCornerOrEdge)
{
  const reno_class was = reno;
  reno.tl_dx = -12.0f;
  reno.gradient_width_br = 100.0f;
  fwin.open[6] = 1;  // 680 by 380: all but its right end is on this screen
  for (int k = 0; k < 3; ++k) draw();
  save_png("fwin_projector.png");
  EXPECT_GT(drawn(20, 380 - 75, 40, 20), 100);  // the top-left offset field
  EXPECT_GT(drawn(20, 180, 40, 20), 100);       // the left bow field
  EXPECT_FLOAT_EQ(reno.tl_dx, -12.0f);          // drawing changes nothing
  EXPECT_FLOAT_EQ(reno.gradient_width_br, 100.0f);

  // The arrow above the units cell of the top-left offset steps it by one.
  mnw.mouse_x = 57.0f;
  mnw.mouse_y = 332.0f;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_NEAR(std::fabs(reno.tl_dx + 12.0f), 1.0f, 1e-4f) << reno.tl_dx;
  reno = was;
}

TEST_F(fwin_window, TheGovernorPageDrawsItsConstantsInItsFloatingWindow)
{
  if (veh.size() < 1) veh.resize(1);
  fwin.open[2] = 1;  // 330 by 224
  draw();
  save_png("fwin_governor.png");
  EXPECT_GT(drawn(10, 10, 300, 180), 20000);
  EXPECT_LT(drawn(340, 10, 100, 100), 10);
}

}  // namespace
