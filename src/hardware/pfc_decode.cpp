/*
 * Applies one console message at a time to the first aircraft's switches, levers and systems.
 * UTIL_cirrus_read hands each accepted message to pfc_switches, which works gear, flaps, trim and
 * start switches, then the centre console, then the avionics panel, and passes the same message on
 * to pfc_radio_heads and pfc_autopilot. The joys.eq_pfc_ fittings decide which of these blocks run
 * and what an id means. Held controls are kept as file-level latches, so later messages carry on
 * what a press began. ice_step comes last because it copies a switch that the earlier steps may
 * just have changed.
 */
#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "input/joys.h"
#include "net/inet.h"
#include "panel/panel_switches.h"
#include "placement/reset_flt.h"
#include "sim/xtim.h"
#include "systems/fuel.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float gate_sec = 0.1f;
// Flap lever messages that arrive within this time of the last step are dropped, not queued.
constexpr float flap_repeat_sec = 0.4f;
constexpr float avionics_settle_sec = 1.0f;

// Set by a trim press and both cleared by either release; while one is set, any message that
// arrives moves the trim further.
int elev_trimming_up = 0, elev_trimming_dn = 0;
float flap_next_sel_time = 0.0f;
int old_avio = 0;
int start_switch_engaged[2] = {};
// Numbers 1 to 6 name the panel button that is down and 0 means none; the action runs only when
// the two differ.
int pan_pressed_new = 0, pan_pressed_old = 0;
// One time serves all gated actions, so a press on one head also holds back a press on another for
// the next 0.1 s.
float gate_prev_time = 0.0f;
float trim_prev_time = 0.0f;
// Both outlive the message, so lifting the cutoff can restore the tank chosen before or during it.
int tank = 0, pfc_cutoff = 0;
int rocker_fwd = 0, rocker_aft = 0, button_down = 0;

constexpr int gear_handle_switch = 116;

// The yoke's rocker steps once per push; its button holds control-wheel
// steering until it is let go.
void yoke_switches(unsigned char value)
{
  const int cws = cmnd.get_cmnd_by_name("sim/autopilot/control_wheel_steer");
  if (value == 1 && !rocker_fwd) {
    rocker_fwd = 1;
    pfc_press("sim/general/left");
  }
  if (value == 3 && !rocker_aft) {
    rocker_aft = 1;
    pfc_press("sim/general/right");
  }
  // Two codes start the same hold. The latch keeps a repeated code from beginning the command
  // twice, so begin_cmnd and end_cmnd stay paired.
  if ((value == 0x0B || value == 5) && !button_down) {
    button_down = 1;
    cmnd.begin_cmnd(cws);
  }
  // One release code serves both rocker directions and the button; the command is ended only if it
  // was begun here.
  if (value == 0x0F) {
    rocker_fwd = rocker_aft = 0;
    if (button_down) {
      button_down = 0;
      cmnd.end_cmnd(cws);
    }
  }
}

constexpr int pause_connection = 62;
constexpr int region_window = 15, weather_window = 4;
// Selector positions 0 to 3 of the console's fuel knobs as tank-selector codes.
constexpr int knob_tanks[4] = {fuel_side_none, fuel_side_left, fuel_side_all, fuel_side_right};

// The jet centre console's start switches, fuel levers and ignition.
void centre_console(flt_class& f, unsigned char value)
{
  if (value == 0x16) start_switch_engaged[0] = 1;
  if (value == 0x19) {
    start_switch_engaged[1] = 1;
    flt_class::hit_starter(0, 1);
  }
  if (value == 0x15) {
    start_switch_engaged[0] = start_switch_engaged[1] = 0;
    flt_class::hit_starter(0, 0);
  }
  // A lever code describes both levers at once, so each one writes engines 0 and 1 together: 0x21
  // means the first at 1 and the second at 0.
  auto levers = [&f](float a, float b) { f.engn[0].mixt = a, f.engn[1].mixt = b; };
  if (value == 0x20) levers(0.0f, 0.0f);
  if (value == 0x21) levers(1.0f, 0.0f);
  if (value == 0x24) levers(0.0f, 1.0f);
  if (value == 0x25) levers(1.0f, 1.0f);
  if (value == 0x15 || value == 0x25) return;
  if (value == 0x19) flt_class::hit_starter(0, 1);
  if (value == 0x26) flt_class::hit_starter(0, 2);
  if (value == 0x29) flt_class::hit_starter(0, 3);
  if (value == 0x14) f.engn[0].ignition_on = 0;
  if (value == 0x11) f.engn[1].ignition_on = 0;
  if (value == 0x24) f.engn[2].ignition_on = 0;
  if (value == 0x21) f.engn[3].ignition_on = 0;
}

