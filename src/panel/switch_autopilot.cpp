// The autopilot, navigation-source and display selector switches: the
// flight-director mode switches and the autopilot head's buttons, the
// knots/Mach switch, the trim resets, the HSI and RMI source selectors and
// the EFIS map range and mode selectors.
#include "systems/otto_laws.h"

#include <algorithm>
#include <cmath>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/switch_call.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr int mode_off = 0, mode_servos = 2;
constexpr int slot_ap_fail = 81, slot_ap_disco = 80;
constexpr float no_disconnect = -999.0f;
constexpr int altitude_mode_reset = 3;
constexpr int source_gps = 4;
constexpr int map_ranges = 6, map_modes = 4;

// Clears the disconnect state on every call, then does as much as the transition needs. Leaving
// servos zeroes the two sound slots and drops the autothrottle. The armed and engaged modes are
// reset only when the new mode is off or the old one was, so going between flight director and
// servos keeps them.
void mode_change(int from, int to)
{
  otto.autopilot_mode = to;
  otto.disconnect_time = no_disconnect;
  otto.disconnect_count = 0;
  if (from == mode_servos && to == mode_servos) return;
  if (from == mode_servos) {
    soun.SOUND_set(slot_ap_fail, 0.0f, 0.0f);
    soun.SOUND_set(slot_ap_disco, 0.0f, 0.0f);
    otto.autothrottle_enabled = 0;
    if (to != mode_off) return;
  } else if (to != mode_off && from != mode_off) {
    // Flight director to servos, or to itself: the selected modes carry on.
    return;
  }
  otto.heading_mode = 0;
  otto.altitude_mode = altitude_mode_reset;
  otto.flight_director_pitch = otto.flight_director_roll = 0.0f;
  otto.hnav_armed = otto.altitude_hold_armed = otto.vnav_armed = otto.backcourse_on = 0;
  otto.approach_armed = otto.glideslope_status = 0;
  otto.flag_a = otto.flag_b = otto.mode_word = 0;
}

bool flight_director(switch_call& c)
{
  const int m = otto.autopilot_mode;
  switch (c.type) {
    case inst_but_SC_fdir_mode:
    case inst_but_DC_fdir_mode:
      // A turn against an end stop still calls mode_change with equal modes, which clears the
      // disconnect state.
      if (const int step = c.knob_step(); step != 0) mode_change(m, std::clamp(m + step, 0, 2));
      c.show(otto.autopilot_mode, 2);
      return true;
    case inst_but_otto_pwr:
      // From the flight-director mode a click switches off; servos are reached only from off.
      if (c.click()) mode_change(m, m != mode_off ? mode_off : mode_servos);
      c.show(otto.autopilot_mode != mode_off ? 1 : 0, 1);
      return true;
    case inst_ott_FD_GA:
    case inst_ott_AP_GA:
      if (c.click_panel_only())
        CMND_press_once(CMND_builtin_index(c.type == inst_ott_FD_GA ? "sim/autopilot/fdir_toggle" : "sim/autopilot/servos_toggle"));
      // These lamps jump between frames 0 and 2. The flight-director one is lit in servos mode
      // too, since that mode is also above 0.
      c.show((c.type == inst_ott_FD_GA ? otto.autopilot_mode > 0 : otto.autopilot_mode == mode_servos) ? 2 : 0, 2);
      return true;
    default: return false;
  }
}

bool knots_mach(switch_call& c, flt_class& f)
{
  if (c.type != inst_but_knots_mach) return false;
  // Kept from before the click: it tells which way to convert, and it is the state shown, so the
  // new frame appears on the next call.
  const int was = otto.airspeed_is_mach;
  if (c.click(10.0f, 10.0f)) {
    // The setting has to be converted together with the flag, or a speed of 250 knots would be
    // read as a Mach number.
    otto.airspeed = was != 0 ? otto_mach_to_ias_kts(otto.airspeed, f.speed_sound_ms, f.temperature_ambient_c, f.pressure_pa)
                             : otto_ias_kts_to_mach(otto.airspeed, f.speed_sound_ms, f.temperature_ambient_c, f.pressure_pa);
    otto.airspeed_is_mach = was != 0 ? 0 : 1;
  }
  c.show(was != 0 ? 1 : 0, 1);
  return true;
}

bool trim_resets(switch_call& c, flt_class& f)
{
  if (c.type != inst_but_rud_trim_reset && c.type != inst_but_ail_trim_reset) return false;
  // True on every frame while held, so the trim is kept at 0 until the button is released.
  const bool pressed = c.press();
  if (pressed && c.type == inst_but_rud_trim_reset) f.set_hdng_trim(0.0f);
  if (pressed && c.type == inst_but_ail_trim_reset) f.set_roll_trim(0.0f);
  c.show(pressed ? 1 : 0, 1);
  return true;
}

// A selector between NAV 1, NAV 2 and, with three positions, the GPS,
// which pulls the source into its own range every call.
void source_selector(switch_call& c, int& source, int positions)
{
  // The GPS is value 4 but position 2. On a two-position switch a source left at 4 is therefore
  // clamped to position 1, NAV 2, even without a click.
  const int at = source == source_gps ? 2 : source;
  const int k = std::clamp(at + c.knob_step(), 0, positions - 1);
  source = k == 2 ? source_gps : k;
  c.show(k, positions - 1);
}

bool nav_sources(switch_call& c)
{
  // Any side other than 0 counts as 1, which keeps the selector index within the pair.
  const int side = navi.instrument_side == 0 ? 0 : 1;
  switch (c.type) {
    case inst_but_hsi_12: source_selector(c, navi.hsi_selector[side], 2); return true;
    case inst_but_hsi_12GPS: source_selector(c, navi.hsi_selector[side], 3); return true;
    case inst_but_rmi_12: source_selector(c, navi.rmi_selector[side], 2); return true;
    case inst_but_rmi_12GPS: source_selector(c, navi.rmi_selector[side], 3); return true;
    case inst_but_hsi_1GPS: {
      int& s = navi.hsi_selector[side];
      // Either direction toggles. NAV 2, left by another switch, shows as the GPS position, and
      // the next turn takes it to NAV 1.
      if (c.knob_step() != 0) s = s == 0 ? source_gps : 0;
      c.show(s != 0 ? 1 : 0, 1);
      return true;
    }
    default: return false;
  }
}

bool map_selectors(switch_call& c)
{
  switch (c.type) {
    case inst_but_map_zoom:
    case inst_but_map_zoom_close:
      // Set on every call, clicked or not, so it holds the type of whichever zoom switch was
      // served last.
      navi.map_zoom_type = c.type;
      // The constant is the highest position, not a count: ranges run 0..6, and modes below 0..4.
      navi.efis_map_range = std::clamp(navi.efis_map_range + c.knob_step(), 0, map_ranges);
      c.show(navi.efis_map_range, map_ranges);
      return true;
    case inst_but_map_mode:
      navi.efis_map_mode = std::clamp(navi.efis_map_mode + c.knob_step(), 0, map_modes);
      c.show(navi.efis_map_mode, map_modes);
      return true;
    default: return false;
  }
}

}  // namespace

// The user's aircraft must exist, as sw_user is dereferenced unchecked. The families are tried
// until one claims the type; the others return false without touching anything, so their order is
// free.
bool switch_autopilot(switch_call& c)
{
  flt_class& f = *sw_user();
  return flight_director(c) || knots_mach(c, f) || trim_resets(c, f) || nav_sources(c) || map_selectors(c);
}
