// A catapult start at sea, as a pilot picks it: the simulator starts over
// the ocean west of the coast, and the Aircraft & Situations window's
// " Carrier Catshot" puts the light single on the carrier's catapult. From
// the cockpit, the flight deck with its painted catapult track and centre
// line runs ahead to the bow under the aircraft,
// the sea lies around the ship up to the horizon, and the aircraft stays
// standing on the deck while it waits for the launch.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

constexpr int window_dx = 640, window_dy = 600;  // the smallest window the simulator opens
constexpr int aircraft_menu = 2, situations_item = 5;
// The window is as big as the simulator's own and starts at its lower left
// corner; the button's centre in its points, y upward.
constexpr int catshot_x = 172, catshot_y = 555;

// The flight deck in the noon light, a dark grey, or its painted lines, a
// lighter one: neither is as blue as the sea.
bool is_deck(const rgb& p) { return p.r + p.g + p.b < 280 && p.b - p.r < 35; }
bool is_bare_deck(const rgb& p) { return p.r + p.g + p.b < 120 && p.b - p.r < 25; }
// The open sea towards the horizon: blue, darker than the sky above it.
bool is_sea(const rgb& p) { return p.b > p.r + 30 && p.r + p.g + p.b > 150 && p.r + p.g + p.b < 330; }

// The lower third of the window, all of it deck ahead of the cockpit and
// most of it the bare deck beside the lines (the windows' grey is lighter).
bool deck_fills_the_lower_window(Display* d, Window w)
{
  const std::vector<rgb> band = pixels(d, w, 0, 2 * window_dy / 3, window_dx, window_dy / 3);
  int deck = 0, bare = 0;
  for (const rgb& p : band) {
    deck += is_deck(p) ? 1 : 0;
    bare += is_bare_deck(p) ? 1 : 0;
  }
  const int all = static_cast<int>(band.size());
  return all > 0 && deck > all * 9 / 10 && bare > all / 2;
}

// Sea pixels near the horizon in a strip of the window's side, where the
// deck ahead is narrower than the view.
int sea_pixels(Display* d, Window w, int x)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, x, window_dy / 2 - 40, window_dx / 4, 80)) n += is_sea(p) ? 1 : 0;
  return n;
}

}  // namespace

TEST(carrier_frame, a_catapult_start_at_sea_stands_the_aircraft_on_the_deck)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest";
  watchdog guard("carrier frame", std::chrono::seconds(170));
  const saved_sim_prefs prefs;
  const noon_start noon;
  temp_dir scripts;
  // No clouds: their shadows would darken the sea.
  const std::string script = scripts
                                 .write("carrier.txt",
                                        "DREF sim/private/controls/clouds/kill_3d 1\n"
                                        "WAIT 1\nCMND sim/view/forward_with_nothing\nWAIT 900\n")
                                 .string();
  const auto pref = [](const std::string& key, const std::string& value) { return "--pref:" + key + "=" + value; };
  const std::set<Window> before = top_level_windows(display);
  running_program zarvex("Zarvex", {"--num_workers=2", "--qa_script=" + script,
                                    "--load_acf=Aircraft/General Aviation/Pipit 4/Pipit 4.acf",
                                    "--start_lat_lon_ele=47.0,-124.5,300,0",
                                    pref("_x_res_wind_ALL", std::to_string(window_dx)),
                                    pref("_y_res_wind_ALL", std::to_string(window_dy))});
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";
  const pointer_driver user(display, window, window_dx, window_dy);
  const auto start = [&](int x, int y) {
    ASSERT_TRUE(user.choose(aircraft_menu, situations_item)) << "the Aircraft menu did not come up";
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // The pointer rests on the button for a few frames before the press.
    user.move(x, window_dy - y);
    user.settle();
    user.press_and_release();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    user.move(window_dx / 2, window_dy - 20);
  };
  start(catshot_x, catshot_y);
  EXPECT_TRUE(wait_until([&] { return deck_fills_the_lower_window(display, window); }))
      << "the carrier start did not put the aircraft on the deck";
  save_shot(display, window, "carrier_deck");
  EXPECT_GT(sea_pixels(display, window, 0), 500) << "no sea left of the deck";
  EXPECT_GT(sea_pixels(display, window, 3 * window_dx / 4), 500) << "no sea right of the deck";
  // Seconds later it still stands on the deck, not tipped over.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  EXPECT_TRUE(deck_fills_the_lower_window(display, window)) << "the aircraft left the deck while waiting";
  save_shot(display, window, "carrier_deck_later");
  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
}
