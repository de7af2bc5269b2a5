// Every window of the menus, used as a person does in one flight: each is
// chosen from the menu bar with the X pointer, read back drawn over the
// scene and closed from its corner; an engine failed in the failures window
// stops pulling, and the airport window sends the aircraft to the runway of
// the airport its filter found. The flight has no computer-flown aircraft,
// so the frames stay quick.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/installed_plugin.h"
#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

// The window's size at its first start; interface points are pixels.
constexpr int window_dx = 1024, window_dy = 768;
constexpr int about_menu = 0, aircraft_menu = 2, location_menu = 3, environment_menu = 4, settings_menu = 5,
              special_menu = 7;

// The test plug-in's notes of the flight, every 10th frame.
struct flight_note {
  float thrust = 0.0f, speed = 0.0f;
  double lat = 0.0, lon = 0.0;
  float agl = 0.0f, ias = 0.0f;
};

std::vector<flight_note> flight_notes()
{
  std::vector<flight_note> out;
  std::istringstream in(read_file(plugin_notes));
  std::string line;
  flight_note n;
  float flaps = 0.0f, brake = 0.0f, bug = 0.0f;
  while (std::getline(in, line)) {
    if (std::sscanf(line.c_str(), "flight thrust %f flaps %f brake %f speed %f heading bug %f", &n.thrust, &flaps,
                    &brake, &n.speed, &bug) == 5)
      continue;
    if (std::sscanf(line.c_str(), "where %lf %lf agl %f ias %f", &n.lat, &n.lon, &n.agl, &n.ias) == 4)
      out.push_back(n);
  }
  return out;
}

// A grid of points over a rectangle of the window, every 8th pixel.
std::vector<rgb> grid(Display* d, Window w, int x, int y, int width, int height)
{
  constexpr int step = 8;
  std::vector<rgb> out;
  const std::vector<rgb> all = pixels(d, w, x, y, width, height);
  if (all.empty()) return out;
  for (int row = 0; row < height; row += step)
    for (int col = 0; col < width; col += step) out.push_back(all[static_cast<std::size_t>(row * width + col)]);
  return out;
}

// The part of a grid whose colour differs from `before`, taken over the
// same rectangle.
double changed_part(const std::vector<rgb>& before, const std::vector<rgb>& now)
{
  if (before.empty() || before.size() != now.size()) return 0.0;
  int changed = 0;
  for (std::size_t i = 0; i < now.size(); ++i)
    changed += std::abs(now[i].r - before[i].r) + std::abs(now[i].g - before[i].g) + std::abs(now[i].b - before[i].b) > 30;
  return static_cast<double>(changed) / static_cast<double>(now.size());
}

// A window of the menus: where it is chosen, its size, and the name of its
// read-back frame.
struct menu_window {
  int menu, item, separators;
  dialog_box box;
  const char* shot;
};

class window_tour : public ::testing::Test {
 protected:
  void SetUp() override
  {
    display_ = XOpenDisplay(nullptr);
    if (!display_) GTEST_SKIP() << "no X display";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest";
    // The 3-D clouds, which cost the software renderer most of a frame, go;
    // the engine runs up to full throttle against the parking brake once
    // the flight runs; then the script counts the frames of every 5 s
    // into the log while the test plays the user.
    std::string lines = "DREF sim/private/controls/clouds/kill_3d 1\nWAIT 1\nDREF sim/flightmodel/controls/parkbrake 1\n"
                        "DREF sim/cockpit2/engine/actuators/throttle_ratio_all 1\n";
    for (int i = 0; i < 60; ++i) lines += "TIMER_START\nWAIT 5\nTIMER_STOP frames_in_5_s\n";
    script_ = scripts_.write("tour.txt", lines).string();
  }
  void TearDown() override
  {
    if (display_) XCloseDisplay(display_);
    // The frames of every 5 s say whether a failure was a stalled program.
    if (HasFailure()) {
      std::istringstream log(read_file(install_dir + "Log.txt"));
      std::string line, counts;
      while (std::getline(log, line))
        if (line.rfind("TIMER: frames_in_5_s ", 0) == 0) counts += line.substr(21) + " ";
      std::printf("frames in each 5 s: %s\n", counts.c_str());
    }
  }

