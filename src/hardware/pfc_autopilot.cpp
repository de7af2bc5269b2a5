#include "fm/flt.h"
#include "hardware/g430_in.h"
#include "hardware/pfc.h"
#include "input/joys.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "systems/otto_inputs.h"
#include "veh/veh.h"

int pfc_otto_trim_holding_dn = 0;
int pfc_otto_trim_holding_up = 0;

namespace {

int hdg_down = 0, nav_down = 0, g430_src_toggled = 0;
int old_auto_throt = 0;

constexpr int failure_autopilot_computer = 110;

bool has_flight_director()
{
  return !veh.empty() && (veh[0].acf_has_SC_fd || veh[0].acf_has_DC_fd);
}

// The switch panel: inlet heat, take-off/go-around, yaw damper, de-ice and
// the autothrottle switch, packed into one value; the autopilot code of the
// autothrottle switch's change, else 0.
int switch_panel(unsigned char value)
{
  flt_class& f = flt[0];
  int v = value;
  const bool inlet_on = v >= 0x16;
  if (inlet_on) v -= 0x16;
  if (joys.eq_pfc_ice_inlet)
    f.anti_ice[flt_ice_inlet_heat_on] = f.anti_ice[flt_ice_inlet_heat_on + 1] = inlet_on ? 1 : 0;
  if (v >= 8) {
    pfc_press("sim/autopilot/take_off_go_around");
    v -= 8;
  }
  if (v >= 4) {
    f.yaw_damper_on = f.yaw_damper_on ? 0 : 1;
    v -= 4;
  }
  const bool de_ice = v >= 2;
  if (de_ice) v -= 2;
  if (joys.eq_pfc_ice_all) f.anti_ice[flt_ice_all_on] = de_ice ? 1 : 0;
  const int autothrottle = v != 0 ? 1 : 0;
  int code = 0;
  if (autothrottle && !old_auto_throt) code = 22;
  if (!autothrottle && old_auto_throt) code = 23;
  old_auto_throt = autothrottle;
  return code;
}

// The vertical-speed keys switch the autopilot on when it is off or its
// computer failed: the flight director alone where the aircraft has one.
void switch_on_for_vertical()
{
  if (otto.autopilot_mode != 0 && !flt[0].broken(0, failure_autopilot_computer, 0)) return;
  const int level = has_flight_director() ? 1 : 2;
  if (otto.autopilot_mode == 2 && level == 2) {
    // Already on the servos: only the disconnect warning is acknowledged.
    otto.disconnect_time = -999.0f;
    otto.disconnect_count = 0;
    return;
  }
  otto.change_level(level);
}

// Off from flight director only: no cue, nothing armed.
void flight_director_off()
{
  otto.change_level(0);
  otto.clear_modes();
  otto.flight_director_pitch = otto.flight_director_roll = 0.0f;
}

void act(int code)
{
  switch (code) {
    case 1: otto.change_level(otto.autopilot_mode == 2 ? 1 : 2); break;
    case 3:
    case 4:
      switch_on_for_vertical();
      if (code == 4) {
        otto.altitude_hold_armed = 1;
        break;
      }
      otto.altitude_mode = ott_vvi;
      otto.vertical_velocity = otto_nearest(otto_read_instruments().vvi_fpm, 100.0f);
      break;
    case 5:
    case 7: {
      const float s = code == 5 ? -1.0f : 1.0f;
      if (otto.altitude_mode == ott_vvi) otto.vertical_velocity += 100.0f * s;
      if (otto.altitude_mode == ott_pit) otto.sync_hold_pitch_deg += s;
      (code == 5 ? pfc_otto_trim_holding_dn : pfc_otto_trim_holding_up) = 1;
      break;
    }
    case 6: pfc_otto_trim_holding_dn = 0; break;
    case 8: pfc_otto_trim_holding_up = 0; break;
    case 9:
      if (!has_flight_director()) break;
      if (otto.autopilot_mode == 0) otto.change_level(1);
      else if (otto.autopilot_mode == 1) flight_director_off();
      break;
    case 10: pfc_press("sim/autopilot/altitude_hold"); break;
    case 11: pfc_press("sim/autopilot/heading"); break;
    case 12: pfc_press("sim/autopilot/NAV"); break;
    case 13: pfc_press("sim/autopilot/approach"); break;
    case 14: pfc_press("sim/autopilot/back_course"); break;
    case 15: otto.ann_test_until = xtim.total_running_time + 1.0f; break;
    case 22: pfc_press("sim/autopilot/autothrottle_toggle"); break;
    default: break;
  }
}

}  // namespace

void pfc_autopilot(unsigned char id, unsigned char value)
{
  int code = 0;
  if (id == 0xF6 && value <= 9) {
    const int codes[] = {1, 5, 7, 9, 10, 11, 12, 13, 14, 15};
    code = codes[value];
    if (value == 5) hdg_down = 1;
    if (value == 6) nav_down = 1;
  }
  if (id == 0xE6) {
    if (value == 0) code = 2;
    if (value == 1) code = 6;
    if (value == 2) code = 8;
    if (value == 9) code = 16;
    if (value == 5) hdg_down = 0;
    if (value == 6) nav_down = 0;
  }
  if (id == 0xF9) {
    if (value == 0x0D) code = 3;
    if (value == 0x0E) code = 4;
    if (value == 0) code = 17;
  }
  // HDG and NAV held together swap which 430-class unit feeds the GPS.
  if (hdg_down && nav_down) {
    if (!g430_src_toggled) g430_source_select = g430_source_select == 0 ? 1 : 0;
    g430_src_toggled = 1;
  } else {
    g430_src_toggled = 0;
  }
  if (id == 0x9C) code = switch_panel(value);
  if (!code || !dif_press()) return;
  act(code);
}
