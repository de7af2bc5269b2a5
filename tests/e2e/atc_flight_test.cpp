// One start of the simulator at the default airport with ATC and traffic:
// the pilot hears the ATIS, files a plan in the flight-plan window, asks
// the ATC menu for the clearance and reads it back. The
// radio is recorded with every other sound turned down, the radio text
// window is read from the frames, and the traffic's positions and the
// commands ATC gives it are noted.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/installed_plugin.h"
#include "e2e/log_watch.h"
#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "sound/mix_recording.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

constexpr int window_dx = 1024, window_dy = 768;
// The computer flies slots 1 and 2: a departure at a gate and an arrival.
constexpr int traffic_slots = 2;

// COM 1 on clearance delivery; COM 2 on the ATIS with its audio on until
// the ATIS has been read. ATC prints the commands it gives the traffic.
constexpr const char* kScript =
    "DREF sim/private/controls/clouds/kill_3d 1\n"
    "DREF sim/private/controls/atc/debug/acfCmds 1\n"
    "DREF sim/cockpit/radios/com1_freq_hz 12800\n"
    "DREF sim/cockpit/radios/com2_freq_hz 11845\n"
    "DREF sim/cockpit/radios/com2_stdby_freq_hz 13500\n"
    "DREF sim/cockpit2/radios/actuators/audio_selection_com2 1\n"
    "TIMER_STOP ready\n"
    "WAIT 60\n"
    "DREF sim/cockpit2/radios/actuators/audio_selection_com2 0\n"
    "TIMER_STOP atis_off\n"
    "WAIT 900\n";

// A start at a gate of the default airport, with the plain scenery and no
// 3-D clouds (the script), which keep the frames coming in the software
// renderer. Every sound but the radio's is turned down, so the recording
// holds the radio alone; seven volume groups, the com radio the sixth.
std::vector<std::string> options()
{
  std::vector<std::string> o = {"--num_workers=2", "--pref:_num_acf=" + std::to_string(traffic_slots + 1),
                                "--pref:_start_onramp=1"};
  for (const std::string& p : plain_scenery_options()) o.push_back(p);
  for (int g = 0; g < 7; ++g) o.push_back("--pref:_volume_rat" + std::to_string(g) + "=" + (g == 5 ? "1" : "0"));
  return o;
}

// The pilot's ATC menu: entries 10 points apart from the top, in a
// 1024 x 768 window; the point to put the pointer on entry `row`.
int menu_row_y(int row) { return 32 + 10 * row; }
constexpr int menu_x = 60;

// The radio text window: a box across the top of the window, 50 to 125
// pixels down, its newest line lowest. A controller speaking to the user
// is red, the user yellow (the traffic's lines are green).
struct radio_text {
  int controller = 0, user = 0;
};
radio_text read_radio_text(Display* d, Window w)
{
  radio_text t;
  for (const rgb& p : pixels(d, w, 15, 55, window_dx - 40, 68)) {
    if (p.r > 200 && p.g < 110 && p.b < 110) ++t.controller;
    if (p.r > 200 && p.g > 200 && p.b < 120) ++t.user;
  }
  return t;
}

// How many entries the open menu lists: rows of its text, 10 pixels apart
// from 25 pixels down.
int menu_rows(Display* d, Window w)
{
  int rows = 0;
  for (int r = 0; r < 10; ++r) {
    int n = 0;
    for (const rgb& p : pixels(d, w, 5, 25 + 10 * r, 150, 9)) n += p.r > 180 && p.g > 150 && p.b < 140 ? 1 : 0;
    if (n < 10) break;
    ++rows;
  }
  return rows;
}

