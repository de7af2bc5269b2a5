// One start of the simulator at a gate of the default airport, flown under
// ATC from the gate round the airport and back to it: departure, approach's
// vectors to the ILS of the runway it left from, tower's landing clearance,
// the landing and the taxi-in. The pilot asks through the ATC menu and
// tunes each frequency he is handed to; the test plug-in moves the aircraft
// along the way ATC gives (taxiing, the take-off, the climb-out, each
// vector, the final and the roll-out), so the controllers see it get there
// as in flight. Each clearance must come in
// order: a new line of the controller's colour in the radio text window,
// and the aircraft's command printed by ATC on the program's output.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/atc_pilot.h"
#include "e2e/atc_start.h"
#include "e2e/installed_plugin.h"
#include "e2e/log_watch.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/default_arrival_stops.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

using atc_pilot::speaker;

// COM 1 on clearance delivery; no readback nag while the test is busy
// elsewhere.
constexpr const char* kScript =
    "DREF sim/private/controls/clouds/kill_3d 1\n"
    "DREF sim/private/controls/atc/debug/acfCmds 1\n"
    "DREF sim/private/controls/atc/txon/nag_timer_sec 600\n"
    "DREF sim/cockpit/radios/com1_freq_hz 12800\n"
    "TIMER_STOP ready\n"
    "WAIT 900\n";

// The field's weather: the report the real-weather mode reads from the
// install folder (nothing is fetched), two miles in mist, so the arrival is
// an instrument approach; calm, so the flow keeps runway 34R.
constexpr const char* kMetar = "2026/12/20 12:00\nKSEA 201200Z 00000KT 2SM BR 10/09 A2992\n";

// The report in place while a run lasts.
class field_report {
 public:
  field_report() { std::ofstream(path_, std::ios::trunc) << kMetar; }
  ~field_report() { std::filesystem::remove(path_); }
  field_report(const field_report&) = delete;
  field_report& operator=(const field_report&) = delete;

 private:
  std::string path_ = install_dir + "METAR.rwx";
};

std::vector<std::string> options()
{
  std::vector<std::string> o = {"--num_workers=2", "--pref:_num_acf=1", "--pref:_start_onramp=1",
                                "--pref:_wxr_init_type=3", "--pref:_rwx_download_selected=0"};
  for (const std::string& p : plain_scenery_options()) o.push_back(p);
  return o;
}

// The default airport's taxi network as its airport file draws it: the
// way from the gates over taxiway A and C to the hold-short line of 34R,
// onto the runway and down it to the threshold of 34R; and the far end.
// At each point the aircraft faces the next leg, so its nose is past the
// point when the controllers look; at the threshold it still faces down
// the runway, and turns round for the take-off once it is cleared onto it.
struct where {
  double lat, lon, heading;
};
constexpr where taxi_to_hold[] = {{47.44310, -122.304497, 180}, {47.44000, -122.30450, 270}, {47.44000, -122.30700, 270}};
constexpr where line_up[] = {{47.44000, -122.30800, 180}, {47.431464, -122.308055, 180}};
constexpr where runway_16l{47.463794, -122.307765, 344};
// The field's elevation, over which the last stops' heights are given.
constexpr double field_ele_m = 132.0;

// The plug-in's notes and orders.
class plugin_link {
 public:
  void order(const std::string& line) const
  {
    std::ofstream(plugin_orders, std::ios::app) << line << "\n";
  }
  // A note written every 10 frames.
  int where_notes() const { return count_of("where "); }
  // Waits until the plug-in has run the orders given so far and `notes`
  // more positions have been noted after it, `notes` seconds of simulated
  // time apart at least: the controllers' tasks run by simulated time, so
  // at a fast frame rate a count of frames alone moves the aircraft on
  // before they have looked, and they find it off its taxi route.
  bool settle(int notes = 2) const
  {
    const int given = static_cast<int>(count_lines(read_file(plugin_orders)));
    if (!wait_until([&] { return count_of("order ran: ") >= given; }, std::chrono::seconds(20))) return false;
    const int from = where_notes();
    const double since = sim_time();
    return wait_until([&] { return where_notes() >= from + notes && sim_time() >= since + notes; },
                      std::chrono::seconds(30));
  }
  // The simulated time of the last position noted, or -1.
  double sim_time() const
  {
    std::istringstream in(read_file(plugin_notes));
    double t = -1.0;
    for (std::string line; std::getline(in, line);) {
      double s = 0.0;
      if (std::sscanf(line.c_str(), "where %*f %*f agl %*f ias %*f time %lf", &s) == 1) t = s;
    }
    return t;
  }

