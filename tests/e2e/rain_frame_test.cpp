// The real program in rain over the default airport at noon: the outside
// view shows thin bright streaks falling around the camera and drops on the
// windshield, which the same view in dry air does not. The dry run is the
// frame-rate test's run too.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "support/watchdog.h"

namespace {

constexpr int noon_zulu = 72540;
constexpr int view_x = 0, view_y = 40, view_w = 1000, view_h = 300;

int brightness(const rgb& p) { return p.r + p.g + p.b; }

// Pixels brighter than both their left and right neighbours by a margin:
// thin lines across a smooth sky.
int streak_pixels(const std::vector<rgb>& px)
{
  int n = 0;
  for (int y = 0; y < view_h; ++y)
    for (int x = 1; x + 1 < view_w; ++x) {
      const int c = brightness(px[static_cast<std::size_t>(y * view_w + x)]);
      const int l = brightness(px[static_cast<std::size_t>(y * view_w + x - 1)]);
      const int r = brightness(px[static_cast<std::size_t>(y * view_w + x + 1)]);
      if (c > l + 15 && c > r + 15) ++n;
    }
  return n;
}

void save(const std::vector<rgb>& px, const char* name)
{
  const char* dir = std::getenv("ZV_SHOT_DIR");
  if (!dir || px.empty()) return;
  test_image img(view_w, view_h, 3);
  for (int y = 0; y < view_h; ++y)
    for (int x = 0; x < view_w; ++x) {
      const rgb& p = px[static_cast<std::size_t>(y * view_w + x)];
      std::uint8_t* o = img.at(x, y);
      o[0] = static_cast<std::uint8_t>(p.r), o[1] = static_cast<std::uint8_t>(p.g), o[2] = static_cast<std::uint8_t>(p.b);
    }
  write_test_png(std::filesystem::path(dir) / name, img);
}

// How a run that ended on its own went: its exit status (-2 when it had to
// be killed) and how many whole views were looked at before.
struct own_end {
  int status = -1;
  int views = 0;
};

// The most streaked view seen while the program runs with the frame-rate
// test's weather digit: until `enough` streak pixels show, or over 40 views
// when `enough` is 0. Only whole views count, and the looking is bounded in
// time, not in views, so a slow start-up on a loaded machine still gets its
// rain (on two loaded cores it had not yet shown after a minute). The
// forward view is asked for at once: a start without preferences would
// otherwise fly in from 40 km above the clouds, and on a slow machine still
// be above them when the looking ends. With `end` the run also asks
// the frame-rate test for a rate it cannot reach, and is left to end on that
// verdict instead of being closed.
int streaks_in_weather(int fps_test, const char* shot, int enough, own_end* end = nullptr)
{
  temp_dir scripts;
  const std::string script =
      scripts.write("forward.txt", "WAIT 1\nCMND sim/view/forward_with_nothing\nWAIT 600\n").string();
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  const saved_sim_prefs prefs;
  const std::filesystem::path dir = install_dir + "Output/preferences";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "goodway.txt") << "KSEA\n0\n0\n" << noon_zulu << "\n170\n";
  const std::set<Window> before = top_level_windows(display);
  std::vector<std::string> args = {"--num_workers=2", "--fps_test=" + std::to_string(fps_test), "--qa_script=" + script};
  if (end) args.push_back("--require_fps=1000000");
  running_program zarvex("Zarvex", args);
  const Window window = wait_for_program_window(display, before);
  int most = -1;
  std::vector<rgb> best;
  if (window != 0) {
    // The world is up once the sky is lit; then a few seconds of frames.
    wait_until([&] {
      XWarpPointer(display, None, window, 0, 0, 0, 0, 500, 700);
      XFlush(display);
      return brightness(pixel_at(display, window, 300, 60)) > 150;
    });
    int looks = 0;
    wait_until([&] {
      const std::vector<rgb> px = pixels(display, window, view_x, view_y, view_w, view_h);
      if (px.size() != static_cast<std::size_t>(view_w * view_h)) return false;
      const int n = streak_pixels(px);
      if (n > most) most = n, best = px;
      ++looks;
      return enough > 0 ? most >= enough : looks >= 40;
    }, std::chrono::seconds(120));
    save(best, shot);
    int status = -1;
    if (end) {
      end->views = looks;
      end->status = wait_until([&] { return zarvex.poll_exit(status); }, std::chrono::seconds(150)) ? status : -2;
    } else {
      send_close_request(display, window);
      wait_until([&] { return zarvex.poll_exit(status); });
    }
  }
  XCloseDisplay(display);
  return most;
}

}  // namespace

// The dry run is also the frame-rate test's run: it measures its first
// phase, logs it and fails a rate no machine reaches, ending the program
// with status 1 (that check would need a start of its own otherwise).
TEST(rain_frame, rain_shows_streaks_and_drops_that_dry_air_does_not_and_the_frame_rate_test_fails_an_unreachable_rate)
{
  if (Display* d = XOpenDisplay(nullptr))
    XCloseDisplay(d);
  else
    GTEST_SKIP() << "no X display";
  watchdog guard("Zarvex rain frame", std::chrono::seconds(400));
  // Rain draws some two thousand streak pixels in this view, dry air none.
  const int rain = streaks_in_weather(40, "rain.png", 1000);  // overcast with rain
  own_end end;
  const int dry = streaks_in_weather(30, "dry.png", 0, &end);  // overcast, no rain
  ASSERT_GE(dry, 0) << "no window came up";
  ASSERT_GE(rain, 0) << "no window came up";
  EXPECT_EQ(end.views, 40) << "the dry run ended before its views were seen";
  EXPECT_GT(rain, dry + 200) << "dry " << dry << " rain " << rain;

  SCOPED_TRACE("the frame-rate test reports and fails an unreachable rate");
  EXPECT_EQ(end.status, 1);
  const std::string log = read_file(install_dir + "Log.txt");
  const size_t line = log.find("\nFRAMERATE TEST phase 1:time=");
  ASSERT_NE(line, std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  const std::string rest = log.substr(line + 1, log.find('\n', line + 1) - line - 1);
  EXPECT_NE(rest.find("frames="), std::string::npos) << rest;
  EXPECT_NE(rest.find("fps="), std::string::npos) << rest;
  EXPECT_NE(log.find("FRAMERATE TEST FAILED: required fps=1e+06 measured fps="), std::string::npos);
  EXPECT_EQ(log.find("FRAMERATE TEST phase 2:"), std::string::npos);
}
