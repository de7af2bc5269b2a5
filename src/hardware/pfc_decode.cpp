#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "hardware/g430_in.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "input/joys.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

int pfc_otto_trim_holding_dn = 0;
int pfc_otto_trim_holding_up = 0;

namespace {

constexpr float gate_sec = 0.1f;
constexpr float flap_repeat_sec = 0.4f;
constexpr float avionics_settle_sec = 1.0f;
constexpr int row_nav = 0, row_com = 1;        // radio power rows
constexpr int place_adf1 = 2, place_dme = 6;  // places of row 0
constexpr int audio_nav1 = 0, audio_adf1 = 2, audio_com1 = 4;
constexpr int flip_nav1 = 0, flip_com1 = 2, flip_adf1 = 4;

int elev_trimming_up = 0, elev_trimming_dn = 0;
float flap_next_sel_time = 0.0f;
int old_avio = 0;
int has_box2 = 0;
int start_switch_engaged[2] = {};
int pan_pressed_new = 0, pan_pressed_old = 0;
int hdg_down = 0, nav_down = 0, g430_src_toggled = 0;
float gate_prev_time = 0.0f;
float trim_prev_time = 0.0f;

void press(const char* path) { CMND_press_once(cmnd.get_cmnd_by_name(path)); }
void toggle(int& v) { v = v ? 0 : 1; }
float wrap360(float v) { return v < 0.0f ? v + 360.0f : v >= 360.0f ? v - 360.0f : v; }

// Hundredths of a COM channel skip the values no 25 kHz channel uses.
int com_snap(int h)
{
  const int d = h % 10;
  if (d == 1 || d == 3 || d == 6 || d == 8) --h;
  if (d == 4 || d == 9) ++h;
  return (h % 100 + 100) % 100;
}
int round5(int h) { return (static_cast<int>(std::lround(h / 5.0)) * 5) % 100; }

// A frequency in 10 kHz units split into MHz and hundredths.
void step_mhz(int& freq, int step, int lo, int hi, bool com)
{
  int mhz = freq / 100, h = freq % 100;
  mhz += step;
  if (mhz > hi) mhz = lo;
  if (mhz < lo) mhz = hi;
  h = com ? com_snap(h) : round5(h);
  freq = mhz * 100 + h;
}
void step_hundredths(int& freq, int step, bool com)
{
  const int mhz = freq / 100;
  int h = ((freq % 100 + step) % 100 + 100) % 100;
  h = com ? com_snap(h) : round5(h);
  freq = mhz * 100 + h;
}

void swap(int& a, int& b) { std::swap(a, b); }

// COM 1 or 2 with its NAV power partner (index 0 or 1).
void com_head(int r, bool down, unsigned char value)
{
  flt_class& f = flt[0];
  int& standby = f.com_freq[r * 2 + 1];
  switch (value) {
    case 0:
      if (dif_press()) {
        toggle(f.radio_power[row_nav][r]);
        f.radio_power[row_com][r] = f.radio_power[row_nav][r];
      }
      break;
    case 1:
      if (dif_press()) swap(f.com_freq[r * 2], standby);
      break;
    case 2:
      if (dif_press()) toggle(navi.audio_selection[audio_com1 + r]);
      break;
    case 3: step_mhz(standby, down ? -1 : 1, 118, 136, true); break;
    case 4: step_hundredths(standby, down ? -2 : 2, true); break;
    default: break;
  }
}

void nav_head(int r, bool down, unsigned char value)
{
  int& standby = navi.nav_freq[r * 2 + 1];
  switch (value) {
    case 0:
      if (dif_press()) toggle(r == 0 ? show_rad1 : show_rad2);
      break;
    case 1:
      if (dif_press()) {
        swap(navi.nav_freq[r * 2], standby);
        toggle(navi.standby_flip[flip_nav1 + r]);
      }
      break;
    case 2:
      if (dif_press()) toggle(navi.audio_selection[audio_nav1 + r]);
      break;
    case 3: step_mhz(standby, down ? -1 : 1, 108, 117, false); break;
    case 4: step_hundredths(standby, down ? -5 : 5, false); break;
    default: break;
  }
}

void adf_head(bool down, unsigned char value)
{
  int& standby = navi.adf_freq[1];
  auto step = [&](int s) {
    standby = ((standby + s) % 1000 + 1000) % 1000;
    adf_timer_showing = 0;
  };
  switch (value) {
    case 0: if (dif_press()) toggle(flt[0].radio_power[row_nav][place_adf1]); break;
    case 1:
      if (dif_press()) {
        swap(navi.adf_freq[0], standby);
        toggle(navi.standby_flip[flip_adf1]);
      }
      break;
    case 2: if (dif_press()) toggle(navi.audio_selection[audio_adf1]); break;
    case 3: step(down ? -10 : 10); break;
    case 4: step(down ? -1 : 1); break;
    case 5: if (down && dif_press()) toggle(adf_ant); break;
    case 6: if (down && dif_press()) toggle(adf_bfo); break;
    case 7:
      if (down && dif_press()) {
        adf_timer_showing = 1;
        toggle(adf_timer_running);
      }
      break;
    case 8:
      if (down) adf_timer_sec = 0.0f, adf_timer_showing = 1;
      break;
    default: break;
  }
}

void transponder(bool down, unsigned char value)
{
  flt_class& f = flt[0];
  if (value <= 4 && down) {
    f.transponder_mode = value;
    return;
  }
  if (value >= 5 && value <= 8) {
    const int place[] = {1000, 100, 10, 1};
    const int p = place[value - 5];
    const int digit = f.transponder_code / p % 10;
    const int next = ((digit + (down ? -1 : 1)) % 8 + 8) % 8;
    f.transponder_code += (next - digit) * p;
  } else if (value == 9 && down) {
    press("sim/transponder/transponder_ident");
  }
}

void knob(bool down, unsigned char value)
{
  const float f = down ? -1.0f : 1.0f;
  const int box = value & 0x20 ? 2 : 1;
  const bool fast = (value & 0x10) != 0;
  const int which = value & 0x0F;
  if (value == 0x60 || value == 0x61) {
    if (!flt.empty()) flt[0].move_ptch_trim(f * 0.01f / std::max(xtim.frame_period, 1e-4f));
    return;
  }
  if (box == 2) has_box2 = 1;
  const int sides = has_box2 ? 2 : 1;
  for (int side = 0; side < sides; ++side) {
    switch (which) {
      case 2: {
        float& bug = side == 0 ? otto.heading_mag : otto.heading_mag2;
        bug = wrap360(bug + f * (fast ? 3.0f : 1.0f));
        break;
      }
      case 3: {
        float& baro = side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
        baro = std::clamp(baro + f * (fast ? 0.01f : 0.005f), 0.0f, 35.0f);
        break;
      }
      case 4:
      case 5: {
        float& obs = navi.obs_course[side][which - 4];
        obs = wrap360(obs + f * (fast ? 2.0f : 1.0f));
        break;
      }
      default: break;
    }
  }
}

// The fitted ice switch drives every anti-ice system it does not own itself.
void ice_step(flt_class& f)
{
  int* ice = f.anti_ice;
  int master = 0;
  if (joys.eq_pfc_ice_pitot) master = ice[flt_ice_pitot_heat_on_pilot];
  else if (joys.eq_pfc_ice_inlet) master = ice[flt_ice_inlet_heat_on];
  else if (joys.eq_pfc_ice_all) master = ice[flt_ice_all_on];
  else return;
  if (master == -1) return;
  if (!joys.eq_pfc_ice_inlet) ice[flt_ice_inlet_heat_on] = ice[flt_ice_inlet_heat_on + 1] = master;
  ice[flt_ice_prop_heat_on] = ice[flt_ice_window_heat_on] = master;
  if (!joys.eq_pfc_ice_pitot) ice[flt_ice_pitot_heat_on_pilot] = ice[flt_ice_pitot_heat_on_copilot] = master;
  ice[flt_ice_AOA_heat_on] = ice[flt_ice_surfce_heat_on] = ice[flt_ice_surfce_heat_right_on] = master;
}

}  // namespace

