// The simulator's default start under Xvfb, in the noon sun, for the runs
// that look at its world: each first waits until the window shows a world,
// not the start-up picture: sky in the upper half of the window, and below
// it the default aircraft's 2-D panel, which the forward view shows in front
// of the ground, or the land an outside view looks down on. (aircraft_drawing_test.cpp's run checks the default
// weather's clouds in that sky.)
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/watchdog.h"

namespace {

int brightness(const rgb& p) { return p.r + p.g + p.b; }

// A daytime sky: bright, and at least as blue as it is red (the default
// weather's scattered layers grey it). The start-up picture's sky is far
// darker where the check looks.
bool is_sky(const rgb& p) { return brightness(p) > 400 && p.b >= p.r; }
// Land seen from an outside view low over it: grass or woods, greener than
// blue.
bool is_land(const rgb& p) { return p.g > p.b && brightness(p) < 450; }
// Overlay text: light and grey, unlike the blue sky behind it.
bool is_text(const rgb& p) { return brightness(p) > 500 && p.b < p.r + 25; }

}  // namespace

// Whether any pixel of the status row, centred under the top edge, is text.
bool status_row_has_text(Display* display, Window window)
{
  const std::vector<rgb> row = pixels(display, window, 312, 100, 400, 20);
  for (const rgb& p : row)
    if (is_text(p)) return true;
  return false;
}

// Starts Zarvex with the given arguments, waits for sky above the panel (or
// above the land, for a script that goes to an outside view at once), runs
// check on the window, and closes the program.
void with_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("Zarvex world frame", std::chrono::seconds(280));
  const saved_sim_prefs prefs;
  const noon_start noon;  // these checks want the noon sun
  const std::set<Window> before = top_level_windows(display);
  running_program zarvex("Zarvex", args);
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";

  // The pointer low in the window keeps the menu bar away. On two cores
  // shared with other tests the first world frame with its panel took more
  // than a minute.
  rgb sky{}, panel{};
  const bool world = wait_until(
      [&] {
        XWarpPointer(display, None, window, 0, 0, 0, 0, 500, 700);
        XFlush(display);
        sky = pixel_at(display, window, 300, 120);
        panel = pixel_at(display, window, 300, 650);
        return is_sky(sky) && (is_panel(panel) || is_land(panel));
      },
      std::chrono::seconds(150));
  EXPECT_TRUE(world) << "sky " << sky.r << "," << sky.g << "," << sky.b << " panel " << panel.r << "," << panel.g
                     << "," << panel.b;
  if (world) check(display, window);

  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
}
