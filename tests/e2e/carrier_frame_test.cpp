// A catapult start at sea, as a pilot picks it: the simulator starts over
// the ocean west of the coast, and the Aircraft & Situations window's
// " Carrier Catshot" puts the light single on the carrier's catapult. From
// the cockpit, the flight deck with its painted catapult track and centre
// line runs ahead to the bow under the aircraft,
// the sea lies around the ship up to the horizon, and the aircraft stays
// standing on the deck while it waits for the launch. From the chase view
// raised high over the ship, the foam of its wake trails on the sea behind
// the stern.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

// The overlay texts at the top of the window ("Release brakes to launch")
// stand on a grey box.
constexpr int overlay_bottom = 60;

// Seen from high above, the deck is a dark blue-grey, the sea around it
// darker still and greener, the foam on it a lighter grey, and the sky far
// lighter than all of them.
bool is_deck_from_above(const rgb& p)
{
  const int sum = p.r + p.g + p.b;
  return p.b > p.g + 5 && sum > 60 && sum < 150;
}
bool is_sky(const rgb& p) { return p.r + p.g + p.b > 360 && p.b > p.r; }

// Whether the sky fills a band across the window under the overlay texts,
// as it does until the view looks down by more than half its height.
bool sky_at_the_top(Display* d, Window w)
{
  int sky = 0;
  const std::vector<rgb> band = pixels(d, w, 0, overlay_bottom, window_dx, 20);
  for (const rgb& p : band) sky += is_sky(p) ? 1 : 0;
  return sky > static_cast<int>(band.size()) / 2;
}

// The ship as the window shows it below the overlay texts: the deck's
// centre, its long axis pointing to the stern (down the window: the chase
// view has the bow up), where along that axis the bow and stern ends lie,
// and its width; all in pixels. Empty when there is too little deck in view.
struct ship_in_view {
  int deck = 0;
  double cx = 0, cy = 0, ax = 0, ay = 1, bow = 0, stern = 0, width = 0;
  double length() const { return stern - bow; }
};
ship_in_view find_ship(const std::vector<rgb>& frame)
{
  ship_in_view s;
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int y = overlay_bottom; y < window_dy; ++y)
    for (int x = 0; x < window_dx; ++x)
      if (is_deck_from_above(frame[static_cast<std::size_t>(y * window_dx + x)])) {
        ++s.deck;
        sx += x, sy += y, sxx += 1.0 * x * x, syy += 1.0 * y * y, sxy += 1.0 * x * y;
      }
  if (s.deck < 100) return s;
  const double n = s.deck;
  s.cx = sx / n, s.cy = sy / n;
  const double vxx = sxx / n - s.cx * s.cx, vyy = syy / n - s.cy * s.cy, vxy = sxy / n - s.cx * s.cy;
  const double angle = 0.5 * std::atan2(2.0 * vxy, vxx - vyy);  // the principal axis
  s.ax = std::cos(angle), s.ay = std::sin(angle);
  if (s.ay < 0.0) s.ax = -s.ax, s.ay = -s.ay;
  // The ends: where the deck's cross-section, counted along the axis in
  // one-pixel steps from the centre, runs out (a grain of the foam may
  // pass for deck here and there).
  std::vector<int> along(2 * (window_dx + window_dy) + 1, 0);
  const int mid = window_dx + window_dy;
  for (int y = overlay_bottom; y < window_dy; ++y)
    for (int x = 0; x < window_dx; ++x)
      if (is_deck_from_above(frame[static_cast<std::size_t>(y * window_dx + x)]))
        ++along[static_cast<std::size_t>(mid + std::lround((x - s.cx) * s.ax + (y - s.cy) * s.ay))];
  const auto end = [&](int step) {
    int k = mid;
    while (k + 2 * step >= 0 && k + 2 * step < static_cast<int>(along.size()) &&
           (along[static_cast<std::size_t>(k + step)] >= 3 || along[static_cast<std::size_t>(k + 2 * step)] >= 3))
      k += step;
    return k - mid;
  };
  s.bow = end(-1), s.stern = end(1);
  int on_ship = 0;
  for (int k = mid + static_cast<int>(s.bow); k <= mid + static_cast<int>(s.stern); ++k)
    on_ship += along[static_cast<std::size_t>(k)];
  s.width = on_ship / std::max(s.length(), 1.0);
  return s;
}