  // On the runway of the field north of the default airport, in the light
  // single, whose one propeller's pull is what the plug-in reads; with no
  // trees, objects, roads or shadows, which no window needs.
  void start()
  {
    const std::set<Window> before = top_level_windows(display_);
    std::vector<std::string> args = {"--num_workers=2", "--qa_script=" + script_, "--pref:_num_acf=1",
                                     "--load_acf=Aircraft/General Aviation/Pipit 4/Pipit 4.acf", "--load_apt=KBFI"};
    for (const std::string& o : plain_scenery_options()) args.push_back(o);
    zarvex_ = std::make_unique<running_program>("Zarvex", args);
    window_ = wait_for_program_window(display_, before);
    ASSERT_NE(window_, 0u) << "no window came up";
    ASSERT_TRUE(wait_until([] { return !flight_notes().empty(); }, std::chrono::seconds(120)))
        << "the flight never ran";
  }

  pointer_driver user() const { return pointer_driver(display_, window_, window_dx, window_dy); }

  void choose(int title, int item, int separators = 0)
  {
    const bool chosen = user().choose(title, item, separators);
    if (!chosen) save_shot(display_, window_, "no_menu");
    ASSERT_TRUE(chosen) << "the menu did not come up";
  }

  // Opens a window from its menu and waits until it covers most of the
  // scene that was there, with its close box unless it has none; its frame
  // is then written as its shot.
  void open_window(const menu_window& w, bool closable = true)
  {
    const auto [x, y] = user().at(w.box, 0, w.box.h);
    const std::vector<rgb> before = grid(display_, window_, x, y, w.box.w, w.box.h);
    choose(w.menu, w.item, w.separators);
    EXPECT_TRUE(wait_until([&, x = x, y = y] {
      return changed_part(before, grid(display_, window_, x, y, w.box.w, w.box.h)) > 0.5 &&
             (!closable || has_close_box(x, y));
    })) << "the window did not come up";
    save_shot(display_, window_, w.shot);
  }