// The menu's grey plate covers the window from 3 pixels in and from 22 to
// 329 pixels down, far below the one-line boxes of spoken and radio text:
// while it is up, the sky just inside its left edge is darker than just
// outside.
int column_brightness(Display* d, Window w, int x)
{
  long sum = 0;
  const std::vector<rgb> column = pixels(d, w, x, 150, 2, 170);
  for (const rgb& p : column) sum += p.r + p.g + p.b;
  return column.empty() ? 0 : static_cast<int>(sum / static_cast<long>(column.size()));
}
bool menu_shown(Display* d, Window w) { return column_brightness(d, w, 6) * 5 < column_brightness(d, w, 0) * 4; }

// Text of the spoken-text or radio box across the top of the window.
bool top_box_has_text(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, 5, 25, 1000, 100)) n += (p.r > 180 && p.g > 150 && p.b < 140) || (p.g > 180 && p.r < 90) ? 1 : 0;
  return n > 20;
}

// Letters and blanks typed into the focused text field, a frame or more
// apart.
void type_text(const pointer_driver& p, const std::string& text)
{
  for (char c : text) {
    if (c == ' ') {
      p.key(XK_space);
    } else if (std::isupper(static_cast<unsigned char>(c))) {
      Display* d = p.display();
      const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
      XTestFakeKeyEvent(d, shift, True, CurrentTime);
      p.type(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
      XTestFakeKeyEvent(d, shift, False, CurrentTime);
      XSync(d, False);
    } else {
      p.type(std::string(1, c));
    }
    p.settle();
  }
}

class atc_run {
 public:
  atc_run(Display* d, Window w, const log_watch& log, const std::string& said)
      : d_(d), w_(w), pointer_(d, w, window_dx, window_dy), log_(log), said_(said)
  {
  }
  const pointer_driver& pointer() const { return pointer_; }
  std::string said() const { return read_file(said_); }

  // Opens the ATC menu; how many entries it lists, 0 when it did not open.
  int open_menu()
  {
    pointer_.move(menu_x, 200);
    pointer_.key(XK_Return);
    if (!wait_until([&] { return menu_shown(d_, w_) && menu_rows(d_, w_) > 0; }, std::chrono::seconds(30))) {
      save_shot(d_, w_, "atc_no_menu");
      return 0;
    }
    save_shot(d_, w_, ("atc_menu_" + std::to_string(shots_++)).c_str());
    return menu_rows(d_, w_);
  }
  // Picks an entry of the open menu; a row past the entries closes it.
  bool choose(int row)
  {
    pointer_.click(menu_x, menu_row_y(row));
    return wait_until([&] { return !menu_shown(d_, w_); }, std::chrono::seconds(30));
  }
  bool pick(int row) { return open_menu() > row && choose(row); }

  // Sends a request until the controller answers the user: a request on a
  // busy frequency is refused and stays in the menu, one taken leaves it.
  // `row_of` gives the request's entry in a menu of so many entries, -1
  // when that menu does not offer it.
  template <class Row>
  bool request(Row row_of, const char* shot)
  {
    for (int tries = 0; tries < 8; ++tries) {
      const radio_text before = text();
      const int row = row_of(open_menu());
      choose(row >= 0 ? row : 8);
      if (heard(before, true, shot, 12)) return true;
    }
    return false;
  }
  // Reads back the controller's last words, the first entry once offered,
  // until the user is heard.
  bool read_back(const char* shot)
  {
    for (int tries = 0; tries < 6; ++tries) {
      const radio_text before = text();
      if (!pick(0)) return false;
      if (heard(before, false, shot, 10)) return true;
    }
    return false;
  }

  // Waits for a new line in the radio text window in the speaker's colour:
  // more text of that colour than `before` had.
  bool heard(const radio_text& before, bool from_controller, const char* shot, int seconds)
  {
    const bool ok = wait_until(
        [&] {
          const radio_text now = read_radio_text(d_, w_);
          return from_controller ? now.controller > before.controller + 30 : now.user > before.user + 30;
        },
        std::chrono::seconds(seconds));
    if (ok) save_shot(d_, w_, shot);
    return ok;
  }
  radio_text text() const { return read_radio_text(d_, w_); }

 private:
  Display* d_;
  Window w_;
  pointer_driver pointer_;
  const log_watch& log_;
  std::string said_;
  int shots_ = 0;
};

// The flight-plan window's fields, in window pixels.
void file_plan(const pointer_driver& p, Display* d, Window w)
{
  p.click(336, 165);  // IFR
  p.settle();
  p.click(352, 235);
  p.settle();
  type_text(p, "ksea");
  // The first click ends the departure's entry, the second starts this one.
  p.click(652, 235);
  p.settle();
  p.click(652, 235);
  p.settle();
  type_text(p, "kpae");
  for (int i = 0; i < 5; ++i) {  // the thousands digit of the altitude, up to 5,000 ft
    p.click(503, 221);
    p.settle();
  }
  p.click(550, 275);
  p.settle();
  type_text(p, "SEA PAE");
  p.settle();
  save_shot(d, w, "atc_plan_filled");
  p.click(536, 318);
  p.settle();
}

// The traffic plug-in's lines: slot, latitude, longitude, elevation.
struct traffic_note {
  int frame, slot;
  double lat, lon, el, own_el;
};
std::vector<traffic_note> traffic_notes(const std::string& notes)
{
  std::vector<traffic_note> out;
  std::istringstream in(notes);
  for (std::string line; std::getline(in, line);) {
    traffic_note n{};
    if (std::sscanf(line.c_str(), "traffic frame %d slot %d at %lf %lf el %lf own el %lf", &n.frame, &n.slot, &n.lat,
                    &n.lon, &n.el, &n.own_el) == 6)
      out.push_back(n);
  }
  return out;
}

}  // namespace

