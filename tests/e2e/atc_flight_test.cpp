// One start of the simulator at the default airport with ATC and traffic:
// the pilot hears the ATIS, files a plan in the flight-plan window, asks
// the ATC menu for the clearance and reads it back. The
// radio is recorded with every other sound turned down, and the
// clearance's and readback's words are found in it in their order; the
// radio text window is read from the frames, for its lines and how long
// they stay; the traffic's positions and the commands ATC gives it are
// noted, and a departure is seen taxiing along the route ground gave it.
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

#include "atc/atc_controller.h"
#include "atc/atc_test_aircraft.h"
#include "e2e/atc_pilot.h"
#include "e2e/atc_start.h"
#include "e2e/installed_plugin.h"
#include "e2e/log_watch.h"
#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "e2e/radio_words.h"
#include "e2e/taxi_paths.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_text_measure.h"
#include "sound/mix_recording.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

using atc_pilot::menu_rows;
using atc_pilot::menu_shown;
using atc_pilot::type_text;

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
// pixels down, its newest line lowest, its text from 15 pixels in. A
// controller speaking to the user is red, the user yellow (the traffic's
// lines are green); how far right a colour's text reaches tells its line.
struct radio_text {
  int controller = 0, user = 0;
  int controller_right = 0, user_right = 0;
};
radio_text read_radio_text(Display* d, Window w)
{
  constexpr int left = 15, width = window_dx - 40;
  radio_text t;
  const std::vector<rgb> box = pixels(d, w, left, 55, width, 68);
  for (std::size_t i = 0; i < box.size(); ++i) {
    const rgb& p = box[i];
    const int x = left + static_cast<int>(i % width);
    if (p.r > 200 && p.g < 110 && p.b < 110) ++t.controller, t.controller_right = std::max(t.controller_right, x);
    if (p.r > 200 && p.g > 200 && p.b < 120) ++t.user, t.user_right = std::max(t.user_right, x);
  }
  return t;
}

// Text of the spoken-text or radio box across the top of the window.
bool top_box_has_text(Display* d, Window w)
{
  int n = 0;
  for (const rgb& p : pixels(d, w, 5, 25, 1000, 100)) n += (p.r > 180 && p.g > 150 && p.b < 140) || (p.g > 180 && p.r < 90) ? 1 : 0;
  return n > 20;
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
    if (ok) {
      heard_at_ = log_.now();
      const radio_text now = read_radio_text(d_, w_);
      heard_right_ = from_controller ? now.controller_right : now.user_right;
      save_shot(d_, w_, shot);
    }
    return ok;
  }
  radio_text text() const { return read_radio_text(d_, w_); }
  // When the last line waited for was first seen, in seconds of the log's
  // clock.
  double heard_at() const { return heard_at_; }
  // How far right, in pixels, text of the speaker's colour then reached.
  int heard_right() const { return heard_right_; }

 private:
  Display* d_;
  Window w_;
  pointer_driver pointer_;
  const log_watch& log_;
  std::string said_;
  int shots_ = 0;
  double heard_at_ = -1.0;
  int heard_right_ = 0;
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

