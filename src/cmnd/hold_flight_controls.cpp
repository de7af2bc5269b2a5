// Hold actions of the focused aircraft's flight controls, trims, fuel
// valves, landing-light aim and pressurisation.
#include "cmnd/builtin_index.h"
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"
#include "cmnd/hold_families.h"
#include "panel/panel_switches.h"

namespace {

inline constexpr int fail_elec_overhead = 492;
// A ratio of the full flap travel, added once and not scaled by the frame time.
inline constexpr float flap_nudge = 0.01f;  // the request's lead over the handle
inline constexpr float morph_rate = 0.5f;   // sweep, dihedral, incidence, retraction per second
inline constexpr float displace_rate = 0.05f;
inline constexpr float light_aim_rate = 10.0f;  // degrees per second
inline constexpr float light_aim_max = 90.0f;
inline constexpr float cabin_vvi_rate = 250.0f;  // feet per minute per second
inline constexpr float cabin_vvi_min = 250.0f;
inline constexpr float cabin_vvi_max = 2500.0f;
inline constexpr float cabin_alt_rate = 1000.0f;  // feet per second
inline constexpr float cabin_alt_max = 10000.0f;

// For hold actions on the focused aircraft: nothing when the focus names
// no slot.
template <class Act>
void on_hold_focus(const char* path, Act act)
{
  // The focus is tested each time the action runs, not when it is registered, so a held command
  // follows a focus that moves to another slot.
  on_hold(path, [act] {
    if (focus_valid()) act(focus_flt(), focus_veh());
  });
}

// Moves all the shape ratios together, so one pair of commands serves designs with different
// moving parts. At 0.5 per second a full travel from 0 to 1 takes hold steps that add up to 2
// seconds.
void morph(flt_class& f, const veh_class& v, float dir)
{
  for (float* r : {&f.swdi, &f.dihed_rat, &f.incid_rat, &f.wing_retraction_ratio})
    *r = dial_clamp(*r + dir * hold_move(morph_rate), 0.0f, 1.0f);
  // The thrust vector moves at the design's own rate, unlike the four ratios above.
  f.vect_rat = dial_clamp(f.vect_rat + dir * hold_move(v.acf_vect_rate), 0.0f, 1.0f);
}

void register_controls()
{
  for (const float dir : {-1.0f, 1.0f}) {
    const bool plus = dir > 0.0f;
    // Infinite flaps keep the request a fixed nudge ahead of the handle.
    on_hold_focus(plus ? "sim/flight_controls/flaps_down" : "sim/flight_controls/flaps_up",
                  [dir](flt_class& f, const veh_class& v) {
                    // The request is worked out from the handle and not from its own last value,
                    // so it cannot run ahead while the handle lags. With the handle at 0.40 it is
                    // 0.41 going down and 0.39 going up. Designs without infinite flaps ignore the
                    // hold.
                    if (v.acf_flaps_are_infinite)
                      f.flaprqst = dial_clamp(f.flap_handle_deploy_ratio + dir * flap_nudge, 0.0f, 1.0f);
                  });
    on_hold_focus(plus ? "sim/flight_controls/vector_sweep_aft" : "sim/flight_controls/vector_sweep_forward",
                  [dir](flt_class& f, const veh_class& v) { morph(f, v, dir); });
    on_hold_focus(plus ? "sim/flight_controls/blimp_lift_up" : "sim/flight_controls/blimp_lift_down",
                  [dir](flt_class& f, const veh_class& v) {
                    // The ratio is centred on 1, and the design gives how far it may stray to
                    // either side: an acf_disp_rat of 0.1 allows 0.9 to 1.1.
                    f.displace_rat = dial_clamp(f.displace_rat + dir * hold_move(displace_rate), 1.0f - v.acf_disp_rat,
                                                1.0f + v.acf_disp_rat);
                  });
  }
  on_hold_focus("sim/flight_controls/left_brake", [](flt_class& f, const veh_class&) { f.l_toe_brake_held = 1; });
  on_hold_focus("sim/flight_controls/right_brake", [](flt_class& f, const veh_class&) { f.r_toe_brake_held = 1; });
}

void register_trims()
{
  for (const char* path :
       {"sim/flight_controls/pitch_trim_up", "sim/flight_controls/pitch_trim_down",
        "sim/flight_controls/rudder_trim_left", "sim/flight_controls/rudder_trim_right",
        "sim/flight_controls/aileron_trim_left", "sim/flight_controls/aileron_trim_right",
        "sim/flight_controls/gyro_rotor_trim_up", "sim/flight_controls/gyro_rotor_trim_down"}) {
    // One handler serves all eight trims and is told by the command index which of them is held,
    // so the index must be the one of this very path.
    const int32_t c = CMND_builtin_index(path);
    on_hold(path, [c] { update_trim_act(c); });
  }
  // The rotor trim is the user's aircraft's, whatever the focus.
  on_hold("sim/flight_controls/rotor_rpm_trim_up", [] { if (!flt.empty()) flt[0].move_rrpm_trim(1.0f); });
  // The slot is indexed directly, so the test for an empty list has to come first.
  on_hold("sim/flight_controls/rotor_rpm_trim_down", [] { if (!flt.empty()) flt[0].move_rrpm_trim(-1.0f); });
}

void register_firewall_valves()
{
  // Each row names a field and the value to write there, so one action covers both valves in both
  // directions. Another valve needs only more rows.
  struct valve_rec {
    const char* path;
    int flt_class::*closed;
    // The fields say "closed", so 0 opens the valve and 1 closes it.
    int value;
  };
  static constexpr valve_rec valves[] = {
      {"sim/fuel/fuel_firewall_valve_lft_open", &flt_class::firewall_closed_lft, 0},
      {"sim/fuel/fuel_firewall_valve_lft_closed", &flt_class::firewall_closed_lft, 1},
      {"sim/fuel/fuel_firewall_valve_rgt_open", &flt_class::firewall_closed_rgt, 0},
      {"sim/fuel/fuel_firewall_valve_rgt_closed", &flt_class::firewall_closed_rgt, 1},
  };
  for (const valve_rec& r : valves) {
    // The row is captured by value, which leaves the stored action independent of the loop's
    // reference. Writing the same value on every held frame is harmless.
    on_hold_focus(r.path, [r](flt_class& f, const veh_class&) {
      // The valves are worked from the overhead panel's power.
      if (!f.broken(1, fail_elec_overhead, 0)) f.*r.closed = r.value;
    });
  }
}

void register_landing_light_aim()
{
  // As with the valves, a row picks the field through a member pointer; dir gives the sign of the
  // turn.
  struct aim_rec {
    const char* path;
    float veh_class::*angle;
    float dir;
  };
  static constexpr aim_rec aims[] = {
      {"sim/lights/landing_light_left", &veh_class::acf_spot_lite_psi_off, -1.0f},
      {"sim/lights/landing_light_right", &veh_class::acf_spot_lite_psi_off, 1.0f},
      {"sim/lights/landing_light_up", &veh_class::acf_spot_lite_the_off, 1.0f},
      {"sim/lights/landing_light_down", &veh_class::acf_spot_lite_the_off, -1.0f},
  };
  for (const aim_rec& r : aims) {
    // The aim is kept in the aircraft's design data, not in its flight state, which is why this
    // action takes the veh_class without const. A hold step of 0.1 turns the light by 10 * 0.1 = 1
    // degree.
    on_hold_focus(r.path, [r](flt_class&, veh_class& v) {
      v.*r.angle = dial_clamp(v.*r.angle + r.dir * hold_move(light_aim_rate), -light_aim_max, light_aim_max);
    });
  }
  // Centring is immediate and not a gradual move, so the first held frame does all the work.
  on_hold_focus("sim/lights/landing_light_center", [](flt_class&, veh_class& v) {
    v.acf_spot_lite_psi_off = 0.0f;
    v.acf_spot_lite_the_off = 0.0f;
  });
}

void register_pressurization()
{
  // Despite their names the pressurisation settings hold feet and feet per
  // minute, as the pressurisation system and its instruments read them.
  for (const float dir : {-1.0f, 1.0f}) {
    const bool plus = dir > 0.0f;
    on_hold_focus(plus ? "sim/pressurization/vvi_up" : "sim/pressurization/vvi_down",
                  [dir](flt_class& f, const veh_class&) {
                    // The rate never reaches 0, since the clamp below keeps it at 250 or more.
                    // From 500, a hold step of 0.1 upwards gives 500 + 25 = 525.
                    const float fpm = f.cabin_vvi_set_m_msec + dir * hold_move(cabin_vvi_rate);
                    f.cabin_vvi_set_m_msec = dial_clamp(fpm, cabin_vvi_min, cabin_vvi_max);
                  });
    on_hold_focus(plus ? "sim/pressurization/cabin_alt_up" : "sim/pressurization/cabin_alt_down",
                  [dir](flt_class& f, const veh_class&) {
                    // Hold steps that add up to 10 seconds cover the whole range from 0 to 10000
                    // feet.
                    const float ft = f.cabin_altitude_set_m_msl + dir * hold_move(cabin_alt_rate);
                    f.cabin_altitude_set_m_msl = dial_clamp(ft, 0.0f, cabin_alt_max);
                  });
  }
}

}  // namespace

// The groups register different paths, so none of them replaces an action of another.
void register_hold_flight_controls()
{
  register_controls();
  register_trims();
  register_firewall_valves();
  register_landing_light_aim();
  register_pressurization();
}
