/*
 * Tests the list of screen modes in g_res_vec and the picked mode held in wins. add_mode_if_needed
 * extends the list, MACIBM_set_picked_mode copies an entry into wins, and MACIBM_get_picked_mode
 * finds the entry that matches wins. MACIBM_start_screen_mode decides from the desktop size and
 * wins whether to start in full screen. All of this goes through globals, so they are reset before
 * each test or table row.
 */
#include "shell/screen_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/full_screen.h"
#include "ui/wins.h"

namespace {

class ScreenModes : public ::testing::Test {
 protected:
  void SetUp() override
  {
    wins = wins_class{};
    // Entry 0 is the all-zero default, so the first mode that a test adds has index 1.
    g_res_vec.assign(1, monitor_res_struct{0, 0, 0, 0, "Default Monitor Settings"});
  }
};

struct scanned_mode {
  int width, height, bpp, hz;
  const char* label;  // nullptr: not listed
};

}  // namespace

TEST_F(ScreenModes, ScannedModesAreFilteredAndLabelled)
{
  const scanned_mode table[] = {
      {1024, 768, 32, 60, "1024 x 768, 32 bit (60 hz)"},
      {1280, 1024, 32, 0, "1280 x 1024, 32 bit"},
      {1280, 1024, 32, 59, nullptr},  // odd rate
      {800, 600, 32, 60, nullptr},    // too small
      {1024, 700, 32, 60, nullptr},
      {1024, 768, 8, 60, nullptr},    // too few bits
      {1600, 1200, 32, 1, nullptr},   // a rate of 1 is neither given nor offered
      {1600, 1200, 32, 140, "1600 x 1200, 32 bit (140 hz)"},
  };
  // Labels are collected in table order, so the comparison also fixes the order of the list.
  std::vector<std::string> expected = {"Default Monitor Settings"};
  for (const scanned_mode& m : table) {
    add_mode_if_needed(m.width, m.height, m.bpp, m.hz);
    if (m.label) expected.emplace_back(m.label);
  }
  std::vector<std::string> labels;
  for (const monitor_res_struct& m : g_res_vec) labels.push_back(m.label);
  EXPECT_EQ(labels, expected);
}

TEST_F(ScreenModes, ModeReportedTwiceIsListedOnce)
{
  add_mode_if_needed(1024, 768, 32, 75);
  add_mode_if_needed(1280, 1024, 32, 75);
  add_mode_if_needed(1024, 768, 32, 75);
  // The default entry and two modes. The repeated mode keeps its first place, which leaves 1280 at
  // index 2.
  ASSERT_EQ(g_res_vec.size(), 3u);
  EXPECT_EQ(g_res_vec[2].width, 1280);
}

TEST_F(ScreenModes, PickingAnEntry)
{
  add_mode_if_needed(1024, 768, 32, 60);
  EXPECT_EQ(MACIBM_get_picked_mode(), 0);  // all zeros: the desktop's mode

  // The result is 1 when the pick changes and 0 when it stays as it was.
  EXPECT_EQ(MACIBM_set_picked_mode(1), 1);
  EXPECT_EQ(wins.pick_dx, 1024);
  EXPECT_EQ(wins.pick_hz, 60);
  EXPECT_EQ(MACIBM_get_picked_mode(), 1);
  EXPECT_EQ(MACIBM_set_picked_mode(1), 0);  // already picked

  EXPECT_EQ(MACIBM_set_picked_mode(2), 0);  // the list's size: nothing changes
  EXPECT_EQ(MACIBM_set_picked_mode(-1), 0);
  EXPECT_EQ(wins.pick_dx, 1024);

  // 1024 x 768 is listed at 60 hz but not at 85, so no entry matches and the result is the list's
  // size, here 2. Passing that value back to MACIBM_set_picked_mode changes nothing, as shown
  // above.
  wins.pick_hz = 85;  // a pick the list does not offer
  EXPECT_EQ(MACIBM_get_picked_mode(), 2);
}

TEST(StartScreenMode, SmallDesktopForcesFullScreenAtLeast1024By768)
{
  struct row {
    int mw, mh, full_screen, pick_dx, pick_dy;
    int want_mode, want_full, want_dx, want_dy, want_bpp;
  };
  // The result is 2 for full screen and -1 for no change. Width and height are raised separately:
  // in the last row 1280 stays, 600 becomes 768, and the depth of 24 is taken because the pick was
  // altered.
  const row table[] = {
      {1280, 1024, 0, 0, 0, -1, 0, 0, 0, 0},           // big enough, windowed: nothing
      {1280, 1024, 1, 0, 0, 2, 1, 0, 0, 0},            // full screen from the preferences
      {800, 600, 0, 0, 0, 2, 1, 1024, 768, 24},        // raised, depth and rate taken
      {800, 600, 0, 1280, 1024, 2, 1, 1280, 1024, 0},  // a big pick stays
      {1024, 600, 0, 1280, 600, 2, 1, 1280, 768, 24},
  };
  for (const row& r : table) {
    // The call writes to wins, so without this reset one row would leak into the next.
    wins = wins_class{};
    wins.full_screen = r.full_screen;
    wins.pick_dx = r.pick_dx;
    wins.pick_dy = r.pick_dy;
    SCOPED_TRACE(std::to_string(r.mw) + "x" + std::to_string(r.mh));
    EXPECT_EQ(MACIBM_start_screen_mode(r.mw, r.mh, 24, 60), r.want_mode);
    EXPECT_EQ(wins.full_screen, r.want_full);
    EXPECT_EQ(wins.pick_dx, r.want_dx);
    EXPECT_EQ(wins.pick_dy, r.want_dy);
    EXPECT_EQ(wins.pick_bpp, r.want_bpp);
  }
}
