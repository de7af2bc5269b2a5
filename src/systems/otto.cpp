/*
 * Switches the autopilot between its levels and modes. set_mode acts like a panel button: pressing
 * the button of an active mode mostly drops back to roll or pitch hold, while NAV, glide slope and
 * VNAV are armed here rather than engaged. It first makes sure some level is on through
 * change_level, which resets the modes when coming from off. Several cases call set_mode again, so
 * they set their own mode after that call.
 */
#include "systems/otto.h"

#include "fm/flt.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/appr.h"
#include "systems/otto_inputs.h"
#include "veh/veh.h"

namespace {

constexpr int level_off = 0;
constexpr int level_fd = 1;
constexpr int level_servos = 2;
constexpr float vnav_arm_window_sec = 300.0f;

bool has_flight_director(const veh_class* v) { return v && (v->acf_has_SC_fd != 0 || v->acf_has_DC_fd != 0); }

bool has_yaw_damper(const veh_class* v)
{
  // One nonzero gain is enough to count as having a yaw damper.
  return v && (v->acf_ASlo_psidot_k != 0.0f || v->acf_AShi_beta_k != 0.0f || v->acf_AShi_betadot_k != 0.0f);
}

// Vertical navigation may stay armed only with a path offered, the GPS on
// the HSI and the aircraft above the altitude dial.
bool vnav_may_arm(const otto_class& o)
{
  return o.vnav_path_available != 0 && otto_read_nav().source == otto_hsi_gps && indi.altitude_ft_pilot > o.altitude;
}

}  // namespace

void otto_class::change_level(int level)
{
  const int old = autopilot_mode;
  autopilot_mode = level;
  // Leaving the servo level silences the warning sounds and drops the autothrottle as well; other
  // changes leave the autothrottle alone.
  if (old == level_servos && level != level_servos) {
    soun.SOUND_set(sound_slot_autopilot_fail, 0.0f, 0.0f);
    soun.SOUND_set(sound_slot_autopilot_disco, 0.0f, 0.0f);
    disconnect_time = -999.0f;
    disconnect_count = 0;
    autothrottle_enabled = 0;
  } else {
    disconnect_time = -999.0f;
    disconnect_count = 0;
    flt_class* f = otto_flt();
    if (level == level_servos && f && has_yaw_damper(otto_veh())) f->yaw_damper_on = 1;
  }
  // Starting from off, the bars take the present attitude, so they begin without a jump.
  if (old == level_off) {
    clear_modes();
    const otto_instruments in = otto_read_instruments();
    flight_director_pitch = in.pitch_deg;
    flight_director_roll = in.roll_deg;
    vnav_arm_time = 0.0f;
  }
}

void otto_class::clear_modes()
{
  heading_mode = ott_rol;
  altitude_mode = ott_pit;
  hnav_armed = 0;
  altitude_hold_armed = 0;
  vnav_armed = 0;
  approach_armed = 0;
  backcourse_on = 0;
  fms_on = 0;
  control_wheel_steering = 0;
}

void otto_class::grab_bc()
{
  const veh_class* v = otto_veh();
  // A threshold of 1 degree or less leaves backcourse_on as it is. With 90, a localizer 170
  // degrees off the heading switches it on and one 20 degrees off switches it off.
  if (!v || v->acf_auto_engage_BC_deg <= 1.0f) return;
  backcourse_on = otto_read_nav().localizer() && appr.flts[0] > v->acf_auto_engage_BC_deg ? 1 : 0;
}

void otto_class::lch_toggle(int on)
{
  if (on != 0) {
    autothrottle_enabled = autothrottle_saved;
    return;
  }
  // Saved before it is cleared, or there would be nothing to give back.
  autothrottle_saved = autothrottle_enabled;
  autothrottle_enabled = 0;
  const veh_class* v = otto_veh();
  // Without an autothrottle in use the levers stay where the pilot put them.
  if (autothrottle_saved == 0 || !v) return;
  const float lever = otto_read_instruments().altitude_ft < altitude ? 1.0f : 0.0f;
  for (int e = 0; e < v->acf_num_engn; ++e) flt_class::set_thro(0, e, lever);
}

