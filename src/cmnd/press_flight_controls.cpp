// Press actions of the flight controls, trims, gear, brakes and flaps, and
// of the other one-shot controls under "sim/flight_controls/".
#include <array>
#include <functional>
#include <utility>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"
#include "input/joys.h"
#include "panel/panel_switches.h"
#include "shell/shell_globals.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "views/zoom.h"

namespace {

using flt_act = void (*)(flt_class& f, const veh_class& v);

inline constexpr int flap_kind_flaps = 10;
// Ten steps take the rudder from centre to full deflection.
inline constexpr float rudder_step = 0.1f;
// Two steps go from retracted (0) to full (1), and one step up from 0 lands exactly on sbrk_armed.
inline constexpr float sbrk_step = 0.5f;
inline constexpr float sbrk_armed = -0.5f;  // armed to deploy on touchdown
inline constexpr float parkbrake_regular = 0.5f;
inline constexpr int carrier_ils_freq = 10810;  // 108.10 MHz
// On the same scale this is 108.20 MHz.
inline constexpr int carrier_ils_alt_freq = 10820;
inline constexpr float eject_push = 15.0f;  // m/s along the body's vertical axis

// The path becomes a command index once, at registration; the action is moved into cmnd and runs
// at each press.
void on_press(const char* path, std::function<void()> action)
{
  cmnd.set_press(CMND_builtin_index(path), std::move(action));
}

// For actions on the focused aircraft: nothing when the focus names no slot.
void on_press_flt(const char* path, flt_act act)
{
  // The focus is tested and read at the press, so the action reaches the aircraft that has the
  // focus then.
  on_press(path, [act] {
    if (focus_valid()) act(focus_flt(), focus_veh());
  });
}

// Any nonzero value counts as on and becomes 0.
int toggled(int v) { return v == 0 ? 1 : 0; }

void move_rudder(flt_class& f, float delta)
{
  // The limits hold at both ends: a step right from 0.95 gives 1.0, not 1.05.
  f.yoke_heading_ratio = dial_clamp(f.yoke_heading_ratio + delta, -1.0f, 1.0f);
  // All three rudder commands raise this flag, the centring one included.
  joys.eq_ped_nobrk = 1;
}

// The lowest lever position: aircraft that can deploy on touchdown have an armed notch below
// retracted, others stop at 0.
float sbrk_low(const veh_class& v) { return v.acf_sbrk_on_td_EQ ? sbrk_armed : 0.0f; }

// A vector of the aircraft's body frame (x right, y up, z aft) in the
// local frame: rolled, pitched, then turned to the heading.
std::array<double, 3> body_to_local(const flt_class& f, double x, double y, double z)
{
  // The cr/sr, cp/sp and ch/sh pairs serve as cosine and sine of roll, pitch and heading. Each
  // stage feeds the next, so the order matters. For example, forward (0, 0, -1) at heading 90 with
  // wings level comes out as (1, 0, 0), and up (0, 1, 0) rolled 90 to the right also becomes (1,
  // 0, 0).
  const double x1 = x * f.cr + y * f.sr;
  const double y1 = -x * f.sr + y * f.cr;
  const double y2 = y1 * f.cp - z * f.sp;
  const double z2 = y1 * f.sp + z * f.cp;
  return {x1 * f.ch - z2 * f.sh, y2, x1 * f.sh + z2 * f.ch};
}

// Gives the ejected viewpoint its starting position, velocity and attitude from the aircraft, then
// hands over to the free camera.
void eject(flt_class& f, const veh_class& v, int32_t free_camera)
{
  // A further press while the flag is set would restart the ejection from where the aircraft is
  // now.
  if (zoom.eject_on) return;
  zoom.eject_on = 1;
  // This is only an offset from the aircraft's reference point, turned to its attitude; the loop
  // adds the position.
  const std::array<double, 3> eye = body_to_local(f, v.acf_pe_xyz[0], v.acf_pe_xyz[1], v.acf_pe_xyz[2]);
  // The push follows the aircraft's own up direction. Inverted in level flight, the 15 m/s points
  // straight down.
  const std::array<double, 3> push = body_to_local(f, 0.0, eject_push, 0.0);
  const double pos[3] = {f.local_x, f.local_y, f.local_z};
  const double vel[3] = {f.local_vx, f.local_vy, f.local_vz};
  const double att[3] = {f.psi, f.theta, f.phi};
  for (int i = 0; i < 3; ++i) {
    zoom.eject_pos[i] = pos[i] + eye[static_cast<std::size_t>(i)];
    // The aircraft's speed is kept and the push added to it, so the viewpoint first travels along
    // with the aircraft.
    zoom.eject_vel[i] = vel[i] + push[static_cast<std::size_t>(i)];
    zoom.eject_att[i] = att[i];
  }
  // The view changes last, when all of the ejection state is filled in.
  zoom.poke_zoom(free_camera, 0);
}

void register_trim_and_rudder()
{
  // Takeoff trim is a value from the aircraft's design, unlike the rudder and aileron commands,
  // which centre at 0.
  on_press_flt("sim/flight_controls/pitch_trim_takeoff",
               [](flt_class& f, const veh_class& v) { f.set_ptch_trim(v.acf_takeoff_trim_11); });
  on_press_flt("sim/flight_controls/rudder_trim_center", [](flt_class& f, const veh_class&) { f.set_hdng_trim(0.0f); });
  on_press_flt("sim/flight_controls/aileron_trim_center", [](flt_class& f, const veh_class&) { f.set_roll_trim(0.0f); });
  on_press_flt("sim/flight_controls/rudder_lft", [](flt_class& f, const veh_class&) { move_rudder(f, -rudder_step); });
  on_press_flt("sim/flight_controls/rudder_ctr", [](flt_class& f, const veh_class&) {
    joys.eq_ped_nobrk = 1;
    f.yoke_heading_ratio = 0.0f;
  });
  on_press_flt("sim/flight_controls/rudder_rgt", [](flt_class& f, const veh_class&) { move_rudder(f, rudder_step); });
}

void register_flaps_and_gear()
{
  // Infinite flaps move only while held.
  on_press_flt("sim/flight_controls/flaps_up", [](flt_class& f, const veh_class& v) {
    if (!v.acf_flaps_are_infinite) f.del_flap_slat(flap_kind_flaps, -1);
  });
  on_press_flt("sim/flight_controls/flaps_down", [](flt_class& f, const veh_class& v) {
    if (!v.acf_flaps_are_infinite) f.del_flap_slat(flap_kind_flaps, 1);
  });
  // The gear goes through the handle, so it sounds and fails as a click does.
  on_press_flt("sim/flight_controls/landing_gear_down", [](flt_class& f, const veh_class&) {
    // The switch call flips the handle, as the toggle command shows, so it is made only when the
    // handle is in the other position. Without the test, a second "down" would raise the gear.
    if (!f.gear_handle_down) update_dashbool(inst_gear_handle_GA, 0);
  });
  on_press_flt("sim/flight_controls/landing_gear_up", [](flt_class& f, const veh_class&) {
    if (f.gear_handle_down) update_dashbool(inst_gear_handle_GA, 0);
  });
  on_press("sim/flight_controls/landing_gear_toggle", [] { update_dashbool(inst_gear_handle_GA, 0); });
  on_press_flt("sim/flight_controls/landing_gear_emer_on", [](flt_class& f, const veh_class&) { f.gear_emer_on = 1; });
  on_press_flt("sim/flight_controls/landing_gear_emer_off", [](flt_class& f, const veh_class&) { f.gear_emer_on = 0; });
  on_press("sim/flight_controls/pump_flaps_and_gear", [] {
    update_dashbool(inst_but_gear_pump, 0);
    update_dashbool(inst_but_flap_pump, 0);
  });
  on_press_flt("sim/flight_controls/nwheel_steer_toggle",
               [](flt_class& f, const veh_class&) { f.nosewheel_steer_on = toggled(f.nosewheel_steer_on); });
}

void register_speed_brakes()
{
  on_press_flt("sim/flight_controls/speed_brakes_down_one", [](flt_class& f, const veh_class& v) {
    // "Down" moves the lever towards deployed, so the request grows: 0, 0.5, 1.0, and then it
    // stays.
    f.sbrkrqst = dial_clamp(f.sbrkrqst + sbrk_step, sbrk_low(v), 1.0f);
  });
  on_press_flt("sim/flight_controls/speed_brakes_up_one", [](flt_class& f, const veh_class& v) {
    // With touchdown deployment, a step up from 0 arms the brakes at -0.5; without it, the request
    // stays at 0.
    f.sbrkrqst = dial_clamp(f.sbrkrqst - sbrk_step, sbrk_low(v), 1.0f);
  });
  on_press_flt("sim/flight_controls/speed_brakes_down_all", [](flt_class& f, const veh_class&) { f.sbrkrqst = 1.0f; });
  // This retracts to 0 and does not arm, and it also disarms brakes that were at -0.5.
  on_press_flt("sim/flight_controls/speed_brakes_up_all", [](flt_class& f, const veh_class&) { f.sbrkrqst = 0.0f; });
  // Exactly 0.5 counts as not yet deployed and goes to 1.0, as does the armed position.
  on_press_flt("sim/flight_controls/speed_brakes_toggle",
               [](flt_class& f, const veh_class&) { f.sbrkrqst = f.sbrkrqst > 0.5f ? 0.0f : 1.0f; });
}

void register_brakes()
{
  // Any brake command takes over from the auto-brake.
  on_press_flt("sim/flight_controls/brakes_toggle_regular", [](flt_class& f, const veh_class&) {
    f.auto_brake_engaged = 0;
    // Any setting from 0.1 up is released, full braking included; below that, the brake goes to
    // 0.5.
    f.parkbrake = f.parkbrake < 0.1f ? parkbrake_regular : 0.0f;
  });
  on_press_flt("sim/flight_controls/brakes_toggle_max", [](flt_class& f, const veh_class&) {
    f.auto_brake_engaged = 0;
    // Only full braking is released here. From the regular 0.5, the press goes up to 1.0 first.
    f.parkbrake = f.parkbrake < 1.0f ? 1.0f : 0.0f;
  });
  on_press_flt("sim/flight_controls/brakes_regular", [](flt_class& f, const veh_class&) {
    f.auto_brake_engaged = 0;
    f.parkbrake = parkbrake_regular;
  });
  on_press_flt("sim/flight_controls/brakes_max", [](flt_class& f, const veh_class&) {
    f.auto_brake_engaged = 0;
    f.parkbrake = 1.0f;
  });
}

void register_switches()
{
  on_press_flt("sim/flight_controls/tailhook_down", [](flt_class& f, const veh_class&) { f.arresting_gear = 1; });
  on_press_flt("sim/flight_controls/tailhook_up", [](flt_class& f, const veh_class&) { f.arresting_gear = 0; });
  on_press_flt("sim/flight_controls/canopy_open", [](flt_class& f, const veh_class&) { f.canopy_req = 1; });
  on_press_flt("sim/flight_controls/canopy_close", [](flt_class& f, const veh_class&) { f.canopy_req = 0; });
  // Zero and negative requests both count as closed.
  on_press_flt("sim/flight_controls/canopy_toggle",
               [](flt_class& f, const veh_class&) { f.canopy_req = f.canopy_req <= 0 ? 1 : 0; });
  on_press_flt("sim/flight_controls/smoke_toggle", [](flt_class& f, const veh_class&) { f.smoking = toggled(f.smoking); });
  on_press_flt("sim/flight_controls/parachute_flares", [](flt_class& f, const veh_class&) {
    // The count stops at 0, so presses with none left change nothing.
    if (f.parachute_flares > 0) --f.parachute_flares;
  });
  // These commands act by pressing a panel switch, with index 0, and write no flight state here.
  struct button_rec {
    const char* path;
    int type;
  };
  static constexpr button_rec buttons[] = {
      {"sim/flight_controls/tailhook_toggle", inst_but_arrest},
      {"sim/flight_controls/water_scoop_toggle", inst_but_water_scoop},
      {"sim/flight_controls/rotor_brake_toggle", inst_but_rotor_brake},
      {"sim/flight_controls/jettison_payload", inst_but_jettison},
      {"sim/flight_controls/dump_fuel_toggle", inst_but_fuel_dump},
      {"sim/flight_controls/drop_tank", inst_but_drop_tank},
      {"sim/flight_controls/deploy_parachute", inst_but_chute},
      {"sim/flight_controls/ignite_jato", inst_but_JATO},
  };
  for (const button_rec& b : buttons) {
    // The switch type is copied so that the closure holds the number itself.
    const int type = b.type;
    on_press(b.path, [type] { update_dashbool(type, 0); });
  }
}

void register_releases_and_carrier()
{
  // The view command's index is looked up once here and passed to eject at each press.
  const int32_t free_camera = CMND_builtin_index("sim/view/free_camera");
  on_press("sim/flight_controls/eject", [free_camera] {
    if (focus_valid()) eject(focus_flt(), focus_veh(), free_camera);
  });
  on_press("sim/flight_controls/glider_tow_release", [] {
    if (ren.glider_tow_linked) ren.glider_tow_linked = 0;
  });
  on_press("sim/flight_controls/winch_release", [] {
    if (ren.winch_linked) ren.winch_linked = 0;
  });
  on_press("sim/flight_controls/carrier_ILS", [] {
    // Any other frequency goes to 108.10 first; further presses alternate between 108.20 and
    // 108.10.
    navi.nav_freq[0] = navi.nav_freq[0] == carrier_ils_freq ? carrier_ils_alt_freq : carrier_ils_freq;
    // The HSI that the autopilot follows is turned to NAV 1.
    const int side = otto.autopilot_source == 1 ? 1 : 0;
    // Autopilot source 1 selects side 1, and any other value side 0.
    navi.hsi_selector[side] = 0;
  });
}

}  // namespace

// No aircraft needs to have the focus at this point, because actions that use one test for it when
// pressed.
void CMND_register_press_flight_controls()
{
  register_trim_and_rudder();
  register_flaps_and_gear();
  register_speed_brakes();
  register_brakes();
  register_switches();
  register_releases_and_carrier();
}