// The mean r + g + b of a band behind the stern as wide as the foam of the
// stern wave (which is wider than the ship), in two stretches each half as
// long again as the ship is wide, and of two bands of open sea beside the whole of it,
// out beyond where the bow waves drift before they fade; all -1 when the
// window shows no stern with sea behind.
struct wake_bands {
  int near = -1, far = -1, left = -1, right = -1;
};
wake_bands bands_behind_the_stern(const std::vector<rgb>& frame)
{
  const ship_in_view s = find_ship(frame);
  if (s.deck < 100) return {};
  const double w = s.width;
  const auto mean = [&](double u0, double u1, double t0, double t1) {
    long sum = 0, n = 0;
    for (double u = s.stern + u0; u < s.stern + u1; u += 1.0)
      for (double t = t0; t < t1; t += 1.0) {
        const int x = static_cast<int>(std::lround(s.cx + u * s.ax - t * s.ay));
        const int y = static_cast<int>(std::lround(s.cy + u * s.ay + t * s.ax));
        if (x < 0 || y < 0 || x >= window_dx || y >= window_dy) return -1;
        const rgb& p = frame[static_cast<std::size_t>(y * window_dx + x)];
        sum += p.r + p.g + p.b, ++n;
      }
    return n > 0 ? static_cast<int>(sum / n) : -1;
  };
  const wake_bands b{mean(3.0, 1.5 * w, -w / 3.0, w / 3.0), mean(1.5 * w, 3.0 * w, -w / 3.0, w / 3.0),
                     mean(3.0, 3.0 * w, -6.0 * w, -5.0 * w), mean(3.0, 3.0 * w, 5.0 * w, 6.0 * w)};
  if (b.near < 0 || b.far < 0 || b.left < 0 || b.right < 0) return {};
  return b;
}

// A trail of foam, not a patch: both stretches lighter than the sea beside.
bool wake_shows(const wake_bands& b)
{
  constexpr int foam_margin = 30;  // r + g + b over the open sea beside it
  const int sea = std::max(b.left, b.right);
  return b.near >= 0 && b.near > sea + foam_margin && b.far > sea + foam_margin;
}

}  // namespace

TEST(carrier_frame, a_catapult_start_at_sea_stands_the_aircraft_on_the_deck)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest";
  watchdog guard("carrier frame", std::chrono::seconds(280));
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

  // The chase view, its orbit raised to the top, where it stops. It is then
  // drawn out fast until the deck is a third of the window wide (the orbit
  // lags the keys and settles up to ten times further out than where the key
  // is let go on a busy machine), and slowly on until the whole ship takes
  // less than two fifths of the window's height, with sea behind its stern.
  // The default keys: shift-8 the chase view, shift-Up the orbit up fast,
  // comma (shift-comma) the orbit out (fast).
  const auto ship_now = [&] { return find_ship(pixels(display, window, 0, 0, window_dx, window_dy)); };
  user.key_down(XK_8, true);
  user.key_up(XK_8, true);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  user.key_down(XK_Up, true);
  EXPECT_TRUE(wait_until([&] { return !sky_at_the_top(display, window); }))
      << "the chase view did not look down on the ship";
  std::this_thread::sleep_for(std::chrono::seconds(3));
  user.key_up(XK_Up, true);
  user.key_down(XK_comma, true);
  EXPECT_TRUE(wait_until([&] { return ship_now().width < window_dx / 3; }))
      << "the chase view did not draw out over the ship";
  user.key_up(XK_comma, true);
  user.key_down(XK_comma);
  EXPECT_TRUE(wait_until([&] { return ship_now().length() < 0.4 * window_dy; }, std::chrono::seconds(90)))
      << "the chase view did not draw out over the whole ship";
  user.key_up(XK_comma);
  // The ship lays a stretch of wake every 30 m it sails: a trail shows once
  // two more are down.
  wake_bands seen;
  EXPECT_TRUE(wait_until([&] {
    seen = bands_behind_the_stern(pixels(display, window, 0, 0, window_dx, window_dy));
    return wake_shows(seen);
  }, std::chrono::seconds(90))) << "no wake behind the stern: r + g + b " << seen.near << " and " << seen.far
                                << " behind it, " << seen.left << " and " << seen.right << " on the sea beside";
  save_shot(display, window, "carrier_wake");
  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
}