  // Closes an open window of that size with a click in its close corner,
  // and waits until the scene shows where it was. A click that lands in a
  // frame still busy with what the window started is taken again.
  void close_window(const dialog_box& box)
  {
    const auto [x, y] = user().at(box, 8, box.h - 8);
    const auto [ox, oy] = user().at(box, 0, box.h);
    const std::vector<rgb> open = grid(display_, window_, ox, oy, box.w, box.h);
    const auto [cx, cy] = user().at(box, box.w / 2, box.h / 2);
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
      // Away from the top first, so the menu bar gives way to the window's
      // own title bar under the corner.
      user().move(cx, cy);
      wait_until([&, ox = ox, oy = oy] { return has_close_box(ox, oy); }, std::chrono::seconds(10));
      user().click(x, y);
      closed = wait_until([&, ox = ox, oy = oy] {
        return changed_part(open, grid(display_, window_, ox, oy, box.w, box.h)) > 0.4;
      }, std::chrono::seconds(20));
    }
    EXPECT_TRUE(closed) << "the window did not close from its corner";
  }

  // Clicks a point of an open window, in its points from its lower-left corner.
  void click_at(const dialog_box& box, int x, int y)
  {
    const auto [px, py] = user().at(box, x, y);
    user().click(px, py);
  }

  // The close box of a window whose top-left corner is window pixel
  // (left, top): a light cross on the dark title bar beside it. The menu
  // bar's first title, drawn over a window while the pointer is near the
  // top, stands where the cross does but runs on to its right.
  bool has_close_box(int left, int top)
  {
    constexpr int box_left = 7, box_top = 1, box_size = 18, bar_x = 40, bar_y = 10, dark = 300;
    constexpr int beside_left = 27, beside_w = 10;
    const rgb bar = pixel_at(display_, window_, left + bar_x, top + bar_y);
    return text_pixels(left + box_left, top + box_top, box_size, box_size) > 8 &&
           text_pixels(left + beside_left, top + box_top, beside_w, box_size) == 0 && bar.r + bar.g + bar.b < dark;
  }

  int count_pixels(int x, int y, int w, int h, bool (*counts)(const rgb&))
  {
    const std::vector<rgb> block = pixels(display_, window_, x, y, w, h);
    return static_cast<int>(std::count_if(block.begin(), block.end(), counts));
  }
  int text_pixels(int x, int y, int w, int h) { return count_pixels(x, y, w, h, pointer_driver::is_text); }
  // The glass text colour, in which the airport window draws pavement.
  int yellow_pixels(int x, int y, int w, int h)
  {
    return count_pixels(x, y, w, h, [](const rgb& c) { return c.r > 200 && c.g > 150 && c.b < 150; });
  }

  // The newest note of the flight written after `seen` notes, once there is one.
  flight_note next_note(std::size_t& seen)
  {
    std::vector<flight_note> notes;
    wait_until([&] { return (notes = flight_notes()).size() > seen; }, std::chrono::seconds(30));
    seen = notes.size();
    return notes.empty() ? flight_note{} : notes.back();
  }

  // Closes the window as the user does and waits for the end.
  int close()
  {
    send_close_request(display_, window_);
    int status = -1;
    if (!wait_until([&] { return zarvex_->poll_exit(status); })) return -2;
    return status;
  }

  // The pixels of a map symbol's colour within `r` pixels of a window
  // pixel: dark for the navaids' sprites, orange for the user's aircraft.
  static bool dark(const rgb& c) { return c.r + c.g + c.b < 60; }
  static bool orange(const rgb& c) { return c.r > 180 && c.g > 60 && c.g < 160 && c.b < 80; }
  // The tick of a checked box.
  static bool tick(const rgb& c) { return c.r > 240 && c.g > 180 && c.g < 220 && c.b < 100; }
  int pixels_near(int x, int y, int r, bool (*counts)(const rgb&))
  {
    if (x - r < 0 || y - r < 0 || x + r >= window_dx || y + r >= window_dy) return 0;
    return count_pixels(x - r, y - r, 2 * r + 1, 2 * r + 1, counts);
  }
  // The mean column of the aircraft's orange in a band of the map box, or -1.
  double orange_column(int x, int y, int w, int h)
  {
    const std::vector<rgb> block = pixels(display_, window_, x, y, w, h);
    double sum = 0.0;
    int n = 0;
    for (std::size_t i = 0; i < block.size(); ++i)
      if (orange(block[i])) {
        sum += static_cast<double>(x + static_cast<int>(i % static_cast<std::size_t>(w)));
        ++n;
      }
    return n > 20 ? sum / n : -1.0;
  }

  // The map window at its first scale: the map box's middle, window pixels,
  // and its window pixels per metre (the box's 686 points hold a fifth of
  // the loaded region's two degrees of latitude).
  static constexpr int map_cx = 460, map_cy = 768 - 358;
  static constexpr double map_ppm = 686.0 * 5.0 / (2.0 * 111120.0);
  static constexpr double m_per_deg = 111120.0;

  // The column of the aircraft's symbol after its drag east: in the map
  // box's right part, on the row of the box's middle.
  double map_symbol_x() { return orange_column(map_cx + 100, map_cy - 12, 905 - map_cx - 100, 24); }

  void map_window_part(std::size_t& seen);
  void map_runways(const flight_note& here, double dropped);

  Display* display_ = nullptr;
  const saved_sim_prefs prefs_;  // the run's aircraft and windows are saved as it quits
  const installed_plugin plugin_;
  temp_dir scripts_;
  std::string script_;
  std::unique_ptr<running_program> zarvex_;
  Window window_ = 0;
};

