// The real program's clouds at noon over the default airport: the default
// weather's layers fill part of the sky above the panel with white puffs
// once their buckets are built, and a clear sky (the frame-rate test's
// clear weather) shows none.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/watchdog.h"

namespace {

int brightness(const rgb& p) { return p.r + p.g + p.b; }
bool is_sky(const rgb& p) { return brightness(p) > 400 && p.b >= p.r; }
// Lit cloud: bright and nearly grey, unlike the blue of the sky behind it.
bool is_cloud(const rgb& p) { return brightness(p) > 600 && p.b - p.r < 14; }

// The share of cloud pixels in the sky above the panel, every 8th pixel.
float cloud_share(Display* display, Window window)
{
  const std::vector<rgb> sky = pixels(display, window, 0, 40, 1000, 280);
  int cloudy = 0, seen = 0;
  for (std::size_t i = 0; i < sky.size(); i += 8, ++seen) cloudy += is_cloud(sky[i]);
  return seen ? static_cast<float>(cloudy) / static_cast<float>(seen) : 0.0f;
}

// Runs Zarvex at noon and hands the window to check once the world shows.
void with_noon_world(const std::vector<std::string>& args, const std::function<void(Display*, Window)>& check)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("Zarvex cloud frame", std::chrono::seconds(280));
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

TEST(cloud_frame, default_weather_shows_clouds_in_the_sky)
{
  with_noon_world({"--num_workers=2"}, [](Display* display, Window window) {
    float share = 0.0f;
    const bool cloudy = wait_until(
        [&] {
          share = cloud_share(display, window);
          return share > 0.05f;
        },
        std::chrono::seconds(120));
    EXPECT_TRUE(cloudy) << "cloud share " << share;
  });
}

TEST(cloud_frame, clear_weather_shows_none)
{
  // Tens digit 0 of the frame-rate test: clear weather.
  with_noon_world({"--num_workers=2", "--fps_test=3"}, [](Display* display, Window window) {
    // Long enough for every cloud bucket to have been built.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    EXPECT_LT(cloud_share(display, window), 0.01f);
  });
}
