// The aircraft and situations window in a real window over the install's
// default airports: the special starts, the multiplayer glider tow, and the
// other aircraft's teams and skill list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "net/inet.h"
#include "placement/place_world.h"
#include "plugins/zvpm_bridge.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "windows/acft_wind.h"

namespace {

int events_seen = 0;
int last_event = -1;
int count_event(int event, float, float, long, long)
{
  ++events_seen;
  last_event = event;
  return 1;
}

class acft_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    world = std::make_unique<place_world>();
    aircraft_path = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";  // the fonts are in the assembled install
    wins.cur_win = 8;
    wins.box_dx = 1024.0f;
    wins.box_dy = 768.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    inet_was = inet.in_use;
    tow_was = ren.glider_tow_armed;
    events_seen = 0;
    zvpmEventHook = count_event;
  }
  void TearDown() override
  {
    if (!IsSkipped()) {
      zvpmEventHook = nullptr;
      inet.in_use = inet_was;
      ren.glider_tow_armed = tow_was;
      for (flt_class& f : flt) f.team = 0;
      world.reset();
    }
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { acft_wind(); }); }
  // The tab row's second tab, or back to the first.
  void show_page(int page)
  {
    press(page == 0 ? 53.0f : 141.0f, wins.box_dy - 38.0f);
    draw();
  }
  std::vector<unsigned char> units_block(float x, float y, float w, float h) const
  {
    const float sx = static_cast<float>(window_dx) / wins.box_dx, sy = static_cast<float>(window_dy) / wins.box_dy;
    return block(static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(w * sx), static_cast<int>(h * sy));
  }
  // Pixels that differ from the panel's empty background (sampled in a
  // corner nothing is drawn in).
  int drawn(float x, float y, float w, float h) const
  {
    const auto ref = units_block(700.0f, 100.0f, 4.0f, 4.0f);
    const auto px = units_block(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      n += std::abs(px[i] - ref[0]) + std::abs(px[i + 1] - ref[1]) + std::abs(px[i + 2] - ref[2]) > 30 ? 1 : 0;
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

  std::unique_ptr<place_world> world;
  decltype(inet.in_use) inet_was{};
  int tow_was = 0;
  std::string aircraft_path;  // the fixture's install, which holds the aircraft
};

TEST_F(acft_window, FormationFlyingPlacesTheUserAndCopiesItsAircraftIntoSlotOne)
{
  show_page(0);
  draw();
  save_png("acft_situations.png");
  EXPECT_GT(lit_pixels(units_block(100.0f, 665.0f, 150.0f, 20.0f)), 100);  // " Grass Field Takeoff"
  EXPECT_GT(lit_pixels(units_block(440.0f, 665.0f, 150.0f, 20.0f)), 100);  // " Formation Flying"

  app_path = aircraft_path;
  veh[0].acf_path_rel = pipit_path;
  veh[1].acf_path_rel.clear();
  press(512.0f, 675.0f);
  draw();
  EXPECT_EQ(wins.cur_win, 0);
  EXPECT_EQ(veh[1].acf_path_rel, pipit_path);
  EXPECT_NE(flt[1].update_type, 0);
}

TEST_F(acft_window, DuringAMultiplayerSessionTheMiddleColumnIsGoneAndTheTowWaitsForAPlayer)
{
  show_page(0);
  inet.in_use[0] = 1;
  ren.glider_tow_armed = 0;
  draw();
  EXPECT_LT(drawn(440.0f, 665.0f, 150.0f, 20.0f), 5);  // no " Formation Flying"
  EXPECT_GT(drawn(100.0f, 525.0f, 150.0f, 20.0f), 100);  // " Glider-Tow"
  press(172.0f, 535.0f);
  draw();
  EXPECT_EQ(ren.glider_tow_armed, 1);
  EXPECT_EQ(wins.cur_win, 8);
}

TEST_F(acft_window, TeamBoxesHoldOneTeamAndTheSkillListFollowsTheComputerPilots)
{
  stg.num_acf = 3;
  flt[1].update_type = 3;
  flt[2].update_type = 0;  // not loaded yet: not listed
  show_page(1);
  draw();
  save_png("acft_other.png");
  EXPECT_GT(drawn(90.0f, 552.0f, 200.0f, 12.0f), 300);  // slot 1's path field
  EXPECT_LT(drawn(60.0f, 500.0f, 330.0f, 50.0f), 5);   // slot 2 skipped
  EXPECT_LT(drawn(300.0f, 630.0f, 100.0f, 20.0f), 5);  // no skill list

  const float red_x = 90.0f + 330.0f, red_y = 594.0f - 36.0f + 7.0f, gold_x = 90.0f + 344.0f, gold_y = 594.0f - 36.0f - 7.0f;
  press(red_x, red_y);
  draw();
  EXPECT_EQ(flt[1].team, 1);
  press(gold_x, gold_y);
  draw();
  EXPECT_EQ(flt[1].team, 4);  // replaces red
  draw();
  save_png("acft_other_team.png");
  EXPECT_GT(drawn(300.0f, 630.0f, 100.0f, 20.0f), 200);  // the skill list, one frame later
  press(gold_x, gold_y);
  draw();
  EXPECT_EQ(flt[1].team, 0);  // the held team clicked again: none

  // The user's own team never shows the skill list.
  press(90.0f + 330.0f, 594.0f + 7.0f);
  draw();
  draw();
  EXPECT_EQ(flt[0].team, 1);
  EXPECT_LT(drawn(300.0f, 630.0f, 100.0f, 20.0f), 5);
  EXPECT_EQ(events_seen, 0);

  // An edit of the number of aircraft tells the plug-ins (event 7).
  press(117.0f, 657.0f);  // the arrow above the units cell
  draw();
  EXPECT_EQ(stg.num_acf, 4);
  EXPECT_EQ(events_seen, 1);
  EXPECT_EQ(last_event, 7);
}

}  // namespace