void window_tour::map_window_part(std::size_t& seen)
{
  const dialog_box whole{window_dx, window_dy};
  const auto started = std::chrono::steady_clock::now();
  const flight_note here = next_note(seen);
  ASSERT_GT(here.lat, 40.0) << "no note of the flight";
  open_window({location_menu, 1, 0, whole, "map"});
  // The map opens over the new flight: the aircraft's arrowhead at the
  // box's middle.
  EXPECT_TRUE(wait_until([&] { return pixels_near(map_cx, map_cy, 10, orange) > 30; }, std::chrono::seconds(10)))
      << "no aircraft at the map's middle";
  // The nearby non-directional beacons are drawn where they lie from it.
  struct place {
    const char* name;
    double lat, lon;
  };
  for (const place& p : {place{"BF", 47.512, -122.309}, place{"EB", 47.584, -122.3625}}) {
    const int x = map_cx + static_cast<int>(std::lround((p.lon - here.lon) * m_per_deg *
                                                        std::cos(here.lat * 3.14159265 / 180.0) * map_ppm));
    const int y = map_cy - static_cast<int>(std::lround((p.lat - here.lat) * m_per_deg * map_ppm));
    EXPECT_GT(pixels_near(x, y, 6, dark), 8) << p.name << " NDB not drawn at " << x << " " << y;
  }
  // The frame of the aircraft on KSEA's runway, among its navaids.
  save_shot(display_, window_, "map_ksea");

  // Pressed on the aircraft, held a moment, moved 10 km east and let go.
  const int ten_km = static_cast<int>(std::lround(10000.0 * map_ppm));
  user().move(map_cx, map_cy);
  user().settle();
  user().button(true);
  user().settle();
  for (int step = 1; step <= 5; ++step) {
    user().move(map_cx + ten_km * step / 5, map_cy);
    user().settle();
  }
  user().button(false);
  const int east = map_cx + ten_km;
  EXPECT_TRUE(wait_until([&] { return pixels_near(east, map_cy, 10, orange) > 30; }, std::chrono::seconds(10)))
      << "the aircraft symbol is not where it was dropped";
  save_shot(display_, window_, "map_dragged");

  // Held on "+", the map grows about its middle: the aircraft's symbol moves
  // outward; held right of the pan disc's middle, the view moves east and
  // the symbol west.
  const auto symbol_x = [&] { return map_symbol_x(); };
  double dropped = -1.0;
  wait_until([&] { return (dropped = symbol_x()) > 0; }, std::chrono::seconds(5));
  const auto hold = [&](int x, int y, const std::function<bool()>& until) {
    user().move(x, y);
    user().settle();
    user().button(true);
    const bool done = wait_until(until, std::chrono::seconds(10));
    user().button(false);
    user().settle();
    return done;
  };
  EXPECT_TRUE(hold(981, 768 - 40, [&] { return symbol_x() > dropped + 25; }))
      << "zoom in left the aircraft at column " << symbol_x() << " of " << dropped;
  save_shot(display_, window_, "map_zoomed");
  map_runways(here, dropped);
  double zoomed = -1.0;
  wait_until([&] { return (zoomed = symbol_x()) > 0; }, std::chrono::seconds(5));
  EXPECT_TRUE(hold(976, 768 - 85, [&] { const double x = symbol_x(); return x > 0 && x < zoomed - 25; }))
      << "pan east left the aircraft at column " << symbol_x() << " of " << zoomed;
  save_shot(display_, window_, "map_panned");
  close_window(whole);

  // The aircraft flies on 10 km east of where it was.
  flight_note moved;
  const double m_east = m_per_deg * std::cos(here.lat * 3.14159265 / 180.0);
  EXPECT_TRUE(wait_until([&] {
    moved = next_note(seen);
    return std::abs((moved.lon - here.lon) * m_east - 10000.0) < 1000.0 &&
           std::abs((moved.lat - here.lat) * m_per_deg) < 1000.0;
  }, std::chrono::seconds(20)))
      << "the aircraft is at " << moved.lat << " " << moved.lon << ", from " << here.lat << " " << here.lon;
  std::printf("map part took %.0f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// KSEA's three runways lie along the lines between their ends and not
// beside them, at a scale read back from the aircraft's symbol, which lies
// 10 km east of the map's middle (at column `dropped` at the first scale).
// The map is zoomed a wheel notch at a time, one zoom step each however
// long a frame takes, until the symbol nears the box's edge; the localizer
// fans, the VOR roses and the aircraft's path, drawn over the runways in
// like colours, are switched off for the check and on again after it.
void window_tour::map_runways(const flight_note& here, double dropped)
{
  const auto started = std::chrono::steady_clock::now();
  const auto symbol_x = [&] { return map_symbol_x(); };
  user().move(100, 150);
  double near_edge = -1.0, enough = 790.0;
  for (int notch = 0; notch < 12; ++notch) {
    wait_until([&] { return (near_edge = symbol_x()) > 0.0; }, std::chrono::seconds(2));
    if (near_edge > enough) break;
    // Past the edge, a notch back out; then a little less is enough.
    const double from = near_edge;
    if (from < 0.0) enough = 700.0;
    user().wheel(from > 0.0);
    wait_until([&] { return std::abs(symbol_x() - from) > 2.0; }, std::chrono::seconds(5));
  }
  ASSERT_GT(near_edge, enough) << "the wheel left the aircraft at column " << near_edge;
  const double ppm = map_ppm * (near_edge - map_cx) / (dropped - map_cx);

  // A "show" box of the layer list, clicked until its tick is as wanted.
  constexpr int vor_y = 432, all_ils_y = 472, our_ils_y = 492, path_y = 572, show_x = 963;
  const auto show = [&](int y, bool on) {
    const auto ticked = [&] { return (pixels_near(show_x, y, 5, tick) > 10) == on; };
    for (int attempt = 0; attempt < 3 && !ticked(); ++attempt) {
      user().click(show_x, y);
      wait_until(ticked, std::chrono::seconds(3));
    }
    EXPECT_TRUE(ticked()) << "the show box at " << y << " did not turn " << (on ? "on" : "off");
  };
  for (const int y : {vor_y, all_ils_y, our_ils_y, path_y}) show(y, false);

  struct end {
    double lat, lon;
  };
  struct runway {
    const char* name;
    end ends[2];
  };
  const runway runways[] = {
      {"16L/34R", {{47.463794, -122.307765}, {47.431464, -122.308055}}},
      {"16C/34C", {{47.463890, -122.311056}, {47.438165, -122.311271}}},
      {"16R/34L", {{47.463927, -122.317925}, {47.441775, -122.318107}}},
  };
  // Beside a runway means halfway to the nearest other one (16L and 16C
  // lie 250 m apart).
  const int beside = std::max(3, static_cast<int>(std::lround(120.0 * ppm)));
  const auto at = [&](const end& e, double& x, double& y) {
    x = map_cx + (e.lon - here.lon) * m_per_deg * std::cos(here.lat * 3.14159265 / 180.0) * ppm;
    y = map_cy - (e.lat - here.lat) * m_per_deg * ppm;
  };
  constexpr int samples = 9;
  const auto on_line = [&](const runway& r, int offset) {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    at(r.ends[0], x0, y0);
    at(r.ends[1], x1, y1);
    int hits = 0;
    for (int i = 1; i <= samples; ++i) {
      const double t = static_cast<double>(i) / (samples + 1);
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)) + offset;
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
      hits += pixels_near(x, y, 1, dark) > 0;
    }
    return hits;
  };
  const auto drawn = [&](const runway& r) { return on_line(r, 0) >= samples - 1; };
  const auto clear_beside = [&](const runway& r) { return on_line(r, -beside) + on_line(r, beside) <= 1; };
  wait_until([&] {
    return std::all_of(std::begin(runways), std::end(runways), [&](const runway& r) {
      return drawn(r) && clear_beside(r);
    });
  }, std::chrono::seconds(5));
  save_shot(display_, window_, "map_runways");
  for (const runway& r : runways) {
    EXPECT_TRUE(drawn(r)) << r.name << " not drawn along its centre line at " << ppm << " px/m";
    EXPECT_TRUE(clear_beside(r)) << r.name << " drawn " << beside << " px beside its centre line";
  }
  for (const int y : {vor_y, all_ils_y, our_ils_y, path_y}) show(y, true);
  std::printf("runway check took %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace

TEST_F(window_tour, every_window_of_the_menus_a_failed_engine_and_the_airport_window)
{
  watchdog guard("window tour", std::chrono::seconds(240));
  const auto started = std::chrono::steady_clock::now();
  start();
  ASSERT_NE(window_, 0u);
  const dialog_box whole{window_dx, window_dy};

  // Every window of the menus comes up drawn over the scene and closes
  // from its corner, while the engine runs up; the flight data recorder's
  // comes last, since it holds the flight in a paused replay.
  const menu_window windows[] = {
      {about_menu, 1, 0, {600, 400}, "instructions"},   {about_menu, 2, 0, {831, 636}, "logbook"},
      {aircraft_menu, 3, 0, whole, "weight"},           {aircraft_menu, 5, 0, whole, "situations"},
      {environment_menu, 2, 0, {550, 425}, "environment"}, {settings_menu, 5, 0, {530, 600}, "warnings"},
  };
  for (const menu_window& w : windows) {
    SCOPED_TRACE(w.shot);
    open_window(w);
    if (std::string(w.shot) == "logbook") {
      // The flight's entry is the logbook's first row: its date and the
      // aircraft's name are written there.
      const auto [x, y] = user().at(w.box, 20, 636 - 87);
      EXPECT_GT(text_pixels(x, y, 400, 12), 40) << "the logbook shows no entry for the flight";
    }
    close_window(w.box);
  }

  // Engine 1 failed in the failures window while it pulls at full throttle
  // against the brake.
  std::size_t seen = 0;
  float pulling = 0.0f;
  EXPECT_TRUE(wait_until([&] { return (pulling = next_note(seen).thrust) > 500.0f; }))
      << "the engine never pulled at full throttle: " << pulling << " N";
  open_window({aircraft_menu, 4, 0, whole, "failures"});
  // The Engines tab, clicked until its title is lit: a click in the
  // window's first frame is not taken.
  const auto engines_tab = [&] { return yellow_pixels(625, 30, 80, 16) > 10; };
  for (int attempt = 0; attempt < 3 && !engines_tab(); ++attempt) {
    click_at(whole, 650, 730);
    wait_until(engines_tab, std::chrono::seconds(10));
  }
  EXPECT_TRUE(engines_tab()) << "the Engines tab did not open";
  // Engine 1's "engine fail" list shows its mode in green while the engine
  // works, its pop-up list (white text) over it while open, and neither
  // once "inoperative", offered last, is chosen. A choice that lands in a
  // frame still opening the list is made again.
  const auto [mode_x, mode_y] = user().at(whole, 780, 668);
  const auto mode_pixels = [&, mode_x = mode_x, mode_y = mode_y](bool (*counts)(const rgb&)) {
    return count_pixels(mode_x, mode_y, 90, 10, counts);
  };
  const auto green = [](const rgb& c) { return c.g > 180 && c.r < 150 && c.b < 150; };
  const auto white = [](const rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const auto failed = [&] { return mode_pixels(green) < 5 && mode_pixels(white) < 5; };
  EXPECT_TRUE(wait_until([&] { return mode_pixels(green) > 20; })) << "engine 1 does not show as working";
  for (int attempt = 0; attempt < 3 && !failed(); ++attempt) {
    click_at(whole, 825, 663);
    wait_until([&] { return mode_pixels(white) >= 5; }, std::chrono::seconds(10));
    save_shot(display_, window_, "failure_modes");
    click_at(whole, 790, 593);  // "inoperative"
    wait_until(failed, std::chrono::seconds(10));
  }
  EXPECT_TRUE(failed()) << "the failures window did not take the engine's failure";
  save_shot(display_, window_, "engine_failed");
  close_window(whole);
  // The floating windows open and close from their menu items, at the
  // window's lower-left corner.
  const dialog_box floating[] = {{1024, 464}, {650, 554}, {330, 224}, {255, 300},
                                 {255, 350},  {300, 320}, {680, 380}, {1000, 205}};
  for (int k = 0; k < 8; ++k) {
    const dialog_box& b = floating[k];
    const std::string name = "floating" + std::to_string(k);
    SCOPED_TRACE(name);
    const std::vector<rgb> before = grid(display_, window_, 0, window_dy - b.h, b.w, b.h);
    choose(special_menu, 9 + k, 1);
    EXPECT_TRUE(wait_until([&] {
      return changed_part(before, grid(display_, window_, 0, window_dy - b.h, b.w, b.h)) > 0.5 &&
             has_close_box(0, window_dy - b.h);
    })) << "the floating window did not come up";
    save_shot(display_, window_, name.c_str());
    choose(special_menu, 9 + k, 1);
    EXPECT_TRUE(wait_until([&] {
      return changed_part(before, grid(display_, window_, 0, window_dy - b.h, b.w, b.h)) < 0.5;
    })) << "the floating window did not close";
  }

  // The engine stopped pulling while the floating windows were open.
  flight_note after;
  EXPECT_TRUE(wait_until([&] { return (after = next_note(seen)).thrust < 0.2f * pulling; }))
      << "the failed engine still pulls " << after.thrust << " N of " << pulling;

  // The airport window's filter, typed, finds KSEA and shows it with its
  // pavement; "Go To This Airport", clicked, puts the aircraft on its runway.
  constexpr dialog_box airport{631, 753};
  open_window({location_menu, 0, 0, airport, "airport"}, false);
  // The list of airports, whose rows the filter leaves one of.
  const auto [lx, ly] = user().at(airport, 15, 700);
  const auto list_text = [&, lx = lx, ly = ly] {
    return count_pixels(lx, ly, 290, 220, [](const rgb& c) { return c.r + c.g + c.b > 350 && c.b > c.r + 40; });
  };
  const int all_rows = list_text();
  user().type("ksea");
  {
    // The one row left, and the airport's name over its pavement in the
    // information frame.
    const auto [x, y] = user().at(airport, 341, 707);
    const auto [px, py] = user().at(airport, 341, 690);
    EXPECT_TRUE(wait_until([&, x = x, y = y, px = px, py = py] {
      const int rows = list_text();
      return rows > 0 && rows < all_rows / 4 && text_pixels(x, y, 200, 12) > 40 && yellow_pixels(px, py, 270, 260) > 300;
    })) << "the filter did not leave one airport with its pavement shown";
  }
  save_shot(display_, window_, "airport_ksea");
  click_at(airport, 247, 438);  // Go To This Airport
  flight_note there;
  const auto on_runway = [&] {
    there = next_note(seen);
    return there.agl < 5.0f && there.lat > 47.43 && there.lat < 47.47 && there.lon > -122.32 && there.lon < -122.30;
  };
  EXPECT_TRUE(wait_until(on_runway, std::chrono::seconds(90)))
      << "the aircraft is at " << there.lat << " " << there.lon << ", " << there.agl << " m up";
  save_shot(display_, window_, "at_ksea");

  // The map window, chosen from the menu, shows the aircraft at KSEA among
  // its runways and navaids; its buttons zoom and pan the picture, and the
  // aircraft dragged 10 km east flies on from there.
  map_window_part(seen);

  const menu_window recorder{special_menu, 0, 0, whole, "recorder"};
  open_window(recorder);
  close_window(recorder.box);

  EXPECT_EQ(close(), 0);
  EXPECT_NE(read_file(install_dir + "Log.txt").find("Clean exit from threads."), std::string::npos);
  std::printf("window tour took %.0f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}
