// The sky of the real program at three times of day over the default
// airport, looking north: a bright bluish sky at noon, a darkening sky
// reddened toward the horizon at dusk, and a dark sky with stars at night
// over the default airport's runway lights, seen from the chase view.
// The noon run also checks that switched-off clouds leave the sky clear,
// and the program's frames, close request and log.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Zulu seconds on the default start's day at the default airport: the sun
// at its highest, a degree below the horizon in the evening, and the middle
// of the night.
constexpr int noon_zulu = 72540, dusk_zulu = 14976, night_zulu = 29340;

// The start-override file the simulator reads once at start-up and then
// deletes: the default airport at the given time.
void start_at(int zulu_sec)
{
  const std::filesystem::path dir = install_dir + "Output/preferences";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "goodway.txt") << "KSEA\n0\n0\n" << zulu_sec << "\n170\n";
}

// The brightest pixel of the upper part of the window over its darkest.
bool has_stars(Display* display, Window window)
{
  const std::vector<rgb> sky = pixels(display, window, 0, 40, 1000, 300);
  int darkest = 765, lit = 0;
  for (const rgb& p : sky) darkest = std::min(darkest, brightness(p));
  for (const rgb& p : sky)
    if (brightness(p) > darkest + 120) ++lit;
  return lit >= 5;
}

// The ground below the chase view's horizon at night: the runway's edge,
// centre-line and threshold lights glow across it, and nothing else there is
// bright. Counts the bright pixels, and the 32-pixel columns that hold any.
struct lit_ground {
  int pixels = 0, columns = 0;
};
lit_ground lights_below_the_horizon(Display* display, Window window)
{
  constexpr int top = 392, width = 1024, height = 370;
  const std::vector<rgb> ground = pixels(display, window, 0, top, width, height);
  lit_ground out;
  bool column[width / 32] = {};
  for (std::size_t i = 0; i < ground.size(); ++i)
    if (brightness(ground[i]) > 400) {
      ++out.pixels;
      column[(i % width) / 32] = true;
    }
  for (const bool c : column) out.columns += c ? 1 : 0;
  return out;
}

// Starts the simulator at `zulu_sec` with `args` added, waits for
// `looks_right`, runs `while_running` on the window and ends the program
// with the window's close request; `after_exit` then reads what the run
// left.
void with_sky_at(int zulu_sec, const std::function<bool(Display*, Window, const rgb&, const rgb&)>& looks_right,
                 const std::vector<std::string>& args = {},
                 const std::function<void(Display*, Window)>& while_running = {},
                 const std::function<void()>& after_exit = {})
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("Zarvex sky frame", std::chrono::seconds(280));
  const saved_sim_prefs prefs;
  start_at(zulu_sec);
  const std::set<Window> before = top_level_windows(display);
  std::vector<std::string> all_args = {"--num_workers=2"};
  all_args.insert(all_args.end(), args.begin(), args.end());
  running_program zarvex("Zarvex", all_args);
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";
  rgb high{}, low{};
  const bool seen = wait_until([&] {
    XWarpPointer(display, None, window, 0, 0, 0, 0, 500, 700);
    XFlush(display);
    high = pixel_at(display, window, 300, 60);
    low = pixel_at(display, window, 300, 370);
    return looks_right(display, window, high, low);
  });
  EXPECT_TRUE(seen) << "high " << high.r << "," << high.g << "," << high.b << " low " << low.r << "," << low.g << ","
                    << low.b;
  if (seen && while_running) while_running(display, window);
  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
  if (after_exit && zarvex.exited()) after_exit();
}

}  // namespace

// The noon run, with the 3-D clouds switched off through their tunable,
// also shows that the sky then keeps none of the white puffs the default
// weather's layers fill it with (world_frame's default start checks those,
// so the white is the clouds' own), that the program draws its frames,
// ends on the close request and logs its start-up: each would need a start
// of its own otherwise.
TEST(sky_frame, noon_run_shows_a_blue_sky_clear_of_switched_off_clouds_and_ends_on_the_close_request)
{
  temp_dir scripts;
  const std::string script =
      scripts.write("no_clouds.txt", "DREF sim/private/controls/clouds/kill_3d 1\nWAIT 900\n").string();
  with_sky_at(
      noon_zulu,
      [](Display*, Window, const rgb& high, const rgb&) {
        return brightness(high) > 400 && high.b >= high.r && high.b > high.g - 10;
      },
      {"--qa_script=" + script},
      [](Display* display, Window window) {
        {
          SCOPED_TRACE("switched-off clouds leave the sky clear");
          // Long enough for the default weather's buckets to have been built.
          std::this_thread::sleep_for(std::chrono::seconds(45));
          EXPECT_LT(cloud_share(display, window), 0.01f);
        }
        SCOPED_TRACE("zarvex draws frames and ends on the close request");
        // The frames run: with the pointer at the top of the window the
        // menu bar is drawn there, darker than the sky below it.
        rgb bar{}, below{};
        EXPECT_TRUE(wait_until([&] {
          XWarpPointer(display, None, window, 0, 0, 0, 0, 100, 4);
          XFlush(display);
          bar = pixel_at(display, window, 300, 2);
          below = pixel_at(display, window, 300, 120);
          return below.r + below.g + below.b > bar.r + bar.g + bar.b + 60;
        })) << "bar " << bar.r << "," << bar.g << "," << bar.b << " below " << below.r << "," << below.g << ","
            << below.b;
      },
      [] {
        SCOPED_TRACE("zarvex logs its start-up and a clean exit");
        const std::string log = read_file(install_dir + "Log.txt");
        EXPECT_EQ(log.rfind("log.txt for Zarvex 10.00 Beta 5 Zarvex 100005 compiled on ", 0), 0u)
            << log.substr(0, 200);
        EXPECT_NE(log.find("\nVelmora folder:'" + install_dir + "', case sensitive=1\n\n"), std::string::npos);
        EXPECT_NE(log.find("'--num_workers'='2'"), std::string::npos);
        EXPECT_NE(log.find("threaded_avail   : "), std::string::npos);
        EXPECT_NE(log.find("I found the following scenery packages"), std::string::npos);
        EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);
      });
}

TEST(sky_frame, dusk_sky_is_dim_and_reddened_at_the_horizon)
{
  with_sky_at(dusk_zulu, [](Display*, Window, const rgb& high, const rgb& low) {
    return brightness(low) > 40 && brightness(low) < 400 && low.r > low.b && brightness(high) < 400;
  });
}

// From the chase view behind the airliner on the runway the night sky has
// its stars, and once the airport's scenery is built its lights line the
// ground ahead, right across the frame.
TEST(sky_frame, night_sky_is_dark_with_stars_over_the_lit_runway)
{
  temp_dir scripts;
  const std::string script = scripts.write("chase.txt", "WAIT 1\nCMND sim/view/chase\nWAIT 900\n").string();
  with_sky_at(
      night_zulu,
      [](Display* display, Window window, const rgb& high, const rgb&) {
        return brightness(high) < 60 && has_stars(display, window);
      },
      {"--qa_script=" + script},
      [](Display* display, Window window) {
        lit_ground lit;
        EXPECT_TRUE(wait_until(
            [&] {
              lit = lights_below_the_horizon(display, window);
              return lit.pixels > 400 && lit.columns > 16;
            },
            std::chrono::seconds(100)))
            << "only " << lit.pixels << " lit pixels in " << lit.columns << " columns below the horizon";
        save_shot(display, window, "night_runway_lights");
      });
}
