// The sky of the real program at three times of day over the default
// airport, in one start: a darkening sky reddened toward the horizon at
// dusk, a dark sky with stars at night over the default airport's runway
// lights seen from the chase view, and a bright bluish sky at noon, clear
// of the switched-off clouds. The same run checks the program's frames,
// close request, sound and log.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

}  // namespace

// One start at dusk runs the three times of day one after another, the
// script setting the clock as a pilot can through its data reference: the
// dusk sky from the forward view; then the night sky with its stars over
// the lit runway from the chase view behind the airliner; then the forward
// view at noon. The 3-D clouds are switched off from the start, so the
// noon sky also shows that it keeps none of the white puffs the default
// weather's layers fill it with once their buckets are built (the views
// run, aircraft_drawing_test.cpp, checks those, so the white is the
// clouds' own). The run
// then checks that the frames run, that the program ends on the close
// request, that it logged its start-up, its sound device and a clean exit,
// and that its sound reached the wave file it was given. The test
// follows the script's clock by what the window shows; each stretch is
// long enough for its checks on a loaded machine, and the first counts
// from the first frames on, which load the world.
TEST(sky_frame, dusk_night_and_noon_skies_and_the_close_request)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("Zarvex sky frame", std::chrono::seconds(280));
  const saved_sim_prefs prefs;
  start_at(dusk_zulu);
  temp_dir scripts;
  const std::string script = scripts
                                 .write("times_of_day.txt",
                                        "DREF sim/private/controls/clouds/kill_3d 1\nNEXT_FRAME\nNEXT_FRAME\nNEXT_FRAME\nWAIT 15\n"
                                        "CMND sim/view/chase\nDREF sim/time/zulu_time_sec " +
                                            std::to_string(night_zulu) +
                                            "\nWAIT 35\n"
                                            "CMND sim/view/forward_with_panel\nDREF sim/time/zulu_time_sec " +
                                            std::to_string(noon_zulu) + "\nWAIT 900\n")
                                 .string();
  // The run's sound goes to a wave file through OpenAL's file writer.
  const temp_dir sound;
  const std::string mix = sound.str() + "mix.wav";
  sound.write("alsoft.conf", "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n[wave]\nfile=" + mix + "\n");
  setenv("ALSOFT_CONF", (sound.str() + "alsoft.conf").c_str(), 1);
  // A simulator elsewhere on the machine (a run beside this one, another
  // suite's) may hold the default network port: taking it, a run would
  // stop at a warning over its window instead of drawing frames.
  const int held = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in port{};
  port.sin_family = AF_INET;
  port.sin_port = htons(49000);
  bind(held, reinterpret_cast<sockaddr*>(&port), sizeof port);
  const std::set<Window> before = top_level_windows(display);
  running_program zarvex("Zarvex", {"--num_workers=2", "--qa_script=" + script});
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";
  // The sky high and at the horizon, with the pointer low in the window,
  // which keeps the menu bar away, until `looks_right` holds.
  rgb high{}, low{};
  const auto sky_until = [&](const std::function<bool()>& looks_right) {
    const bool seen = wait_until([&] {
      XWarpPointer(display, None, window, 0, 0, 0, 0, 500, 700);
      XFlush(display);
      high = pixel_at(display, window, 300, 60);
      low = pixel_at(display, window, 300, 370);
      return looks_right();
    });
    EXPECT_TRUE(seen) << "high " << high.r << "," << high.g << "," << high.b << " low " << low.r << "," << low.g
                      << "," << low.b;
    return seen;
  };
  {
    SCOPED_TRACE("the dusk sky is dim and reddened at the horizon");
    ASSERT_TRUE(sky_until([&] {
      return brightness(low) > 40 && brightness(low) < 400 && low.r > low.b && brightness(high) < 400;
    }));
    save_shot(display, window, "dusk_sky");
  }
  const auto world_up = std::chrono::steady_clock::now();
  {
    SCOPED_TRACE("the night sky is dark with stars over the lit runway");
    ASSERT_TRUE(sky_until([&] { return brightness(high) < 60 && has_stars(display, window); }));
    lit_ground lit;
    EXPECT_TRUE(wait_until(
        [&] {
          lit = lights_below_the_horizon(display, window);
          return lit.pixels > 400 && lit.columns > 16;
        },
        std::chrono::seconds(30)))
        << "only " << lit.pixels << " lit pixels in " << lit.columns << " columns below the horizon";
    save_shot(display, window, "night_runway_lights");
  }
  {
    SCOPED_TRACE("the noon sky is blue and clear of the switched-off clouds");
    ASSERT_TRUE(sky_until([&] { return brightness(high) > 400 && high.b >= high.r && high.b > high.g - 10; }));
    // Long enough for the default weather's buckets to have been built.
    std::this_thread::sleep_until(world_up + std::chrono::seconds(45));
    EXPECT_LT(cloud_share(display, window), 0.01f);
    save_shot(display, window, "noon_sky");
  }
  {
    SCOPED_TRACE("zarvex draws frames and ends on the close request");
    // The frames run: with the pointer at the top of the window the menu
    // bar is drawn there, darker than the sky below it.
    rgb bar{}, below{};
    EXPECT_TRUE(wait_until([&] {
      XWarpPointer(display, None, window, 0, 0, 0, 0, 100, 4);
      XFlush(display);
      bar = pixel_at(display, window, 300, 2);
      below = pixel_at(display, window, 300, 120);
      return below.r + below.g + below.b > bar.r + bar.g + bar.b + 60;
    })) << "bar " << bar.r << "," << bar.g << "," << bar.b << " below " << below.r << "," << below.g << "," << below.b;
  }
  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
  ASSERT_TRUE(zarvex.exited());
  SCOPED_TRACE("zarvex logs its start-up and a clean exit");
  const std::string log = read_file(install_dir + "Log.txt");
  EXPECT_EQ(log.rfind("log.txt for Zarvex 10.00 Beta 5 Zarvex 100005 compiled on ", 0), 0u) << log.substr(0, 200);
  EXPECT_NE(log.find("\nVelmora folder:'" + install_dir + "', case sensitive=1\n\n"), std::string::npos);
  EXPECT_NE(log.find("'--num_workers'='2'"), std::string::npos);
  EXPECT_NE(log.find("threaded_avail   : "), std::string::npos);
  EXPECT_NE(log.find("I found the following scenery packages"), std::string::npos);
  EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);
  EXPECT_NE(log.find("OpenAL version   : 1.1\n"), std::string::npos);
  EXPECT_NE(log.find("OpenAL hardware  : "), std::string::npos);
  EXPECT_GT(std::filesystem::file_size(mix), 10000u) << "the mix was not recorded";
  close(held);
  unsetenv("ALSOFT_CONF");
}
