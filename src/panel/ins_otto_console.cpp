// The autopilot mode console: fifteen lamps for the flight director, the
// lateral and vertical modes, trim and the marker beacons, with a
// fifteen-second self-test that first lights everything, then flashes the
// AP lamp and beeps.
#include "panel/ins_otto_console.h"

#include <cmath>

#include "fm/flt.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "veh/veh.h"

namespace {

constexpr int fail_autopilot_computer = 110;
constexpr int warn_autopilot_disconnect = 2;
// A full flash, on and off, takes twice this: 0.75 seconds.
constexpr float flash_half_period = 0.375f;
constexpr float capture_band_ft = 25.0f;
// Seconds since the test began. Up to 5 the lamps are lit, from 5 to 10 AP flashes with beeps, and
// from 10 to 15 AP flashes in silence.
constexpr float test_all_on_sec = 5.0f, test_beep_until_sec = 10.0f, test_end_sec = 15.0f;
constexpr int lamp_fd = 0, lamp_nav = 1, lamp_arm = 2, lamp_alt = 3, lamp_ap = 4, lamp_hdg = 5, lamp_apr = 6,
              lamp_loc = 7, lamp_gs = 8, lamp_ga = 9, lamp_bc = 10, lamp_trim = 11, lamp_om = 13, lamp_mm = 14,
              lamp_im = 15;
constexpr int lat_hdg = 1, lat_nav = 2, mode_toga = 10, vert_alt = 6, vert_gs = 8;

struct place {
  float x, y;
};
// Indexed by lamp number. The entry for lamp 12 is a filler that keeps the marker lamps at 13 to
// 15 in step.
constexpr place places[otto_console_lamps] = {{-36, 15}, {-18, 15}, {0, 15},    {18, 15},  {36, 15},  {-36, 5},
                                              {-18, 5},  {0, 5},    {18, 5},    {36, 5},   {-36, -5}, {36, -5},
                                              {0, 0},    {-18, -15}, {0, -15}, {18, -15}};

bool computer_failed() { return !flt.empty() && flt[0].fail.broken(fail_autopilot_computer) != 0; }

void normal_lamps(const otto_console_state& s, bool on[otto_console_lamps])
{
  const bool nav_or_loc = otto.hnav_armed != 0 || otto.heading_mode == lat_nav;
  const bool has_fd = !veh.empty() && (veh[0].acf_has_SC_fd != 0 || veh[0].acf_has_DC_fd != 0);
  on[lamp_fd] = (otto.autopilot_mode == 1 || otto.autopilot_mode == 2) && has_fd;
  // Set before the NAV lamp, which reads it: with approach armed, APR lights in place of NAV.
  on[lamp_apr] = otto.approach_armed != 0 && nav_or_loc;
  on[lamp_nav] = nav_or_loc && !on[lamp_apr];
  on[lamp_arm] = otto.hnav_armed != 0 && otto.heading_mode != lat_nav;
  on[lamp_alt] = s.alt_annun != 0;
  // Steady with the autopilot engaged. In a lower mode it flashes for as long as the disconnect
  // annunciator is on.
  on[lamp_ap] = otto.autopilot_mode == 2 ||
                (otto.autopilot_mode < 2 && s.flash != 0 && warn.annunciator[warn_autopilot_disconnect] != 0);
  on[lamp_hdg] = otto.heading_mode == lat_hdg;
  on[lamp_loc] = otto.heading_mode == lat_nav;
  on[lamp_gs] = otto.altitude_mode == vert_gs;
  on[lamp_ga] = otto.heading_mode == mode_toga && otto.altitude_mode == mode_toga;
  on[lamp_bc] = otto.backcourse_on != 0 && nav_or_loc;
  on[lamp_trim] = otto.trim_in_motion != 0;
  on[lamp_om] = navi.marker_lit[0] != 0;
  on[lamp_mm] = navi.marker_lit[1] != 0;
  on[lamp_im] = navi.marker_lit[2] != 0;
}

}  // namespace

