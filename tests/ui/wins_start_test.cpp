// Opening, switching, centring and closing windows through start_win.
#include <gtest/gtest.h>

#include "shell/shell_globals.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "ui/wins_table.h"
#include "views/pmap.h"

namespace {

// start_win works on global records, so the fixture rebuilds them around each test. The screen set
// here, 1280 by 1024 at scale 1, is also the size that a window without a table row takes.
class StartWin : public ::testing::Test {
 protected:
  void SetUp() override
  {
    wins = wins_class{};
    wins.draw_dx = 1280;
    wins.draw_dy = 1024;
    wins.ui_scale = 1.0f;
    mbar = mbar_class{};
    mbar.mbar_nuke_menus(1);
    pmap = pmap_class{};
  }
  void TearDown() override
  {
    wins = wins_class{};
    mbar = mbar_class{};
    pmap = pmap_class{};
    mnw = mnw_record{};
  }
};

TEST_F(StartWin, WindowsGetTitleSizeAndModality)
{
  // The order of the rows matters: one wins object runs through them all, so 12345 and 0 keep
  // "Save" from the 999 before them, while modal has to fall back from 1 to 0.
  const struct {
    int id;
    const char* title;
    float w, h;
    int modal;
  } cases[] = {
      {5, "Date & Time", 572, 268, 0},          {1, "Select Airport", 631, 753, 0},
      {4, "Weather", 1280, 1024, 0},            {992, "Livery", 900, 760, 1},
      {994, "BE ADVISED", 420, 260, 1},         {999, "Save", 330, 474, 1},
      {12345, "Save", 1280, 1024, 0},  // unknown: whole window, title kept
      {0, "Save", 1280, 1024, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    wins.start_win(c.id);
    EXPECT_EQ(wins.cur_win, c.id);
    EXPECT_EQ(wins.last_win, c.id);
    EXPECT_EQ(wins.title, c.title);
    EXPECT_FLOAT_EQ(wins.box_dx, c.w);
    EXPECT_FLOAT_EQ(wins.box_dy, c.h);
    EXPECT_EQ(wins.modal, c.modal);
  }
}

TEST_F(StartWin, CentresOnTheScreenOrItsLeftMonitor)
{
  // Window 5 is 572 by 268 and its origin is half the space left over. 2500 by 1000 lies between
  // 2:1 and 3:1, so x is (1250 - 572) / 2 = 339 and y is (1000 - 268) / 2 = 366. At scale 2 the
  // screen counts as 640 by 512, which gives 34 and 122. An oversized window is held at 0 instead
  // of getting a negative origin.
  const struct {
    int scr_w, scr_h;
    float scale;
    int id;
    float x, y;
  } cases[] = {
      {2500, 1000, 1.0f, 5, 339, 366},    // two monitors side by side: the left 1250
      {3000, 1500, 1.0f, 5, 1214, 616},   // exactly 2:1 uses the whole width
      {3000, 1000, 1.0f, 5, 1214, 366},   // exactly 3:1 too
      {800, 600, 1.0f, 2, 0, 0},          // larger than the screen
      {1280, 1024, 2.0f, 5, 34, 122},     // layout units, not pixels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scr_w);
    wins.draw_dx = c.scr_w;
    wins.draw_dy = c.scr_h;
    wins.ui_scale = c.scale;
    wins.start_win(c.id);
    EXPECT_FLOAT_EQ(wins.org_x, c.x);
    EXPECT_FLOAT_EQ(wins.org_y, c.y);
  }
}

TEST_F(StartWin, ReopeningAfterAResizeRecentresWithoutClosing)
{
  wins.start_win(5);
  wins.draw_dx = 1000;
  wins.draw_dy = 800;
  // Passing the current id lays the window out again: (1000 - 572) / 2 = 214 and (800 - 268) / 2 =
  // 266.
  wins.start_win(wins.cur_win);
  EXPECT_EQ(wins.cur_win, 5);
  EXPECT_FLOAT_EQ(wins.org_x, 214);
  EXPECT_FLOAT_EQ(wins.org_y, 266);
}

TEST_F(StartWin, PlanetWindowHoldsTheMapScaleAtOne)
{
  pmap.map_scale = 4.0f;
  wins.start_win(16);
  EXPECT_FLOAT_EQ(pmap.map_scale, 1.0f);
  // A second save here would store 1 and lose the 4 that leaving has to restore.
  wins.start_win(16);  // already up: saves nothing
  wins.start_win(0);
  EXPECT_FLOAT_EQ(pmap.map_scale, 4.0f);

  wins.start_win(16);
  wins.start_win(994);  // the alert box skips the leave actions
  EXPECT_FLOAT_EQ(pmap.map_scale, 1.0f);
}

TEST_F(StartWin, OpeningResetsMenusMouseAndPopup)
{
  mbar.open_menu = 3;
  mnw.mouse_went_down = 1;
  mnw.mouse_is_down = 1;
  mnw.wheel_count = 2;
  wins.start_win(7);
  EXPECT_EQ(mbar.open_menu, -1);
  EXPECT_EQ(mnw.mouse_went_down + mnw.mouse_is_down + mnw.wheel_count, 0);
  const auto& popup = mbar.menus[mbar_popup_slot];
  EXPECT_EQ(popup.left, -1);
  EXPECT_EQ(popup.bottom, -1);
  EXPECT_EQ(popup.right, -1);
  EXPECT_EQ(popup.top, -1);
}

TEST_F(StartWin, WindowTableCoversTheSimulatorsWindows)
{
  for (int id = 1; id <= 21; ++id) EXPECT_NE(WINS_find_row(id), nullptr) << id;
  for (int id = 992; id <= 999; ++id) EXPECT_NE(WINS_find_row(id), nullptr) << id;
  EXPECT_EQ(WINS_find_row(0), nullptr);
  EXPECT_EQ(WINS_find_row(22), nullptr);
}

}  // namespace

namespace {

TEST_F(StartWin, RenderingOptionsDropAStaleReloadRequestAndActOnANewOneWhenLeft)
{
  // The flag ends at 0 both times for different reasons: a request older than the window is
  // dropped on entry, one raised while window 10 is up is used up by the switch to window 5.
  mnw.reload_scenery = 1;
  wins.start_win(10);
  EXPECT_EQ(mnw.reload_scenery, 0);
  mnw.reload_scenery = 1;  // a setting changed that needs new scenery
  wins.start_win(5);
  EXPECT_EQ(mnw.reload_scenery, 0);  // the region was loaded again
}

}  // namespace
