// The planet window in a real window over the install's default airports:
// the globe turns to the keys' heading and pitch, and a click starts a
// flight at the airport nearest the point under the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "placement/place_world.h"
#include "shell/fixed_tables.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "sim/snap.h"
#include "views/pmap.h"
#include "world/colr.h"
#include "windows/plan.h"

namespace {

class plan_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    world = std::make_unique<place_world>();
    MACIBM_fill_trig_tables();  // start-up fills them
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    sea = place_world::apt_index("KSEA");
    ASSERT_GE(sea, 0);
    wins.cur_win = 16;
    wins.box_dx = 1020.0f;
    wins.box_dy = 750.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    pmap_was = pmap;
  }
  void TearDown() override
  {
    if (!IsSkipped()) {
      pmap = pmap_was;
      world.reset();
    }
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { plan.plan_wind(); }); }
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

  std::unique_ptr<place_world> world;
  pmap_class pmap_was;
  int sea = -1;
};

TEST_F(plan_window, AClickOnTheTurnedGlobeStartsAtTheNearestAirport)
{
  // Facing longitude -120 and latitude 45 once the globe has swung round.
  pmap.map_3d_heading = 30.0f;
  pmap.map_3d_pitch = -45.0f;
  pmap.map_scale = 1.0f;
  xtim.frame_period = 0.1f;  // the globe covers the whole difference in one frame
  for (int k = 0; k < 3; ++k) draw();
  save_png("plan_window.png");
  EXPECT_GT(lit_pixels(block(window_dx / 2 - 60, window_dy / 2 - 20, 40, 40)), 1500);  // the lit globe

  // Outside the globe's rectangle a click does nothing.
  mnw.mouse_x = 950.0f;
  mnw.mouse_y = 300.0f;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(wins.cur_win, 16);

  // Seattle: 2.3 degrees west and 2.45 north of the point facing us; the
  // rectangle from 10 to 895 and 10 to 720 spans 180 degrees each way.
  flt[0].start_type = 0;
  stg.start_onramp = 0;
  mnw.mouse_x = 10.0f + (90.0f - 2.3f) * 885.0f / 180.0f;
  mnw.mouse_y = 10.0f + (90.0f + 2.45f) * 710.0f / 180.0f;
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(wins.cur_win, 0);
  EXPECT_EQ(stg.current_apt, sea);
  EXPECT_EQ(flt[0].start_type, 10);
}

TEST_F(plan_window, ThePanAndZoomButtonsTurnAndZoomTheGlobeWithoutPlacing)
{
  // The buttons sit right of the globe's rectangle, centred at (962, 85).
  pmap.map_3d_heading = 100.0f;
  pmap.map_3d_pitch = 0.0f;
  pmap.map_scale = 1.0f;
  xtim.frame_period = xtim.smoothed_frame_period = 0.1f;
  mnw.mouse_went_down = 0;
  mnw.mouse_is_down = 1;
  mnw.mouse_x = 977.0f;  // the zoom-in half of the row under the disc
  mnw.mouse_y = 40.0f;
  draw();
  EXPECT_GT(pmap.map_scale, 1.0f);
  const float zoomed = pmap.map_scale;
  mnw.mouse_x = 947.0f;  // zoom out
  draw();
  EXPECT_LT(pmap.map_scale, zoomed);
  // Held on the disc's right, the globe turns: the heading drops.
  mnw.mouse_x = 982.0f;
  mnw.mouse_y = 85.0f;
  draw();
  EXPECT_LT(pmap.map_3d_heading, 100.0f);
  EXPECT_NEAR(pmap.map_3d_pitch, 0.0f, 1e-3f);
  // None of it places the aircraft or closes the window.
  mnw.mouse_went_down = 1;
  draw();
  EXPECT_EQ(wins.cur_win, 16);
  mnw.mouse_is_down = 0;
  mnw.mouse_went_down = 0;
}

TEST(plan_commands, TheArrowKeysTurnTheGlobeAndTheZoomStaysInRange)
{
  const pmap_class was = pmap;
  const int win_was = wins.cur_win;
  wins.cur_win = 16;
  xtim.smoothed_frame_period = 0.1f;
  pmap.map_3d_heading = 359.0f;
  pmap.map_3d_pitch = -88.0f;
  pmap.poke_pmap(843);  // left: +2.5 degrees, wrapped
  EXPECT_NEAR(pmap.map_3d_heading, 1.5f, 1e-4f);
  pmap.poke_pmap(853);  // up, fast: -12.5, held at -89
  EXPECT_FLOAT_EQ(pmap.map_3d_pitch, -89.0f);
  pmap.map_scale = 0.21f;
  pmap.poke_pmap(858);  // zoom out, fast: divided by 2, held at 0.2
  EXPECT_FLOAT_EQ(pmap.map_scale, 0.2f);
  pmap = was;
  wins.cur_win = win_was;
}

TEST_F(plan_window, TheRecordedPathIsDrawnOnTheGlobe)
{
  // Face Seattle, then record a path heading far out west from there.
  pmap.map_3d_heading = 32.3f;  // longitude -122.3 faces us
  pmap.map_3d_pitch = -47.45f;
  xtim.frame_period = 0.1f;
  for (int k = 0; k < 3; ++k) draw();
  colr.col_assign(101, 1.0f, 0.0f, 0.0f);
  colr.col_assign(102, 1.0f, 0.0f, 0.0f);
  snap[0].zero_path();
  for (int k = 0; k < 30; ++k) {
    flt[0].local_x = -20000.0 * k;  // 20 km a sample, westward
    flt[0].local_y = 10000.0;
    flt[0].local_z = 0.0;
    shot_struct shot;
    snap[0].snap_save(0, shot, 0);
    snap[0].append(shot);
  }
  ASSERT_EQ(snap[0].size(), 30);
  draw();
  save_png("plan_path.png");
  int red = 0;
  const auto px = block(window_dx / 2 - 120, window_dy / 2 - 60, 160, 120);
  for (std::size_t i = 0; i < px.size(); i += 4) red += px[i] > 200 && px[i] - px[i + 1] > 60 && px[i] - px[i + 2] > 60 ? 1 : 0;  // half-transparent red
  EXPECT_GT(red, 10);
  snap[0].zero_path();
}

}  // namespace