  // The last COM 1 frequency and standby noted, or -1.
  std::pair<int, int> com1() const
  {
    std::istringstream in(read_file(plugin_notes));
    std::pair<int, int> last{-1, -1};
    for (std::string line; std::getline(in, line);) {
      int a = 0, b = 0;
      if (std::sscanf(line.c_str(), "radios com1 %d stdby %d", &a, &b) == 2) last = {a, b};
    }
    return last;
  }
  // The height above the ground last noted, or -1.
  double agl() const
  {
    std::istringstream in(read_file(plugin_notes));
    double h = -1.0;
    for (std::string line; std::getline(in, line);) {
      double a = 0.0;
      if (std::sscanf(line.c_str(), "where %*f %*f agl %lf", &a) == 1) h = a;
    }
    return h;
  }
  // The last position noted.
  bool position(double& lat, double& lon) const
  {
    std::istringstream in(read_file(plugin_notes));
    bool found = false;
    for (std::string line; std::getline(in, line);)
      found = std::sscanf(line.c_str(), "where %lf %lf", &lat, &lon) == 2 || found;
    return found;
  }

 private:
  static std::size_t count_lines(const std::string& text)
  {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
  }
  int count_of(const std::string& head) const
  {
    std::istringstream in(read_file(plugin_notes));
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind(head, 0) == 0;
    return n;
  }
};

// What ATC printed of its commands to the aircraft, read in order.
class console {
 public:
  explicit console(std::string path) : path_(std::move(path)) {}
  // Waits for `text` after the last line found.
  bool expect(const std::string& text, int seconds = 20)
  {
    std::size_t at = std::string::npos;
    const bool ok = wait_until(
        [&] {
          at = read_file(path_).find(text, cursor_);
          return at != std::string::npos;
        },
        std::chrono::seconds(seconds));
    if (ok) cursor_ = at + text.size();
    return ok;
  }
  std::string text() const { return read_file(path_); }
  // Whether `text` is printed after the last line found, without moving on.
  bool seen(const std::string& text) const { return read_file(path_).find(text, cursor_) != std::string::npos; }

 private:
  std::string path_;
  std::size_t cursor_ = 0;
};

// Rows of the menu's entries by how many it lists now: "Request Taxi"
// sits just above "sub menu"; "Checkin with controller" just above "File
// Flight Plan", under "Readback Transmission" when that is offered too.
int taxi_row(int rows) { return rows >= 3 ? rows - 2 : -1; }
int checkin_row(int rows) { return rows == 3 ? 0 : rows == 4 ? 1 : -1; }

}  // namespace