// The traffic plug-in's lines: slot, latitude, longitude, elevation, the
// user's elevation and the simulated time.
struct traffic_note {
  int frame, slot;
  double lat, lon, el, own_el, time;
};
std::vector<traffic_note> traffic_notes(const std::string& notes)
{
  std::vector<traffic_note> out;
  std::istringstream in(notes);
  for (std::string line; std::getline(in, line);) {
    traffic_note n{};
    if (std::sscanf(line.c_str(), "traffic frame %d slot %d at %lf %lf el %lf own el %lf time %lf", &n.frame, &n.slot,
                    &n.lat, &n.lon, &n.el, &n.own_el, &n.time) == 7)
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
  mix_recording rec;
  atc_start zarvex(display, kScript, options());
  const Window window = zarvex.window;
  const log_watch& log = zarvex.log;
  ASSERT_NE(window, 0u) << "no window came up";
  atc_run run(display, window, log, zarvex.said);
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
  const double clearance_shown = run.heard_at();
  const int clearance_right = run.heard_right();
  EXPECT_TRUE(run.read_back("atc_clearance_readback")) << "no readback";
  const double readback_shown = run.heard_at();
  const int readback_right = run.heard_right();
  step("cleared");
  // The radio text stays up after its newest line, the readback, for that
  // line's display time, then goes.
  double text_gone = -1.0;
  EXPECT_TRUE(wait_until(
      [&] {
        if (top_box_has_text(display, window)) return false;
        text_gone = log.now();
        return true;
      },
      std::chrono::seconds(40)))
      << "the radio text stays up";
  step("radio text gone");

  for (const char* l : {"Loading airplane number 1", "Loading airplane number 3", "TIMER: ready"})
    std::printf("%s at %.1f s; next line at %.1f\n", l, log.seen_at(l), log.line_after(l).second);

  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
  // What the program printed, the commands ATC gave among it, is whole only
  // once it has ended.
  step("closed");
  const std::string said_text = run.said();
  std::printf("said:\n%s\n", said_text.c_str());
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
    // In the air: a speed over the ground along its path that the install's
    // types fly, from a light single climbing (about 70 kt) to an airliner.
    double path_m = 0.0, dt = 0.0;
    const traffic_note* before = nullptr;
    for (const traffic_note& n : traffic) {
      if (n.slot != slot || n.el - n.own_el < 150.0) continue;
      if (before != nullptr) path_m += metres_between({before->lat, before->lon}, {n.lat, n.lon}), dt += n.time - before->time;
      before = &n;
    }
    if (dt > 5.0) {
      const double kt = path_m / dt * 1.9438444;
      std::printf("traffic slot %d flew %.0f kt over %.0f s\n", slot, kt, dt);
      EXPECT_GT(kt, 55.0) << "slot " << slot;
      EXPECT_LT(kt, 350.0) << "slot " << slot;
    }
    std::printf("traffic slot %d: %.5f %.5f el %.0f to %.5f %.5f el %.0f (user at el %.0f)\n", slot, notes.first.lat,
                notes.first.lon, notes.first.el, notes.second.lat, notes.second.lon, notes.second.el, notes.first.own_el);
  }
  EXPECT_GT(moved_m, 50.0) << "no traffic moved";

  // Traffic taxiing: on the ground above walking pace, along the points
  // ground gave it (printed as ATC's commands), which lie on the airport's
  // taxi network.
  const auto network = taxi_network(
      read_file(install_dir + "Resources/default scenery/default apt dat/Earth nav data/apt.dat"), "KSEA");
  ASSERT_FALSE(network.empty()) << "no taxi network for KSEA";
  bool taxied = false;
  for (int slot = 1; slot <= traffic_slots; ++slot) {
    std::vector<lat_lon> route;
    std::istringstream lines(said_text);
    for (std::string line; std::getline(lines, line);) {
      lat_lon p;
      if (std::sscanf(line.c_str(), ("p" + std::to_string(slot) + ": Taxi to (%lf,%lf)").c_str(), &p.lat, &p.lon) == 2)
        route.push_back(p);
    }
    if (route.empty()) continue;
    for (const lat_lon& p : route) EXPECT_LT(metres_to_network(p, network), 5.0) << "taxi point off the network";
    std::vector<traffic_note> ground;
    for (const traffic_note& n : traffic)
      if (n.slot == slot && std::fabs(n.el - n.own_el) < 30.0) ground.push_back(n);
    if (ground.empty()) continue;
    // Where it stood when the route was given: the first note.
    route.insert(route.begin(), lat_lon{ground.front().lat, ground.front().lon});
    int moving = 0;
    double path_m = 0.0, top_ms = 0.0, off_route_m = 0.0;
    for (std::size_t i = 1; i < ground.size(); ++i) {
      const traffic_note &a = ground[i - 1], &b = ground[i];
      const double m = metres_between({a.lat, a.lon}, {b.lat, b.lon}), dt = b.time - a.time;
      if (dt <= 0.0 || m / dt < 1.5) continue;  // a walk
      ++moving;
      path_m += m;
      top_ms = std::max(top_ms, m / dt);
      off_route_m = std::max(off_route_m, metres_to_chain({b.lat, b.lon}, route));
    }
    std::printf("traffic slot %d taxied %d notes, %.0f m, up to %.1f kt, at most %.1f m off its route of %zu points\n",
                slot, moving, path_m, top_ms * 1.9438444, off_route_m, route.size() - 1);
    // Simulated time passes at most 0.05 s a frame, and frames come a few a
    // second here: a slow machine sees a few tens of metres of taxiing.
    if (moving < 3 || path_m < 30.0) continue;
    taxied = true;
    EXPECT_LT(top_ms * 1.9438444, 40.0) << "faster than a taxi";
    // Within a taxiway's width of the centre-line chain: turns cut corners.
    EXPECT_LT(off_route_m, 25.0) << "off its taxi route";
  }
  EXPECT_TRUE(taxied) << "no traffic seen taxiing";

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

  // The clearance's words, in the voice that spoke it, each heard where the
  // word before it ended: the player queued them back to back in the
  // text's order. The callsign and the code come from ATC's printed
  // commands ("N744ZV: Squawk 4702").
  std::string callsign;
  int code = -1;
  {
    std::istringstream lines(said_text);
    for (std::string line; std::getline(lines, line);) {
      char name[64] = {};
      int c = 0;
      if (std::sscanf(line.c_str(), "%63[^:]: Squawk %d", name, &c) == 2 && !(name[0] == 'p' && std::isdigit(name[1])))
        callsign = name, code = c;
    }
  }
  ASSERT_GE(code, 0) << "no code given to the user";
  const std::string voices = install_dir + "Resources/default scenery/default apt dat/atc/voices/";
  std::vector<long> onsets;
  for (const auto& burst : bursts) onsets.push_back(static_cast<long>(burst.first * block));
  // Either controller voice may be delivery's, either pilot voice the
  // user's: the one heard at the start of a burst.
  test_aircraft user;
  user.callsign = callsign;
  spoken_txon clearance, readback;
  heard_word clearance_start{"", -1, -1.0}, readback_start{"", -1, -1.0};
  const auto clearance_from = [&](ATCController& delivery) {
    ATCTxon clr(&delivery, &user);
    clr.ClearedIFR("KPAE", "SEA PAE", 5000);
    clr.Squawk(static_cast<std::uint16_t>(code));
    return clr;
  };
  for (const char* voice : {"controller_1", "controller_2"}) {
    ATCController delivery{0};
    ASSERT_TRUE(load_voice(voices + voice + "/voice.txt", delivery.Voice()));
    const spoken_txon t = compose(clearance_from(delivery));
    const heard_word h = find_start(mix, t, onsets);
    if (h.match > clearance_start.match) clearance_start = h, clearance = t;
  }
  for (const char* pilot : {"pilot_1", "pilot_2"}) {
    ATCController delivery{0};
    ASSERT_TRUE(load_voice(voices + pilot + "/voice.txt", user.voice));
    const spoken_txon r = compose(clearance_from(delivery).MakeAcfResponse(&user));
    const heard_word h = find_start(mix, r, onsets);
    if (h.match > readback_start.match) readback_start = h, readback = r;
  }
  step("transmissions found");
  std::printf("clearance \"%s\" in %s\n", clearance.text.c_str(), clearance.voice_dir.c_str());
  std::printf("readback \"%s\" in %s\n", readback.text.c_str(), readback.voice_dir.c_str());
  ASSERT_GT(clearance_start.match, 0.5) << "the clearance's first word is not heard";
  ASSERT_GT(readback_start.match, 0.5) << "the readback's first word is not heard";
  for (const auto& [t, start] : {std::pair{&clearance, clearance_start}, std::pair{&readback, readback_start}}) {
    const std::vector<heard_word> words = follow_words(mix, *t, start.at, mix_rate / 20, mix_rate / 50);
    ASSERT_EQ(words.size(), t->files.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      std::printf("heard %-22s at %8.3f s, match %.2f\n", words[i].file.c_str(),
                  static_cast<double>(words[i].at) / mix_rate, words[i].match);
      EXPECT_GT(words[i].match, 0.5) << words[i].file << " not heard where it follows the word before";
    }
    if (t != &clearance) continue;
    // The controller's radio noise under the whole of it.
    const long end = words.back().at + static_cast<long>(mix_wave_file(t->voice_dir + words.back().file).size());
    const std::vector<float> under = background_under(mix_wave_file(t->voice_dir + t->background), end - words[0].at);
    ASSERT_FALSE(under.empty()) << t->background;
    const double noise = mix_match(mix, words[0].at, under);
    std::printf("radio noise %s under the clearance: match %.2f\n", t->background.c_str(), noise);
    EXPECT_GT(noise, 0.1) << "no radio noise under the clearance";
  }

  step("words followed");
  // The two lines came up in the text window as they were heard.
  const double heard_gap = static_cast<double>(readback_start.at - clearance_start.at) / mix_rate;
  const double shown_gap = readback_shown - clearance_shown;
  std::printf("readback heard %.2f s after the clearance, shown %.2f s after it\n", heard_gap, shown_gap);
  EXPECT_NEAR(heard_gap, shown_gap, 1.5);
  // The lines shown are these words: each reaches as far as its text is
  // wide in the window's font, from 15 pixels in.
  tt_names[tt_sans] = install_dir + "Resources/fonts/DejaVuSans.ttf";
  for (const auto& [t, right] : {std::pair{&clearance, clearance_right}, std::pair{&readback, readback_right}}) {
    const double wide = OGL_measure_string(t->text);
    std::printf("\"%s\" shown %d pixels wide, %.0f in the font\n", t->text.c_str(), right - 15, wide);
    EXPECT_NEAR(right - 15, wide, 4.0) << t->text;
  }
  // Shown for 6 s and 1/8 s per character after the newest line.
  const double shown_for = 6.0 + 0.125 * static_cast<double>(readback.text.size());
  std::printf("readback \"%s\": gone %.2f s after it came, its display time %.2f s\n", readback.text.c_str(),
              text_gone - readback_shown, shown_for);
  EXPECT_GT(text_gone - readback_shown, shown_for - 1.0);
  EXPECT_LT(text_gone - readback_shown, shown_for + 2.0);
}