void otto_class::set_mode(otto_mode mode)
{
  const veh_class* v = otto_veh();
  // The flight director is preferred; an aircraft without one goes straight to the servos.
  if (autopilot_mode <= level_off || otto_failed(otto_fail_computer))
    change_level(has_flight_director(v) ? level_fd : level_servos);

  switch (mode) {
    case ott_rol:
      // Glide slope ties both axes together, so leaving it on one axis releases the other too.
      if (altitude_mode == ott_gls) altitude_mode = ott_pit;
      heading_mode = ott_rol;
      break;
    case ott_pit:
      if (altitude_mode == ott_gls) heading_mode = ott_rol;
      altitude_mode = ott_pit;
      break;
    case ott_hdg:
      if (heading_mode == ott_hdg) {
        set_mode(ott_rol);
      } else {
        // Has to come before the assignment, because this call puts the heading mode back to
        // ott_rol.
        if (altitude_mode == ott_gls) set_mode(ott_pit);
        heading_mode = ott_hdg;
      }
      if (heading_mode == ott_hdg) {
        const float dial = autopilot_source == 1 ? heading_mag2 : heading_mag;
        // The wrap picks the shorter way: dial 10 and heading 350 give -340, which becomes +20, a
        // right turn.
        turn_direction = otto_sign(otto_wrap180(dial - otto_read_instruments().heading_deg_mag));
      }
      break;
    case ott_nav:
      if (heading_mode == ott_nav) {
        set_mode(approach_armed ? ott_pit : ott_rol);
        approach_armed = 0;
      } else {
        approach_armed = 0;
        hnav_armed = hnav_armed ? 0 : 1;
      }
      // Cleared first because grab_bc can return without writing it.
      backcourse_on = 0;
      grab_bc();
      break;
    case ott_vvi:
      if (altitude_mode == ott_vvi) {
        set_mode(ott_pit);
      } else {
        altitude_mode = ott_vvi;
        // The dial takes the present vertical speed, so engaging causes no sudden pitch change.
        vertical_velocity = otto_read_instruments().vvi_fpm;
      }
      break;
    case ott_spd:
      if (altitude_mode == ott_spd) {
        set_mode(ott_pit);
      } else {
        altitude_mode = ott_spd;
        lch_toggle(0);
      }
      if (altitude_mode == ott_spd) {
        const flt_class* f = otto_flt();
        airspeed = airspeed_is_mach && f ? f->machno : otto_read_instruments().airspeed_kts;
      }
      break;
    case ott_alt:
      if (altitude_mode == ott_alt) {
        set_mode(ott_pit);
      } else {
        altitude_mode = ott_alt;
        altitude_hold_armed = 0;
      }
      if (altitude_mode == ott_alt) {
        // Holds the altitude at the moment of engagement, not the one on the dial.
        altitude_hold_ft = otto_read_instruments().altitude_ft;
        if (v && v->acf_load_alt_presel_on_alt_hit) altitude = altitude_hold_ft;
      }
      break;
    case ott_gls:
      if (altitude_mode == ott_gls) {
        set_mode(ott_pit);
        set_mode(ott_rol);
      } else {
        approach_armed = approach_armed ? 0 : 1;
      }
      break;
    case ott_vnv:
      if (altitude_mode == ott_vnv) {
        set_mode(ott_pit);
      } else {
        // Toggled first, then taken back if the conditions fail, so a second press disarms.
        vnav_armed = vnav_armed ? 0 : 1;
        if (vnav_armed && vnav_may_arm(*this))
          vnav_arm_time = static_cast<float>(xtim.total_running_time) + vnav_arm_window_sec;
        else
          vnav_armed = 0;
      }
      break;
    case ott_ter:
      altitude_mode = ott_ter;
      break;
    case ott_TOGA:
      if (v && v->acf_TOGA_discos_servos && autopilot_mode > level_fd && !otto_failed(otto_fail_servos) &&
          control_wheel_steering == 0)
        change_level(level_fd);
      [[fallthrough]];
    case ott_ree:
      // Take-off/go-around and re-entry occupy both axes with the same mode number.
      heading_mode = mode;
      altitude_mode = mode;
      backcourse_on = 0;
      vnav_armed = 0;
      approach_armed = 0;
      hnav_armed = 0;
      break;
  }
}