// The order matters: the flash clock moves first because the lamps read it, the normal lamps are
// set next, and the test or a failure then overwrites them.
void otto_console_step(otto_console_state& s, float dt, bool on[otto_console_lamps])
{
  s.time_til_toggle -= dt;
  if (s.time_til_toggle < 0.0f) {
    // The timer restarts from the full half period, so a long frame gives one toggle and not
    // several.
    s.time_til_toggle = flash_half_period;
    s.flash = s.flash != 0 ? 0 : 1;
  }
  if (otto.altitude_mode != vert_alt) {
    s.alt_annun = 0;
  } else {
    const float a = otto.autopilot_source == 0 ? indi.altitude_ft_pilot : indi.altitude_ft_copilot;
    // This latches. Holding 5000 feet, the lamp lights at 4976 and stays on through a drift to
    // 5040, until altitude hold is left.
    if (std::fabs(a - otto.altitude_hold_ft) <= capture_band_ft) s.alt_annun = 1;
  }
  for (int k = 0; k < otto_console_lamps; ++k) on[k] = false;
  normal_lamps(s, on);
  on[12] = false;

  s.test_clock += dt;
  int modes_lit = 0, beeping = 0;
  if (computer_failed()) {
    // A failed computer darkens the lamps and forgets the test. On recovery the cycle goes to 1,
    // which keeps TRIM lit until a test is run.
    s.test_cycle = 0;
    for (int k = 0; k < otto_console_lamps; ++k) on[k] = false;
  } else {
    if (s.test_cycle == 0) s.test_cycle = 1;
    // A running test is not restarted by a further request. If the request time is still ahead
    // when the cycle has reached 3, the next frame starts a new test.
    if (s.test_cycle != 2 && otto.ann_test_until > xtim.total_running_time) {
      s.test_cycle = 2;
      s.test_clock = 0.0f;
    }
    if (s.test_cycle == 2 && s.test_clock > test_end_sec) s.test_cycle = 3;
    if (s.test_cycle == 1) on[lamp_trim] = true;
    if (s.test_cycle == 2) {
      if (s.test_clock < test_all_on_sec) {
        for (int k = 0; k < otto_console_lamps; ++k) on[k] = k != 12;
        on[lamp_trim] = s.flash != 0;
        modes_lit = 1;
      } else {
        // From here the other lamps keep the normal states set above, and just AP is overridden.
        on[lamp_ap] = s.flash != 0;
      }
      beeping = s.test_clock > test_all_on_sec && s.test_clock < test_beep_until_sec && s.flash != 0 ? 1 : 0;
    }
  }
  // Written each step, zeros included, so the indications other instruments read go out when the
  // test ends.
  otto.test_modes_lit = modes_lit;
  otto.test_beeping = beeping;
  // Copied from the final lamp, so it is also 1 when the trim runs outside a test.
  otto.test_trim_lit = on[lamp_trim] ? 1 : 0;
  otto.test_ap_lit = on[lamp_ap] ? 1 : 0;
}

void update_otto_console()
{
  static otto_console_state state;
  bool on[otto_console_lamps] = {};
  otto_console_step(state, xtim.frame_period, on);
  // The places are laid out for a slot 640 wide; at 320 the factor is 0.5 and x = -36 becomes -18.
  const float k = inst.slot_w[0] / 640.0f;
  for (int i = 0; i < otto_console_lamps; ++i) {
    if (i == 12) continue;
    // The strip of 32 frames holds the unlit lamps first and the lit ones 16 later: AP is frame 4
    // dark and frame 20 lit.
    const float frame = static_cast<float>(on[i] ? i + otto_console_lamps : i);
    plot_ins_overlay(places[i].x * k, places[i].y * k, 0.0f, frame, 32.0f, on[i] ? 1 : 0, 0, 0);
  }
}