int dif_press()
{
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
  const float old_prev = trim_prev_time;
  trim_prev_time = xtim.total_running_time;

  if (joys.eq_pfc_throt || joys.eq_pfc_avio) {
    if (id == 0xD2) f.gear_handle_down = 0;
    if (id == 0xC2) f.gear_handle_down = 1;
    if (id == 0x90) {
      const float n = static_cast<float>(std::max(v.acf_flap_detents, 1));
      if (joys.eq_pfc_3_flaps) {
        if (value == 1) f.flaprqst = 0.0f;
        if (value == 0) f.flaprqst = 1.0f / n;
        if (value == 2) f.flaprqst = 1.0f;
      } else if (joys.eq_pfc_4_flaps) {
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

  if (id == 0xD0) elev_trimming_dn = 1;
  if (id == 0xD1) elev_trimming_up = 1;
  if (id == 0xC0 || id == 0xC1) elev_trimming_dn = elev_trimming_up = 0;
  if ((id == 0xD0 || id == 0xD1) && otto.autopilot_mode > 1 && !f.broken(0, 112, 0) && !otto.control_wheel_steering) {
    otto.autopilot_mode = 1;
    otto.disconnect_time = -999.0f;
    otto.autothrottle_enabled = 0;
  }
  if (xtim.sim_speed != 0.0f) {
    const float frames = (xtim.total_running_time - old_prev) / std::max(xtim.frame_period, 1e-4f);
    if (elev_trimming_dn) f.move_ptch_trim(-frames);
    if (elev_trimming_up) f.move_ptch_trim(frames);
  }

  for (int e = 0; e < 2; ++e)
    if (start_switch_engaged[e]) flt_class::hit_starter(0, e);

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
    old_avio = f.avionics_on;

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
    } else {
      if (value == 0x10) f.prop_sync_on = 0;
      if (value == 0x11) f.prop_sync_on = 1;
    }
    if ((id == 0x91 || id == 0x96) && (value == 1 || value == 2)) {
      float& cowl = f.engn[id == 0x91 ? 0 : 1].cowl_flap_ratio;
      cowl = std::clamp(cowl + (value == 1 ? -0.1f : 0.1f), 0.0f, 1.0f);
    }
    if (!joys.eq_pfc_dual_cowl) f.engn[1].cowl_flap_ratio = f.engn[0].cowl_flap_ratio;
    // Panel buttons act once per press.
    const unsigned char buttons[] = {0xB0, 0xB1, 0xB5, 0xB3, 0xB4, 0xB2};
    for (int b = 0; b < 6; ++b)
      if (id == buttons[b]) pan_pressed_new = b + 1;
    if (id >= 0xA0 && id <= 0xA5) pan_pressed_new = 0;
    if (pan_pressed_new != pan_pressed_old) {
      pan_pressed_old = pan_pressed_new;
      if (pan_pressed_new == 1) press("sim/replay/replay_toggle");
      if (pan_pressed_new == 3) press("sim/operation/pause_toggle");
    }
    if (id == 0xD4 || id == 0xC4)
      for (int e = 0; e < std::clamp(v.acf_num_engn, 0, flt_engines); ++e)
        f.engn[static_cast<size_t>(e)].carb_heat_ratio = id == 0xD4 ? 1.0f : 0.0f;
    if (id == 0x9A) {
      f.navigation_lights_on = (value & 0x02) ? 1 : 0;
      f.beacon_lights_on = f.strobe_lights_on = (value & 0x01) ? 1 : 0;
      for (float& l : f.landing_lights_switch) l = (value & 0x04) ? 1.0f : 0.0f;
      f.taxi_light_on = (value & 0x08) ? 1 : 0;
    }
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

void pfc_radio_heads(unsigned char id, unsigned char value)
{
  const bool down = (id & 0xF0) == 0xF0;
  switch (id) {
    case 0xF0: case 0xE0: com_head(0, down, value); break;
    case 0xF2: case 0xE2: com_head(1, down, value); break;
    case 0xF1: case 0xE1: nav_head(0, down, value); break;
    case 0xF3: case 0xE3: nav_head(1, down, value); break;
    case 0xF5: case 0xE5: adf_head(down, value); break;
    case 0x94:
      if (value <= 4) flt[0].transponder_mode = value;
      break;
    case 0xF7: case 0xE7: transponder(down, value); break;
    case 0xF4:
      if (value == 7) navi.dme_mode = 0;
      if (value == 8) navi.dme_mode = 1;
      if (value == 1) navi.dme_mode = 2;
      if (value == 0) flt[0].radio_power[row_nav][place_dme] = 0;
      if (value == 5 || value == 6) {
        flt[0].radio_power[row_nav][place_dme] = 1;
        navi.dme_source = value - 5;
      }
      break;
    case 0xF8: case 0xE8: knob(down, value); break;
    default: break;
  }
}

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
  // HDG and NAV held together swap which 430-class unit feeds the GPS.
  if (hdg_down && nav_down) {
    if (!g430_src_toggled) g430_source_select = g430_source_select == 0 ? 1 : 0;
    g430_src_toggled = 1;
  } else {
    g430_src_toggled = 0;
  }
  if (!code || !dif_press()) return;
  switch (code) {
    case 1:
      if (otto.autopilot_mode == 2) {
        otto.autopilot_mode = 1;
        otto.disconnect_time = -999.0f;
        otto.autothrottle_enabled = 0;
      } else {
        otto.autopilot_mode = 2;
        otto.disconnect_time = -999.0f;
      }
      break;
    case 5:
    case 7: {
      const float s = code == 5 ? -1.0f : 1.0f;
      if (otto.altitude_mode == 4) otto.vertical_velocity += 100.0f * s;
      if (otto.altitude_mode == 3) otto.sync_hold_pitch_deg += s;
      (code == 5 ? pfc_otto_trim_holding_dn : pfc_otto_trim_holding_up) = 1;
      break;
    }
    case 6: pfc_otto_trim_holding_dn = 0; break;
    case 8: pfc_otto_trim_holding_up = 0; break;
    case 10: press("sim/autopilot/altitude_hold"); break;
    case 11: press("sim/autopilot/heading"); break;
    case 12: press("sim/autopilot/NAV"); break;
    case 13: press("sim/autopilot/approach"); break;
    case 14: press("sim/autopilot/back_course"); break;
    case 15: otto.ann_test_until = xtim.total_running_time + 1.0f; break;
    default: break;
  }
}