TEST(atc_gate_to_landing, the_controllers_take_the_pilot_from_the_gate_round_the_airport_to_a_landing_and_the_gate)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("ATC gate to landing", std::chrono::seconds(295));
  const field_report report;
  atc_start zarvex(display, kScript, options());
  const Window window = zarvex.window;
  const log_watch& log = zarvex.log;
  const std::string& said = zarvex.said;
  ASSERT_NE(window, 0u) << "no window came up";
  atc_pilot::pilot pilot(display, window);
  const plugin_link plane;
  console out(said);
  // What ATC printed, shown with a failure.
  struct print_on_failure {
    const console& c;
    ~print_on_failure()
    {
      if (testing::Test::HasFailure()) std::printf("said:\n%s\n", c.text().c_str());
    }
  } print_said{out};
  ASSERT_TRUE(wait_until([&] { return log.seen_at("TIMER: ready") >= 0.0; }, std::chrono::seconds(150)));
  const auto step = [&](const char* what) {
    std::fprintf(stderr, "%s at %.1f s, simulated %.1f s\n", what, log.now(), plane.sim_time());
  };
  step("ready");
  // The pilot's view without the panel, once the plug-in has looked round
  // and back at its 30th frame, and the ground's patches left undrawn: a
  // frame then takes about half as long in the software renderer, so the
  // controllers' clocks, which run on simulated time, run twice as fast.
  ASSERT_TRUE(wait_until([] { return read_file(plugin_notes).find("view type 1000") != std::string::npos; }));
  plane.order("command sim/view/forward_with_nothing");
  plane.order("float sim/private/controls/terrain/kill_patches 1");

  // Tunes COM 1 as the pilot does: the standby set, then flipped with
  // Control and minus; the frequency read back from the radio.
  const auto tune = [&](int freq) {
    plane.order("int sim/cockpit/radios/com1_stdby_freq_hz " + std::to_string(freq));
    EXPECT_TRUE(wait_until([&] { return plane.com1().second == freq; }, std::chrono::seconds(20)));
    atc_pilot::control_key(pilot.pointer(), XK_minus);
    EXPECT_TRUE(wait_until([&] { return plane.com1().first == freq; }, std::chrono::seconds(20)))
        << "COM 1 did not flip to " << freq;
  };
  const auto read_back = [&](const char* shot) { EXPECT_TRUE(pilot.read_back(shot)) << shot; };

  // Standing at the gate: the height the aircraft's reference point keeps
  // over the ground on its wheels, for the roll-out below.
  const double wheels_agl = plane.agl();
  ASSERT_GT(wheels_agl, 0.0);
  double gate_lat = 0.0, gate_lon = 0.0;
  ASSERT_TRUE(plane.position(gate_lat, gate_lon));

  // The plan: once round the default airport, at 3,000 ft.
  ASSERT_EQ(pilot.open_menu(), 2) << "the menu before a plan: the plan and the sub-menu";
  ASSERT_TRUE(pilot.choose(0));
  pilot.pointer().settle();
  atc_pilot::file_plan(pilot.pointer(), "ksea", "ksea", 3, "SEA");
  step("filed");

  // Delivery's clearance.
  ASSERT_TRUE(pilot.ask([](int rows) { return rows == 3 ? 1 : -1; }, speaker::controller, "atc_gl_clearance"))
      << "no clearance";
  EXPECT_TRUE(out.expect(": Cleared IFR"));
  read_back("atc_gl_clearance_readback");
  step("cleared");

  // Ground: the taxi route to the runway.
  tune(12190);
  ASSERT_TRUE(pilot.ask(taxi_row, speaker::controller, "atc_gl_taxi"))
      << "no taxi clearance";
  EXPECT_TRUE(out.expect("Taxi\n"));
  read_back("atc_gl_taxi_readback");
  step("taxi cleared");

  // Taxiing to the hold-short line: ground hands over to tower.
  atc_pilot::radio_line last = pilot.newest();
  for (const where& w : taxi_to_hold) {
    plane.order("ground " + std::to_string(w.lat) + " " + std::to_string(w.lon) + " " + std::to_string(w.heading));
    plane.settle();
  }
  EXPECT_TRUE(pilot.heard(last, speaker::controller, 30)) << "no hand-off to tower";
  save_shot(display, window, "atc_gl_contact_tower");
  EXPECT_TRUE(out.expect("Contact controller on 119.30"));
  step("at the hold-short line");

  // Tower: cleared for take-off once the pilot checks in; the aircraft
  // taxis onto the runway with the clearance. A taxi order before then is
  // tower re-planning a taxi it found off its route.
  tune(11930);
  EXPECT_FALSE(out.seen("Taxi\n")) << "tower re-planned the taxi before the check-in";
  ASSERT_TRUE(pilot.ask(checkin_row, speaker::controller, "atc_gl_takeoff", 3, 25)) << "no take-off clearance";
  EXPECT_TRUE(out.expect("Taxi\n")) << "the clearance did not move the aircraft onto the runway";
  read_back("atc_gl_takeoff_readback");
  step("cleared for take-off");

  // Lined up and rolling, then climbing out: tower hands over to departure.
  for (const where& w : line_up) {
    plane.order("ground " + std::to_string(w.lat) + " " + std::to_string(w.lon) + " " + std::to_string(w.heading));
    plane.settle(3);
  }
  EXPECT_TRUE(out.expect("Takeoff: 34R"));
  plane.order("ground " + std::to_string(line_up[1].lat) + " " + std::to_string(line_up[1].lon) + " 344");
  plane.settle(1);
  save_shot(display, window, "atc_gl_lined_up");
  last = pilot.newest();
  plane.order("air " + std::to_string(runway_16l.lat) + " " + std::to_string(runway_16l.lon) + " 320 324 90");
  EXPECT_TRUE(pilot.heard(last, speaker::controller, 30)) << "no hand-off to departure";
  save_shot(display, window, "atc_gl_contact_departure");
  EXPECT_TRUE(out.expect("Contact controller on 119.50"));
  const double handed_off = plane.sim_time();
  read_back("atc_gl_contact_departure_readback");
  step("airborne");

  // Departure control, which also works the arrivals: the altimeter at the
  // check-in, and the first vector of the way round to the ILS (the plan
  // ends where it began).
  tune(11950);
  plane.order("fly 254 500 609 90");
  ASSERT_TRUE(pilot.ask(checkin_row, speaker::controller, "atc_gl_departure_checkin"))
      << "departure control did not answer the check-in";
  EXPECT_TRUE(out.expect("Fly Heading: 270\n")) << "the first vector, west to the jump-off point";
  step("checked in with departure");

  // Approach's vectors round to the ILS of 34R. At each stop the aircraft
  // is placed where the controller's next look finds it in the next leg's
  // zone (the stops' notes say where and why), and that look comes once
  // the time the controller gives the last turn it ordered has passed (up
  // to 40 s of simulated time): the first at about 38 s after the hand-off.
  // Left to itself the aircraft, put down level, sinks: the pilot holds
  // the heading, the speed and the elevation from moment to moment.
  struct flown {
    double heading_mag = 254.0, ele = 609.0, speed = 90.0;
  } flying;
  const auto hold_until = [&](const std::function<bool()>& done, int seconds) {
    char order[96];
    std::snprintf(order, sizeof order, "fly %.1f 0 %.2f %.1f", flying.heading_mag, flying.ele, flying.speed);
    return wait_until(
        [&] {
          if (done()) return true;
          plane.order(order);
          for (int i = 0; i < 15; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done()) return true;
          }
          return false;
        },
        std::chrono::seconds(seconds));
  };
  const auto place = [&](const default_arrival::stop& s, double ele) {
    char order[160];
    std::snprintf(order, sizeof order, "air %.6f %.6f %.2f %.1f %.1f", s.lat, s.lon, ele, s.heading_mag, s.speed_mps);
    plane.order(order);
    flying = {s.heading_mag, ele, s.speed_mps};
  };
  // The words are spoken a moment after they are printed: the aircraft is
  // held meanwhile too.
  const auto answered = [&](const default_arrival::stop& s, atc_pilot::radio_line before, const char* shot) {
    EXPECT_TRUE(hold_until([&] { return out.seen(s.command); }, 100)) << "no \"" << s.command << "\"";
    EXPECT_TRUE(out.expect(s.command));
    EXPECT_TRUE(hold_until(
        [&] {
          const atc_pilot::radio_line now = pilot.newest();
          return now.who == speaker::controller && now.signature != before.signature;
        },
        20))
        << shot;
    save_shot(display, window, shot);
  };
  EXPECT_TRUE(hold_until([&] { return plane.sim_time() >= handed_off + 29.0; }, 100));
  last = pilot.newest();
  place(default_arrival::jump_off_leg, default_arrival::jump_off_leg.elevation_m);
  answered(default_arrival::jump_off_leg, last, "atc_gl_downwind");
  step("on the downwind");
  // The base turn and the intercept heading. Placed before the last
  // words are read back: a look may come within half a second.
  for (const auto& v : {std::pair<const default_arrival::stop&, const char*>{default_arrival::base, "atc_gl_base"},
                        {default_arrival::intercept, "atc_gl_intercept"}}) {
    last = pilot.newest();
    place(v.first, v.first.elevation_m);
    read_back((std::string(v.second) + "_readback_before").c_str());
    last = pilot.newest();
    answered(v.first, last, v.second);
    step(v.second);
  }

  // On the centreline's edge on the intercept heading: cleared for the
  // ILS. Then on the localizer inside the approach point, back to tower.
  // From here each next word comes at the controller's next look, which
  // may come before the pilot has read back the last: each stop is placed
  // once the last words are read back.
  read_back("atc_gl_intercept_readback");
  last = pilot.newest();
  place(default_arrival::final_approach, default_arrival::final_approach.elevation_m);
  answered(default_arrival::final_approach, last, "atc_gl_cleared_ils");
  read_back("atc_gl_cleared_ils_readback");
  step("cleared for the ILS");
  last = pilot.newest();
  place(default_arrival::localizer, field_ele_m + default_arrival::localizer.elevation_m);
  answered(default_arrival::localizer, last, "atc_gl_contact_tower_final");
  read_back("atc_gl_contact_tower_final_readback");
  step("handed to tower");

  // Tower: the pilot checks in (tower takes it without a word) and is
  // cleared to land once over the threshold, where the hand-off leg ends.
  // Put back on the localizer meanwhile, so it does not sink far.
  const auto on_localizer = [&] {
    place(default_arrival::localizer, field_ele_m + default_arrival::localizer.elevation_m);
  };
  on_localizer();
  tune(11930);
  on_localizer();
  EXPECT_TRUE(pilot.ask(checkin_row, speaker::user, "atc_gl_tower_checkin", 3, 10)) << "no check-in with tower";
  // From the threshold on the ground is drawn again: the runway and the
  // taxiways in the mist, the last few frames dearer.
  plane.order("float sim/private/controls/terrain/kill_patches 0");
  last = pilot.newest();
  place(default_arrival::threshold, field_ele_m + default_arrival::threshold.elevation_m);
  answered(default_arrival::threshold, last, "atc_gl_cleared_to_land");
  const double ground_ele = field_ele_m + default_arrival::threshold.elevation_m - plane.agl();
  // Read back a little higher, so it does not sink onto the runway meanwhile.
  place(default_arrival::threshold, ground_ele + 40.0);
  read_back("atc_gl_cleared_to_land_readback");
  step("cleared to land");

  // Touched down: rolling out slowly on its wheels on 34R short of the exit
  // to B, where tower gives the taxi-in to a gate.
  last = pilot.newest();
  char roll[160];
  std::snprintf(roll, sizeof roll, "air %.6f %.6f %.2f %.1f %.1f", default_arrival::rollout.lat,
                default_arrival::rollout.lon, ground_ele + wheels_agl, default_arrival::rollout.heading_mag,
                default_arrival::rollout.speed_mps);
  plane.order(roll);
  EXPECT_TRUE(out.expect(default_arrival::rollout.command, 60)) << "no taxi-in after the landing";
  EXPECT_TRUE(pilot.heard(last, speaker::controller, 20)) << "the taxi-in was not spoken";
  save_shot(display, window, "atc_gl_landed_taxi_in");
  read_back("atc_gl_taxi_in_readback");
  step("landed");

  // Off the runway onto B past its hold line: tower hands over to ground.
  last = pilot.newest();
  for (const default_arrival::where& w : default_arrival::runway_exit) {
    plane.order("ground " + std::to_string(w.lat) + " " + std::to_string(w.lon) + " " + std::to_string(w.heading));
    plane.settle();
    if (out.seen("Contact controller on 121.90")) break;
  }
  EXPECT_TRUE(out.expect("Contact controller on 121.90")) << "no hand-off to ground";
  EXPECT_TRUE(pilot.heard(last, speaker::controller, 20)) << "the hand-off to ground was not spoken";
  save_shot(display, window, "atc_gl_contact_ground_arrival");
  read_back("atc_gl_contact_ground_arrival_readback");
  tune(12190);
  step("handed to ground");

  // Back at the gate it left from.
  plane.order("ground " + std::to_string(gate_lat) + " " + std::to_string(gate_lon) + " 180");
  plane.settle(1);
  save_shot(display, window, "atc_gl_at_the_gate");
  step("at the gate");

  // The ATIS on COM 2 reads the field's weather: the mist of the report.
  plane.order("int sim/cockpit/radios/com2_freq_hz 11845");
  plane.order("int sim/cockpit2/radios/actuators/audio_selection_com2 1");
  const std::size_t heard_before = out.text().size();
  EXPECT_TRUE(wait_until(
      [&] {
        const std::string since = out.text().substr(heard_before);
        return since.find(" information ") != std::string::npos && since.find(". Arriving") != std::string::npos;
      },
      std::chrono::seconds(60)));
  save_shot(display, window, "atc_gl_atis");
  EXPECT_NE(out.text().find("visibility 2", heard_before), std::string::npos) << out.text().substr(heard_before);
  step("ATIS heard");

  send_close_request(display, window);
  int status = -1;
  EXPECT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);
}