void fuel_selectors(flt_class& f, unsigned char id, unsigned char value)
{
  int& left = f.fuel.fuel_tank_selector_left;
  int& right = f.fuel.fuel_tank_selector_right;
  // The first fitting found decides, and this one ignores the knobs: any message with the avionics
  // panel fitted sets the selectors back to left and right.
  if (joys.eq_pfc_c90fuel) {
    left = fuel_side_left;
    right = fuel_side_right;
  } else if (joys.eq_pfc_dual_fuel) {
    // The range test also keeps the index inside the four-entry table; higher values leave the
    // selector as it is.
    if (id == 0x93 && value <= 3) left = knob_tanks[value];
    if (id == 0x97 && value <= 3) right = knob_tanks[value];
  } else if (joys.eq_pfc_fuel_cutoff) {
    if (id == 0x93) {
      if (value == 0x20) pfc_cutoff = 1;
      if (value == 0x21) pfc_cutoff = 0;
      // The knob is remembered even while the cutoff holds. Knob 2 selects all, 0x20 then forces
      // none, and 0x21 brings all back without the knob moving.
      if (value >= 1 && value <= 3) tank = knob_tanks[value];
      if (pfc_cutoff) left = right = fuel_side_none;
      else if (tank == fuel_side_left || tank == fuel_side_all || tank == fuel_side_right) left = right = tank;
    }
  } else if (id == 0x93 && value <= 3) {
    left = right = knob_tanks[value];
  }
  const int transfers[3] = {fuel_side_none, fuel_side_left, fuel_side_right};
  // Transfer codes start at 0x10, clear of the knob positions 0 to 3 that the same id carries with
  // dual selectors: 0x11 gives index 1, the left side.
  if (id == 0x97 && value >= 0x10 && value <= 0x12) f.fuel.fuel_tank_transfer_to = transfers[value - 0x10];
}

// Shows a window, or closes it when it is the one up.
void window_button(int id) { wins.start_win(wins.cur_win == id ? 0 : id); }

void panel_button(int b)
{
  switch (b) {
    case 1: pfc_press("sim/replay/replay_toggle"); break;
    case 2: reset_flt.init_flt_p_any(0, start_nearest_apt); break;
    case 3:
      pfc_press("sim/operation/pause_toggle");
      // The local toggle is followed by a PAUS message without data.
      inet.inet_send("PAUS", nullptr, 0, pause_connection);
      break;
    case 4: window_button(region_window); break;
    case 5: window_button(weather_window); break;
    default: break;
  }
}


// The fitted ice switch drives every anti-ice system it does not own itself.
void ice_step(flt_class& f)
{
  // The master is the first fitted switch in the order pitot, inlet, all. This runs after any
  // message that reaches the end of pfc_switches, so a follower set elsewhere is soon overwritten.
  int* ice = f.anti_ice;
  int master = 0;
  if (joys.eq_pfc_ice_pitot) master = ice[flt_ice_pitot_heat_on_pilot];
  else if (joys.eq_pfc_ice_inlet) master = ice[flt_ice_inlet_heat_on];
  else if (joys.eq_pfc_ice_all) master = ice[flt_ice_all_on];
  else return;
  // A master of -1 is not copied, and the other systems keep their settings.
  if (master == -1) return;
  if (!joys.eq_pfc_ice_inlet) ice[flt_ice_inlet_heat_on] = ice[flt_ice_inlet_heat_on + 1] = master;
  ice[flt_ice_prop_heat_on] = ice[flt_ice_window_heat_on] = master;
  if (!joys.eq_pfc_ice_pitot) ice[flt_ice_pitot_heat_on_pilot] = ice[flt_ice_pitot_heat_on_copilot] = master;
  ice[flt_ice_AOA_heat_on] = ice[flt_ice_surfce_heat_on] = ice[flt_ice_surfce_heat_right_on] = master;
}

}  // namespace

int dif_press()
{
  // A refused press does not restart the wait: after one at 5.00 s, 5.05 is dropped and 5.12
  // passes. Test the id and value before calling, because a call that returns 1 uses up the gate
  // for all other actions.
  if (xtim.network_time_sec > gate_prev_time + gate_sec) {
    gate_prev_time = xtim.network_time_sec;
    return 1;
  }
  return 0;
}