TEST(atc_flight, the_pilot_talks_to_atc_at_the_default_airport)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("ATC flight", std::chrono::seconds(295));
  const temp_dir dir;
  const installed_plugin plugin;
  mix_recording rec;
  const saved_sim_prefs prefs;
  const noon_start noon;
  std::filesystem::remove(install_dir + "Log.txt");
  const std::string script = dir.write("atc.txt", kScript).string();
  const std::string said = dir.path().string() + "/said.txt";
  const log_watch log(install_dir + "Log.txt");
  const std::set<Window> before = top_level_windows(display);
  std::vector<std::string> args = options();
  args.push_back("--qa_script=" + script);
  running_program zarvex("Zarvex", args, said);
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";
  atc_run run(display, window, log, said);
  const pointer_driver& pointer = run.pointer();
  ASSERT_TRUE(wait_until([&] { return log.seen_at("TIMER: ready") >= 0.0; }, std::chrono::seconds(150)));

  // When each step ended, for the timings.
  const auto step = [&](const char* what) { std::fprintf(stderr, "%s at %.1f s\n", what, log.now()); };
  step("ready");
  // The ATIS of the default airport, on COM 2.
  EXPECT_TRUE(wait_until([&] { return run.said().find(" information ") != std::string::npos; }, std::chrono::seconds(90)))
      << run.said();
  save_shot(display, window, "atc_atis");
  // The report: the airport, the weather (temperature, wind, altimeter)
  // and the runway in use.
  {
    const std::string atis = run.said();
    for (const char* part : {"Seattle-Tacoma Intl information ", " hundred zulu weather.", "Temperature ", "Wind ",
                             ", altimeter ", ". Arriving and departing runway "})
      EXPECT_NE(atis.find(part), std::string::npos) << part << " not in " << atis;
  }
  EXPECT_TRUE(wait_until([&] { return log.seen_at("TIMER: atis_off") >= 0.0; }, std::chrono::seconds(60)));
  EXPECT_TRUE(wait_until([&] { return !top_box_has_text(display, window); }, std::chrono::seconds(60)));

  // The plan, then the clearance from delivery and its readback. Filed,
  // the menu lists the plan, the clearance request and the sub-menu.
  ASSERT_TRUE(run.pick(0)) << "no ATC menu";
  save_shot(display, window, "atc_plan");
  file_plan(pointer, display, window);
  step("filed");
  EXPECT_TRUE(run.request([](int rows) { return rows == 3 ? 1 : -1; }, "atc_clearance")) << "no clearance";
  EXPECT_TRUE(run.read_back("atc_clearance_readback")) << "no readback";
  step("cleared");

  std::printf("said:\n%s\n", run.said().c_str());
  for (const char* l : {"Loading airplane number 1", "Loading airplane number 3", "TIMER: ready"})
    std::printf("%s at %.1f s; next line at %.1f\n", l, log.seen_at(l), log.line_after(l).second);

  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
  // The traffic: drawn slots on the ground at the airport and in the air,
  // and moving.
  const std::vector<traffic_note> traffic = traffic_notes(read_file(plugin_notes));
  ASSERT_FALSE(traffic.empty()) << "no traffic noted";
  std::map<int, std::pair<traffic_note, traffic_note>> seen;  // first and last note per slot
  bool on_ground = false, in_air = false;
  for (const traffic_note& n : traffic) {
    if (n.slot > traffic_slots) continue;  // empty slots
    auto [it, fresh] = seen.try_emplace(n.slot, n, n);
    if (!fresh) it->second.second = n;
    on_ground = on_ground || std::fabs(n.el - n.own_el) < 30.0;
    in_air = in_air || n.el - n.own_el > 150.0;
  }
  EXPECT_TRUE(on_ground) << "no traffic on the airport's ground";
  EXPECT_TRUE(in_air) << "no traffic in the air";
  double moved_m = 0.0;
  for (const auto& [slot, notes] : seen) {
    const double dn = (notes.second.lat - notes.first.lat) * 111120.0;
    const double de = (notes.second.lon - notes.first.lon) * 111120.0 * std::cos(notes.first.lat * M_PI / 180.0);
    moved_m = std::max(moved_m, std::hypot(dn, de));
    std::printf("traffic slot %d: %.5f %.5f el %.0f to %.5f %.5f el %.0f (user at el %.0f)\n", slot, notes.first.lat,
                notes.first.lon, notes.first.el, notes.second.lat, notes.second.lon, notes.second.el, notes.first.own_el);
  }
  EXPECT_GT(moved_m, 50.0) << "no traffic moved";

  // Heard: transmissions as bursts of sound (every other sound is turned
  // down). A controller's has the radio's noise under it, so its level
  // never drops to silence between the words: a stretch of a second and a
  // half or more that never falls quiet. The pilot's readback may follow a
  // clearance closely enough to join its burst, so the noise is looked for
  // in stretches, not in whole bursts.
  const std::vector<float> mix = rec.samples();
  constexpr std::size_t block = mix_rate / 20;
  std::vector<float> levels;
  for (std::size_t b = 0; (b + 1) * block <= mix.size(); ++b)
    levels.push_back(mix_rms(std::vector<float>(mix.begin() + static_cast<long>(b * block),
                                                mix.begin() + static_cast<long>((b + 1) * block))));
  std::vector<std::pair<std::size_t, std::size_t>> bursts;  // first and last block
  for (std::size_t b = 0; b < levels.size(); ++b) {
    if (levels[b] < 0.004f) continue;
    if (!bursts.empty() && bursts.back().second + 4 >= b)
      bursts.back().second = b;
    else
      bursts.emplace_back(b, b);
  }
  std::size_t long_bursts = 0, with_noise = 0;
  for (const auto& [first, last] : bursts)
    if (last - first >= 20) ++long_bursts;  // a second or more: speech, not a click
  std::size_t unbroken = 0;
  for (float level : levels) {
    unbroken = level > 0.002f ? unbroken + 1 : 0;
    if (unbroken == 30) ++with_noise;
  }
  std::printf("heard %zu transmissions of a second or more, %zu stretches over noise\n", long_bursts, with_noise);
  EXPECT_GE(long_bursts, 2u) << "the clearance and its readback";
  EXPECT_GE(with_noise, 2u) << "no controller heard over radio noise";
}
