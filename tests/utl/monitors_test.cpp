/*
 * Checks the monitor functions against the display connection in cons.dpy, first with none and
 * then with one the fixture opens. Without a display, the queries fall back to fixed answers and
 * leave most outputs alone. With one, the results are compared with what Xlib reports for the
 * default screen. Modes arrive through a callback that fills the global g_modes, so each test that
 * uses it clears it first.
 */
#include "utl/monitors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/cons.h"

namespace {

struct mode {
  int width, height, depth, rate;
};
std::vector<mode> g_modes;
void collect_mode(int w, int h, int d, int r) { g_modes.push_back({w, h, d, r}); }

// The test's own connection, installed as the shell's display.
class monitors_with_display : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Without a usable display the test is skipped, but TearDown still runs, hence its null check.
    if (!std::getenv("DISPLAY") || !(cons.dpy = XOpenDisplay(nullptr))) GTEST_SKIP() << "no X display";
  }
  void TearDown() override
  {
    if (cons.dpy) XCloseDisplay(cons.dpy);
    cons.dpy = nullptr;
  }
};

}  // namespace

TEST(monitors, without_a_display_nothing_is_listed_or_recorded)
{
  cons.dpy = nullptr;
  EXPECT_EQ(UTL_count_monitors(), 1);
  g_modes.clear();
  UTL_get_all_monitor_modes(0, collect_mode);
  EXPECT_TRUE(g_modes.empty());
  EXPECT_EQ(UTL_set_monitor_res(0, 640, 480, 32, 60), 1);
  // The setter returns 1 with or without a display, so the recorded width is what shows that
  // nothing was done. The value 0 presumes that no earlier mode set in this process has recorded a
  // size.
  EXPECT_EQ(original_width, 0);
  UTL_restore_monitor_res(0);
  // None of the starting values is 0, so the checks can tell the position, which is written, from
  // the size, depth and rate, which are left alone.
  int left = 7, top = 7, width = 800, height = 600, depth = 24, rate = 75;
  UTL_get_monitor_res(0, &left, &top, &width, &height, &depth, &rate);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(depth, 24);
  EXPECT_EQ(rate, 75);
}

TEST_F(monitors_with_display, current_resolution_is_the_default_screen_and_rate_is_untouched)
{
  const int screen = DefaultScreen(cons.dpy);
  int width = 0, height = 0, depth = 0, rate = 123;
  // The position pointers may be null when the caller doesn't want them. The rate starts at 123 so
  // that any write to it would show.
  UTL_get_monitor_res(0, nullptr, nullptr, &width, &height, &depth, &rate);
  EXPECT_EQ(width, XDisplayWidth(cons.dpy, screen));
  EXPECT_EQ(height, XDisplayHeight(cons.dpy, screen));
  EXPECT_EQ(depth, XDefaultDepth(cons.dpy, screen));
  EXPECT_EQ(rate, 123);
}

TEST_F(monitors_with_display, modes_include_the_current_size_at_depth_32)
{
  const int screen = DefaultScreen(cons.dpy);
  g_modes.clear();
  UTL_get_all_monitor_modes(0, collect_mode);
  bool current_listed = false;
  for (const mode& m : g_modes) {
    EXPECT_EQ(m.depth, 32);
    current_listed |= m.width == XDisplayWidth(cons.dpy, screen) && m.height == XDisplayHeight(cons.dpy, screen);
  }
  EXPECT_TRUE(current_listed);
}

TEST_F(monitors_with_display, first_mode_set_records_the_desktop_and_switches_nothing)
{
  const int screen = DefaultScreen(cons.dpy);
  const int desktop_width = XDisplayWidth(cons.dpy, screen);
  UTL_restore_monitor_res(0);
  EXPECT_EQ(original_width, 0);
  // The requested size, depth and rate serve only to trigger the recording: what is stored is the
  // desktop's own width, height and depth.
  EXPECT_EQ(UTL_set_monitor_res(0, 320, 200, 16, 50), 1);
  EXPECT_EQ(original_width, desktop_width);
  EXPECT_EQ(original_height, XDisplayHeight(cons.dpy, screen));
  EXPECT_EQ(original_bpp, XDefaultDepth(cons.dpy, screen));
  EXPECT_EQ(XDisplayWidth(cons.dpy, screen), desktop_width);
}