void pfc_switches(unsigned char id, unsigned char value)
{
  if (flt.empty() || veh.empty()) return;
  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  // The old time is saved before it is overwritten, as the trim step below needs the interval
  // between the two messages.
  const float old_prev = trim_prev_time;
  trim_prev_time = xtim.total_running_time;

  if (joys.eq_pfc_throt || joys.eq_pfc_avio) {
    // The lever works the panel's gear handle, which moves it.
    if ((id == 0xD2 && f.gear_handle_down) || (id == 0xC2 && !f.gear_handle_down))
      update_dashbool(gear_handle_switch, 0);
    if (id == 0x90) {
      // At least one detent is assumed, which keeps the divisions below from dividing by zero.
      const float n = static_cast<float>(std::max(v.acf_flap_detents, 1));
      // The lever's codes are not in order of travel: 1 is up, 0 the first detent and 2 full. With
      // four detents, code 0 requests 0.25.
      if (joys.eq_pfc_3_flaps) {
        if (value == 1) f.flaprqst = 0.0f;
        if (value == 0) f.flaprqst = 1.0f / n;
        if (value == 2) f.flaprqst = 1.0f;
      } else if (joys.eq_pfc_4_flaps) {
        // In order of travel the codes run 1, 0, 3, 2; with four detents they request 0, 0.25, 0.5
        // and 1.
        if (value == 1) f.flaprqst = 0.0f;
        if (value == 0) f.flaprqst = 1.0f / n;
        if (value == 3) f.flaprqst = 2.0f / n;
        if (value == 2) f.flaprqst = 1.0f;
      } else if ((value == 1 || value == 2) && xtim.total_running_time > flap_next_sel_time) {
        f.del_flap_slat(10, value == 1 ? -1 : 1);
        flap_next_sel_time = xtim.total_running_time + flap_repeat_sec;
      }
    }
  }

  if (id == 0x9B) yoke_switches(value);
  if (id == 0xD0) elev_trimming_dn = 1;
  if (id == 0xD1) elev_trimming_up = 1;
  if (id == 0xC0 || id == 0xC1) elev_trimming_dn = elev_trimming_up = 0;
  // Only the press itself does this: manual trim takes the autopilot from the servos down to level
  // 1, unless failure 112 is present or control-wheel steering is held.
  if ((id == 0xD0 || id == 0xD1) && otto.autopilot_mode > 1 && !f.broken(0, 112, 0) && !otto.control_wheel_steering)
    otto.change_level(1);
  if (xtim.sim_speed != 0.0f) {
    // The interval is turned into frames, the unit move_ptch_trim is given here: 0.1 s at a 0.02 s
    // frame period makes 5. The floor prevents a division by zero.
    const float frames = (xtim.total_running_time - old_prev) / std::max(xtim.frame_period, 1e-4f);
    if (elev_trimming_dn) f.move_ptch_trim(-frames);
    if (elev_trimming_up) f.move_ptch_trim(frames);
  }

  for (int e = 0; e < 2; ++e)
    if (start_switch_engaged[e]) flt_class::hit_starter(0, e);

  if (joys.eq_pfc_centercon) {
    if (id == 0x92) centre_console(f, value);
    if (id == 0x96 && value >= 0x10 && value <= 0x15) f.auto_brake_level = value - 0x10;
  }

  if (joys.eq_pfc_avio) {
    if (id == 0xDB) f.battery_on[0] = f.battery_on[1] = 1;
    if (id == 0xCB) f.battery_on[0] = f.battery_on[1] = 0;
    if ((!f.battery_on[0] || !f.avionics_on) && !hard.use_this_enum(hard_kind_g1000)) panel_reqst_reset = 1;
    if (id == 0xDD) f.generator_on[0] = 1;
    if (id == 0xCD) f.generator_on[0] = 0;
    if (id == 0xDE) f.generator_on[1] = 1;
    if (id == 0xCE) f.generator_on[1] = 0;
    if (id == 0xD3 || id == 0xDC) f.avionics_on = 1;
    if (id == 0xC3 || id == 0xCC) f.avionics_on = 0;
    // The console sends a burst of stale states as its avionics wake up.
    if (!old_avio && f.avionics_on) ignore_until = xtim.real_elapsed_time + avionics_settle_sec;
    // Updated after the comparison, so the quiet period starts once per change from off to on,
    // whoever switched the avionics on.
    old_avio = f.avionics_on;
    // Two groups of three: the quotient picks the generator and the remainder its setting, so
    // value 5 sets generator 1 to 1 and value 3 sets generator 0 to 2.
    if (id == 0xFE && value >= 1 && value <= 6) f.generator_on[(value - 1) / 3] = (value - 1) % 3;
    if (id == 0xFE && value >= 7 && value <= 10) {
      // Values 7 to 10 mean both off, second only, first only and both on.
      f.battery_on[0] = value >= 9 ? 1 : 0;
      f.battery_on[1] = value == 8 || value == 10 ? 1 : 0;
    }
    if (id == 0xF6 && value == 0x0B) pfc_press("sim/autopilot/servos_fdir_off");
    if (id == 0xFB && value == 0x40) pfc_press("sim/annunciator/gear_warning_mute");

    if (!joys.eq_pfc_centercon) {
      if (id == 0x92) {
        start_switch_engaged[0] = value == 1 || value == 3;
        start_switch_engaged[1] = value == 2 || value == 3;
      }
      if ((id == 0x98 || id == 0x99) && value <= 3) f.engn[id == 0x98 ? 0 : 1].ignition_on = value;
    }
    if (joys.eq_pfc_ice_pitot) {
      if (id == 0xD7) f.anti_ice[flt_ice_pitot_heat_on_pilot] = 1;
      if (id == 0xC7) f.anti_ice[flt_ice_pitot_heat_on_copilot] = 0;
    }
    if (!(id == 0x9F && joys.eq_pfc_prop_sync)) {
      if (id == 0xD6) f.engn[0].fuel_pump_on = 1;
      if (id == 0xC6) f.engn[0].fuel_pump_on = 0;
      if (id == 0xD9) f.engn[1].fuel_pump_on = 1;
      if (id == 0xC9) f.engn[1].fuel_pump_on = 0;
      if (id == 0xDA) f.engn[0].alternate_air = f.engn[1].alternate_air = 1.0f;
      if (id == 0xCA) f.engn[0].alternate_air_backup = f.engn[1].alternate_air_backup = 0.0f;
    } else {
      if (value == 0x10) f.prop_sync_on = 0;
      if (value == 0x11) f.prop_sync_on = 1;
    }
    if ((id == 0x91 || id == 0x96) && (value == 1 || value == 2)) {
      float& cowl = f.engn[id == 0x91 ? 0 : 1].cowl_flap_ratio;
      cowl = std::clamp(cowl + (value == 1 ? -0.1f : 0.1f), 0.0f, 1.0f);
    }
    // Without a second cowl control engine 1 copies engine 0 on each message here, so a separate
    // setting for it does not last.
    if (!joys.eq_pfc_dual_cowl) f.engn[1].cowl_flap_ratio = f.engn[0].cowl_flap_ratio;
    // Panel buttons act once per press.
    const unsigned char buttons[] = {0xB0, 0xB1, 0xB5, 0xB3, 0xB4, 0xB2};
    // The place in the table gives the button number that panel_button switches on, so 0xB5 is
    // button 3, the pause.
    for (int b = 0; b < 6; ++b)
      if (id == buttons[b]) pan_pressed_new = b + 1;
    if (id >= 0xA0 && id <= 0xA5) pan_pressed_new = 0;
    fuel_selectors(f, id, value);
    // A release arrives as 0, for which panel_button does nothing, but it must be recorded or the
    // same button could not act twice in a row.
    if (pan_pressed_new != pan_pressed_old) {
      pan_pressed_old = pan_pressed_new;
      panel_button(pan_pressed_new);
    }
    if (id == 0xD4 || id == 0xC4)
      for (int e = 0; e < std::clamp(v.acf_num_engn, 0, flt_engines); ++e)
        f.engn[static_cast<size_t>(e)].carb_heat_ratio = id == 0xD4 ? 1.0f : 0.0f;
    // One value carries the whole light panel, a bit per switch: 0x05 turns on beacon, strobes and
    // landing lights and turns the others off.
    if (id == 0x9A) {
      f.navigation_lights_on = (value & 0x02) ? 1 : 0;
      f.beacon_lights_on = f.strobe_lights_on = (value & 0x01) ? 1 : 0;
      for (float& l : f.landing_lights_switch) l = (value & 0x04) ? 1.0f : 0.0f;
      f.taxi_light_on = (value & 0x08) ? 1 : 0;
    }
    // A lever has an on and an off message; with the toggle fitted, only 0xD5 counts and 0xC5 is
    // ignored.
    if (!joys.eq_pfc_brake_tog) {
      if (id == 0xD5) f.parkbrake = 1.0f;
      if (id == 0xC5) f.parkbrake = 0.0f;
    } else if (id == 0xD5 && dif_press()) {
      f.parkbrake = f.parkbrake <= 0.5f ? 1.0f : 0.0f;
    }
    pfc_radio_heads(id, value);
    pfc_autopilot(id, value);
  }
  ice_step(f);
}

void pfc_press(const char* path) { CMND_press_once(cmnd.get_cmnd_by_name(path)); }
