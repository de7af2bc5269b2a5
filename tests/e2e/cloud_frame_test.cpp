// The real program's clouds at noon over the default airport: with the 3-D
// clouds switched off the sky shows none of the white puffs the default
// weather's layers fill it with (world_frame's default start checks those),
// so the white is the clouds' own.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/cloud_pixels.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

int brightness(const rgb& p) { return p.r + p.g + p.b; }
bool is_sky(const rgb& p) { return brightness(p) > 400 && p.b >= p.r; }

// Runs Zarvex at noon and hands the window to check once the world shows.
void with_noon_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("Zarvex cloud frame", std::chrono::seconds(280));
  const saved_sim_prefs prefs;
  const noon_start noon;
  const std::set<Window> before = top_level_windows(display);
  running_program zarvex("Zarvex", args);
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";
  const bool world = wait_until(
      [&] {
        XWarpPointer(display, None, window, 0, 0, 0, 0, 500, 700);
        XFlush(display);
        return is_sky(pixel_at(display, window, 300, 60)) || is_cloud(pixel_at(display, window, 300, 60));
      },
      std::chrono::seconds(120));
  ASSERT_TRUE(world) << "no sky came up";
  check(display, window);
  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
}

}  // namespace

TEST(cloud_frame, switched_off_clouds_leave_the_sky_clear)
{
  temp_dir scripts;
  const std::string script =
      scripts.write("no_clouds.txt", "DREF sim/private/controls/clouds/kill_3d 1\nWAIT 900\n").string();
  with_noon_world({"--num_workers=2", "--qa_script=" + script}, [](Display* display, Window window) {
    // Long enough for the default weather's buckets to have been built.
    std::this_thread::sleep_for(std::chrono::seconds(45));
    EXPECT_LT(cloud_share(display, window), 0.01f);
  });
}
