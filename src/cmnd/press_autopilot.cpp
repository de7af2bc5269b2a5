/*
 * Gives the autopilot's commands their press actions, which run once per press and mostly change
 * the shared otto state. Each action is bound to its path at registration and finds its aircraft
 * when it runs. Switching between off, flight director and servos mostly goes through change_fdir,
 * which also settles warnings, autothrottle, yaw damper and modes. Design flags come from the
 * focused aircraft, while the yaw damper and the attitude source come from the user's aircraft in
 * slot 0. Approach and back course must switch the autopilot on before they arm anything.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"
#include "cmnd/press_instruments.h"
#include "fm/flt.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

// Flight-director levels.
constexpr int fdir_off = 0;
// The levels are consecutive numbers in rising order, because the up-one and down-one commands
// step through them by adding or subtracting 1.
constexpr int fdir_on = 1;
constexpr int fdir_servos = 2;

// Attitude sources a design may name for the bars.
constexpr int ah_source_ahrs = 10;
// The sources form a range whose first value is subtracted to index indi.attitude, so the two ends
// must match the layout of that table.
constexpr int ah_source_vacuum = 12;

// The dial and pitch limits repeat those in hold_autopilot.cpp. Change both together, or a press
// and a hold of the same command will stop at different values.
constexpr float vvi_dial_limit = 3000.0f;
constexpr float altitude_dial_max = 99900.0f;
constexpr float sync_pitch_min = -10.0f;
constexpr float sync_pitch_max = 20.0f;
constexpr float sync_roll_limit = 30.0f;

// Any value other than 0 counts as on and becomes 0.
void toggle(int& v) { v = v == 0 ? 1 : 0; }

void press(const char* path, std::function<void()> action)
{
  cmnd.set_press(CMND_builtin_index(path), std::move(action));
}

// Design values of the focused aircraft, 0 without one.
const veh_class* focused_design() { return focus_valid() ? &focus_veh() : nullptr; }
// Without a focused aircraft every flag reads as 0, so optional features count as absent and
// callers need no check of their own.
int design_flag(int veh_class::*key)
{
  const veh_class* v = focused_design();
  return v ? v->*key : 0;
}
float never_exceed() { return focused_design() ? focused_design()->acf_Vne_kts : 0.0f; }

void clear_disconnect_warning()
{
  otto.disconnect_time = -999.0f;
  otto.disconnect_count = 0;
}

void silence_disconnect_sounds()
{
  soun.SOUND_set(sound_slot_autopilot_fail, 0.0f, 0.0f);
  soun.SOUND_set(sound_slot_autopilot_disco, 0.0f, 0.0f);
}

// This also zeroes the director bars, so sync_bars has to be called after it and not before.
void clear_modes()
{
  otto.clear_modes();
  otto.flight_director_pitch = 0.0f;
  otto.flight_director_roll = 0.0f;
  otto.mode_word = 0;
}

// The bars start where the attitude source that the user's design names
// shows the aircraft, on the side the autopilot flies from.
void sync_bars()
{
  if (veh.empty()) return;
  const int type = veh[0].acf_otto_ah_source_type;
  // A source outside the range leaves the bars as they are, which after clear_modes means at 0.
  if (type < ah_source_ahrs || type > ah_source_vacuum) return;
  const int side = otto.autopilot_source == 1 ? 1 : 0;
  // Each source has two rows, pilot then co-pilot. Source 12 on the co-pilot's side gives (12 -
  // 10) * 2 + 1 = row 5.
  const float* shown = indi.attitude[(type - ah_source_ahrs) * 2 + side];
  otto.flight_director_pitch = shown[1];
  otto.flight_director_roll = shown[2];
}

bool user_has_yaw_damper()
{
  if (veh.empty()) return false;
  const veh_class& v = veh[0];
  // One non-zero gain is enough for the design to count as having a yaw damper.
  return v.acf_ASlo_psidot_k != 0.0f || v.acf_AShi_beta_k != 0.0f || v.acf_AShi_betadot_k != 0.0f;
}

// Moves the autopilot to another level with all that goes with it. Modes are cleared only when the
// old or the new level is off; between flight director and servos they carry on. Going from 1 to 2
// keeps the modes, while 0 to 1 clears them and then sets the bars.
void change_fdir(int next)
{
  const int old = otto.autopilot_mode;
  if (old == fdir_servos) {
    // Pressing servos while they are on only clears the warning; the early return protects the
    // modes and the autothrottle.
    if (next == fdir_servos) {
      clear_disconnect_warning();
      return;
    }
    otto.autopilot_mode = next;
    silence_disconnect_sounds();
    clear_disconnect_warning();
    // Leaving the servos takes the autothrottle with it, even when the flight director stays on.
    otto.autothrottle_enabled = 0;
  } else {
    clear_disconnect_warning();
    otto.autopilot_mode = next;
    // The yaw damper comes on with the servos but is not switched off with them here; that is left
    // to fdir_off_and_yaw_damper.
    if (next == fdir_servos && user_has_yaw_damper() && !flt.empty()) flt[0].yaw_damper_on = 1;
  }
  if (next == fdir_off || old == fdir_off) {
    clear_modes();
    if (next != fdir_off) sync_bars();
  }
}

void fdir_off_and_yaw_damper()
{
  change_fdir(fdir_off);
  if (!flt.empty()) flt[0].yaw_damper_on = 0;
}

// Does not go through change_fdir, so engaged servos stay at their level and the autothrottle is
// untouched. Only an autopilot that is off is raised, to flight director, with cleared modes and
// fresh bars.
void control_wheel_steer()
{
  silence_disconnect_sounds();
  clear_disconnect_warning();
  otto.control_wheel_steering = 1;
  if (otto.autopilot_mode == fdir_off) {
    otto.autopilot_mode = fdir_on;
    clear_modes();
    sync_bars();
  }
}

// An approach or back-course press switches an idle autopilot on first:
// the flight director where the design has one, else straight to servos.
void engage_for_approach()
{
  // An autopilot that is already on keeps its level, so an approach press does not engage the
  // servos on top of a running flight director.
  if (otto.autopilot_mode != fdir_off) return;
  const bool has_fd = design_flag(&veh_class::acf_has_SC_fd) || design_flag(&veh_class::acf_has_DC_fd);
  change_fdir(has_fd ? fdir_on : fdir_servos);
}

void set_approach_flags(int glide_slope, int lateral, int back_course)
{
  otto.approach_armed = glide_slope;
  otto.hnav_armed = lateral;
  otto.backcourse_on = back_course;
}

// Works as a toggle. In nav mode the approach flag alone decides; in other modes both the approach
// and the lateral flag must be set for the press to cancel. With only the lateral flag set, a
// press therefore arms both.
void approach()
{
  // This must come first: starting from off clears the modes, and the heading mode is read just
  // below.
  engage_for_approach();
  if (otto.heading_mode == ott_nav) {
    if (!otto.approach_armed) {
      set_approach_flags(1, 1, 0);
    } else {
      otto.set_mode(ott_rol);
      otto.set_mode(ott_pit);
      // The flags are written after the mode changes, so these values stand whatever set_mode does
      // to them.
      set_approach_flags(0, 0, 0);
    }
  } else if (!otto.approach_armed || !otto.hnav_armed) {
    set_approach_flags(1, 1, 0);
  } else {
    set_approach_flags(0, 0, 0);
  }
}

// Follows the pattern of approach() but toggles on the back-course flag and arms all three.
// Cancelling in nav mode asks only for roll mode and does not request pitch mode as approach()
// does.
void back_course()
{
  engage_for_approach();
  if (otto.heading_mode == ott_nav) {
    if (!otto.backcourse_on) {
      set_approach_flags(1, 1, 1);
    } else {
      otto.set_mode(ott_rol);
      set_approach_flags(0, 0, 0);
    }
  } else if (!otto.backcourse_on || !otto.hnav_armed) {
    set_approach_flags(1, 1, 1);
  } else {
    set_approach_flags(0, 0, 0);
  }
}

void altitude_arm()
{
  // Once the glide slope is flown, the press is ignored and the armed state stays as it was.
  if (otto.altitude_mode == ott_gls) return;
  toggle(otto.altitude_hold_armed);
  // On designs with this flag, arming during altitude hold changes to pitch mode, so the aircraft
  // is free to leave the held altitude. Disarming never changes the mode.
  if (otto.altitude_hold_armed && design_flag(&veh_class::acf_go_to_pitch_mode_on_alt_arm) &&
      otto.altitude_mode == ott_alt)
    otto.set_mode(ott_pit);
}

void set_autothrottle(int on)
{
  otto.autothrottle_enabled = on;
  // Turning the autothrottle on and turning it off both end the speed mode, with pitch mode in its
  // place.
  if (otto.altitude_mode == ott_spd) otto.set_mode(ott_pit);
}

// Dial steps of one press. The airspeed dial moves by whole knots (or whole
// Mach units) even when it shows Mach.
void step_airspeed(float by) { otto.airspeed = dial_snap(otto.airspeed, by, 0.0f, never_exceed()); }
void step_vvi(float by)
{
  otto.vertical_velocity = dial_snap(otto.vertical_velocity, by, -vvi_dial_limit, vvi_dial_limit);
}
void step_altitude(float by) { otto.altitude = dial_snap(otto.altitude, by, 0.0f, altitude_dial_max); }
void step_heading(float by) { otto.heading_mag = dial_wrap_360(otto.heading_mag + by); }

void override_roll(float by)
{
  // The mode is requested only when it is not active yet, so further presses just add to the held
  // angle. At the limit, 30 + 1 stays 30.
  if (otto.heading_mode != ott_rol) otto.set_mode(ott_rol);
  otto.sync_hold_roll_deg = dial_clamp(otto.sync_hold_roll_deg + by, -sync_roll_limit, sync_roll_limit);
}

void override_pitch(float by)
{
  if (otto.altitude_mode != ott_pit) otto.set_mode(ott_pit);
  otto.sync_hold_pitch_deg = dial_clamp(otto.sync_hold_pitch_deg + by, sync_pitch_min, sync_pitch_max);
}

// dir is -1 for nose down, +1 for nose up.
void nose(int dir)
{
  // The switch below reads the mode again after this, so a press during go-around can carry on as
  // a pitch step.
  if (otto.altitude_mode == ott_TOGA) otto.set_mode(ott_pit);
  switch (otto.altitude_mode) {
    case ott_spd:  // nose down flies faster
      // The sign is turned round: nose down has dir -1 and so raises the speed by 1.
      step_airspeed(static_cast<float>(-dir));
      break;
    case ott_vvi:
      step_vvi(100.0f * static_cast<float>(dir));
      break;
    case ott_pit:
      otto.sync_hold_pitch_deg =
          dial_snap(otto.sync_hold_pitch_deg, 0.5f * static_cast<float>(dir), sync_pitch_min, sync_pitch_max);
      break;
    case ott_alt:
      // The press sets the vertical speed to 0, and the hold action of the same command then moves
      // it from there within its narrower limits.
      if (design_flag(&veh_class::acf_ptch_but_adjusts_alt_hold)) otto.vertical_velocity = 0.0f;
      break;
    default:
      break;
  }
  // Set in every vertical mode, including those where the press moved nothing.
  otto.pitch_button_held = 1;
}

// The HSI source of the side whose HSI the autopilot follows.
int& followed_hsi_source() { return navi.hsi_selector[navi.instrument_side == 1 ? 1 : 0]; }

void register_fdir()
{
  press("sim/autopilot/fdir_on", [] { change_fdir(fdir_on); });
  press("sim/autopilot/fdir_toggle", [] {
    // The toggle does nothing while the servos are on, so it cannot drop them by accident.
    if (otto.autopilot_mode != fdir_servos) change_fdir(otto.autopilot_mode == fdir_off ? fdir_on : fdir_off);
  });
  press("sim/autopilot/servos_on", [] { change_fdir(fdir_servos); });
  press("sim/autopilot/servos_toggle", [] {
    // Some designs want the flight director on first; for them a press from off is refused.
    if (design_flag(&veh_class::acf_fdir_needed_to_engage_servo) && otto.autopilot_mode == fdir_off) return;
    // Toggling the servos off falls back to flight director, not to off.
    change_fdir(otto.autopilot_mode == fdir_servos ? fdir_on : fdir_servos);
  });
  // At the top level the clamp gives servos again, so change_fdir only clears the warning.
  press("sim/autopilot/fdir_servos_up_one",
        [] { change_fdir(std::clamp(otto.autopilot_mode + 1, fdir_off, fdir_servos)); });
  press("sim/autopilot/fdir_servos_down_one",
        [] { change_fdir(std::clamp(otto.autopilot_mode - 1, fdir_off, fdir_servos)); });
  press("sim/autopilot/servos_fdir_off", [] { change_fdir(fdir_off); });
  press("sim/autopilot/servos_fdir_yawd_off", fdir_off_and_yaw_damper);
  press("sim/autopilot/servos_fdir_yawd_trim_off", [] {
    // Both the flight director and the yaw damper stay as they are unless sw_intr of the user's
    // aircraft is 0.
    if (!flt.empty() && flt[0].sw_intr == 0) fdir_off_and_yaw_damper();
  });
  press("sim/autopilot/control_wheel_steer", control_wheel_steer);
  press("sim/autopilot/approach", approach);
  press("sim/autopilot/back_course", back_course);
}

void register_modes()
{
  // These presses do nothing but request their mode; commands with further steps are registered
  // one by one below.
  constexpr std::pair<const char*, otto_mode> mode_presses[] = {
      {"sim/autopilot/wing_leveler", ott_rol},        {"sim/autopilot/heading", ott_hdg},
      {"sim/autopilot/NAV", ott_nav},                 {"sim/autopilot/pitch_sync", ott_pit},
      {"sim/autopilot/level_change", ott_spd},        {"sim/autopilot/vertical_speed", ott_vvi},
      {"sim/autopilot/altitude_hold", ott_alt},       {"sim/autopilot/terrain_following", ott_ter},
      {"sim/autopilot/glide_slope", ott_gls},         {"sim/autopilot/vnav", ott_vnv},
      {"sim/autopilot/take_off_go_around", ott_TOGA}, {"sim/autopilot/reentry", ott_ree},
  };
  // The mode is copied into a new name because lambdas could not capture a structured binding
  // before C++20.
  for (const auto& [path, mode] : mode_presses) press(path, [m = mode] { otto.set_mode(m); });

  press("sim/autopilot/vertical_speed_pre_sel", [] {
    // The dial is saved and put back around the mode change, so the value chosen beforehand is
    // kept even if set_mode loads another one.
    const float dial = otto.vertical_velocity;
    otto.set_mode(ott_vvi);
    otto.vertical_velocity = dial;
  });
  press("sim/autopilot/altitude_arm", altitude_arm);
  press("sim/autopilot/FMS", [] { toggle(otto.fms_on); });
  press("sim/autopilot/autothrottle_on", [] { set_autothrottle(1); });
  press("sim/autopilot/autothrottle_off", [] { set_autothrottle(0); });
  press("sim/autopilot/autothrottle_toggle", [] { set_autothrottle(otto.autothrottle_enabled == 0 ? 1 : 0); });
  press("sim/autopilot/hsi_select_nav_1", [] { followed_hsi_source() = 0; });
  press("sim/autopilot/hsi_select_nav_2", [] { followed_hsi_source() = 1; });
  // The OBS HSI knobs in hold_instruments.cpp use this same selector as their course index, so the
  // numbers must keep one meaning in both places.
  press("sim/autopilot/hsi_select_gps", [] { followed_hsi_source() = 4; });
  press("sim/autopilot/bank_limit_toggle", [] { toggle(otto.bank_limit_on); });
  press("sim/autopilot/soft_ride_toggle", [] { toggle(otto.soft_ride_on); });
  press("sim/autopilot/listen_g430_1", [] { navi.autopilot_gps_unit = 0; });
  press("sim/autopilot/listen_g430_2", [] { navi.autopilot_gps_unit = 1; });
}

void register_dials()
{
  press("sim/autopilot/airspeed_down", [] { step_airspeed(-1.0f); });
  press("sim/autopilot/airspeed_up", [] { step_airspeed(1.0f); });
  press("sim/autopilot/airspeed_sync", [] {
    // The Mach number is used only when the dial shows Mach and there is an aircraft to read it
    // from; otherwise the pilot's indicated knots are taken.
    otto.airspeed = otto.airspeed_is_mach && !flt.empty() ? flt[0].machno : indi.airspeed_kts_pilot;
  });
  press("sim/autopilot/heading_down", [] { step_heading(-1.0f); });
  press("sim/autopilot/heading_up", [] { step_heading(1.0f); });
  press("sim/autopilot/heading_sync", [] { otto.heading_mag = 0.0f; });
  press("sim/autopilot/vertical_speed_down", [] { step_vvi(-100.0f); });
  press("sim/autopilot/vertical_speed_up", [] { step_vvi(100.0f); });
  press("sim/autopilot/vertical_speed_sync", [] { otto.vertical_velocity = indi.vvi_fpm_pilot; });
  press("sim/autopilot/altitude_down", [] { step_altitude(-100.0f); });
  press("sim/autopilot/altitude_up", [] { step_altitude(100.0f); });
  press("sim/autopilot/altitude_sync", [] { otto.altitude = indi.altitude_ft_pilot; });
  press("sim/autopilot/override_left", [] { override_roll(-1.0f); });
  press("sim/autopilot/override_right", [] { override_roll(1.0f); });
  press("sim/autopilot/override_up", [] { override_pitch(1.0f); });
  press("sim/autopilot/override_down", [] { override_pitch(-1.0f); });
  press("sim/autopilot/nose_down", [] { nose(-1); });
  press("sim/autopilot/nose_up", [] { nose(1); });
}

}  // namespace

void CMND_register_press_autopilot()
{
  register_fdir();
  register_modes();
  register_dials();
  // The instrument presses are registered from here, so one call covers both groups.
  CMND_register_press_instruments();
}
