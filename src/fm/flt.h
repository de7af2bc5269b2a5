#pragma once
// Flight state of every aircraft; slot 0 is the user's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "failures/failure_states.h"
#include "fm/flt_engine.h"
#include "fm/flt_gear.h"

inline constexpr int flt_slots = 20;
inline constexpr int flt_engines = 8;
inline constexpr int flt_gears = 10;
inline constexpr int flt_tanks = 9;
inline constexpr int flt_buses = 6;
inline constexpr int flt_sliders = 24;
inline constexpr int flt_anti_ice_switches = 10;
inline constexpr int flt_kind_empty = 0;
inline constexpr int flt_kind_network = 4;

class flt_class {
 public:
  float lat = 0.0f;  // degrees
  float lon = 0.0f;  // degrees
  float ele = 0.0f;  // metres above mean sea level
  double local_x = 0.0;  // "sim/flightmodel/position/local_x", metres east
  double local_y = 0.0;
  double local_z = 0.0;

  float psi = 0.0f;    // true heading, degrees
  float theta = 0.0f;  // pitch, degrees
  float phi = 0.0f;    // roll, degrees
  float q[4] = {1.0f, 0.0f, 0.0f, 0.0f};  // "sim/flightmodel/position/q"
  float cp = 1.0f, sp = 0.0f;  // cosine and sine of pitch
  float ch = 1.0f, sh = 0.0f;  // of heading
  float cr = 1.0f, sr = 0.0f;  // of roll
  // The attitude the position step last saw, to notice a jump.
  float psi_was = 0.0f, theta_was = 0.0f, phi_was = 0.0f;
  float local_vx = 0.0f, local_vy = 0.0f, local_vz = 0.0f;  // m/s
  float Prad = 0.0f, Qrad = 0.0f, Rrad = 0.0f;               // rad/s

  float yoke_pitch_ratio = 0.0f, yoke_roll_ratio = 0.0f, yoke_heading_ratio = 0.0f;
  float FC_ptch = 0.0f, FC_roll = 0.0f, FC_hdng = 0.0f;
  float elv_trim = 0.0f, ail_trim = 0.0f, rud_trim = 0.0f;
  float flaprqst = 0.0f;
  float flap_handle_deploy_ratio = 0.0f;
  float flaprat = 0.0f, flap2rat = 0.0f;
  float sbrkrqst = 0.0f, sbrkrat = 0.0f;
  float vect_rat = 0.0f, swdi = 0.0f, dihed_rat = 0.0f, incid_rat = 0.0f;
  float wing_retraction_ratio = 0.0f;
  float parkbrake = 0.0f, l_brake_add = 0.0f, r_brake_add = 0.0f;
  // "_team": aircraft of different teams chase one another instead of
  // following ATC.
  int team = 0;
  int rotor_brake = 0;               // "sim/cockpit2/switches/rotor_brake"
  float rotor_brake_ratio = 0.0f;
  float rotor_ratios[9] = {};        // signed
  float alpha = 0.0f, beta = 0.0f;   // degrees
  float machno = 0.0f;
  float g_nrml = 0.0f;
  float turnrate_roll = 0.0f, turnrate_noroll = 0.0f;
  float groundspeed = 0.0f, true_airspeed = 0.0f;  // m/s
  float hpath = 0.0f, vpath = 0.0f;  // degrees
  float y_agl = 0.0f;                // metres
  float indicated_airspeed = 0.0f;   // knots, "sim/flightmodel/position/indicated_airspeed"
  float h_ind = 0.0f;                // indicated altitude, feet, "sim/flightmodel/misc/h_ind"
  float vh_ind_fpm = 0.0f;           // "sim/flightmodel/position/vh_ind_fpm"
  // Side and normal forces of propulsion, aerodynamics and gear, newtons
  // ("sim/flightmodel/forces/fside_prop"... "fnrml_gear").
  float fside_prop = 0.0f, fside_aero = 0.0f, fside_gear = 0.0f;
  float fnrml_prop = 0.0f, fnrml_aero = 0.0f, fnrml_gear = 0.0f;

  float m_jettison = 0.0f;  // kg
  float m_fixed = 0.0f;
  float m_fuel[flt_tanks] = {};

  std::array<flt_engine, flt_engines> engn{};
  float gen_amp[flt_engines] = {};             // "sim/flightmodel/engine/ENGN_gen_amp"
  float bat_amp[flt_engines] = {};             // "sim/flightmodel/engine/ENGN_bat_amp"
  float battery_volts_indicated[flt_engines] = {};
  float bus_volts[flt_buses] = {};
  float custom_slider_ratio[flt_sliders] = {};
  float precip_ratio = 0.0f;        // "sim/weather/precipitation_on_aircraft_ratio"
  float precip_after[3] = {};       // wipers and rain effect ratios
  float nav_light = 0.0f;
  int strobe_lights_on = 0, strobe_after = 0;
  int beacon_lights_on = 0, beacon_after = 0;
  float taxi_light = 0.0f, spot_light = 0.0f;
  int spot_after = 0;
  float landing_light[4] = {};

  std::array<flt_gear, flt_gears> gear{};
  std::array<flt_gear_part, flt_gears> gear_part{};

  int gear_handle_down = 0;
  int onground_any = 0, onground_all = 0;
  int battery_on[2] = {};
  int generator_on[4] = {};
  int inverter_on[2] = {};
  int avionics_on = 0, cross_tie = 0, gpu_on = 0;
  int dump_all = 0, dump_water = 0, yaw_damper_on = 0, APU_switch = 0;
  int arresting_gear = 0, canopy_req = 0;
  int stallwarning = 0, smoking = 0, transponder_id = 0;
  int anti_ice[flt_anti_ice_switches] = {};
  int guns_armed = 0, rockets_armed = 0, missiles_armed = 0, bombs_armed = 0;
  int auto_reverse_on = 0, auto_feather_mode = 0;

  int bleed_air_mode = 0;
  float cabin_vvi_set_m_msec = 0.0f, cabin_vvi_actual_m_msec = 0.0f;
  float cabin_altitude_set_m_msl = 0.0f, cabin_altitude_actual_m_msl = 0.0f;
  float wind_now_x_msc = 0.0f, wind_now_y_msc = 0.0f, wind_now_z_msc = 0.0f;
  float temperature_ambient_c = 0.0f, temperature_le_c = 0.0f;
  float window_ice = 0.0f;
  int fuel_tank_transfer = 0;
  float transponder_brightness = 0.0f;
  float APU_N1 = 0.0f;
  int wpn_sel_console = 0;
  int chaff_now = 0, flare_now = 0, wpn_panel_after = 0;
  int com_freq[4] = {};  // com 1, com 1 standby, com 2, com 2 standby, 10 kHz units
  int transponder_code = 0;
  int plane_target_index = 0;  // "sim/cockpit/weapons/plane_target_index"

  std::int32_t kind_stamp = 0;  // packed as its four bytes
  // What moves the aircraft: 0 not initialised, 4 incoming network data,
  // other values the local flight model.
  int update_source = 0;
  int kind_detail = 0;
  int kind_flag = 0;

  failure_states fail{};

  // Weapon triggers held by a key ("sim/weapons/fire_guns",
  // "sim/weapons/fire_air_to_air", "sim/weapons/fire_air_to_ground",
  // "sim/weapons/fire_any_armed"), and the last three as the previous
  // weapons pass saw them.
  int fire_guns_held = 0;
  int fire_air_held = 0;
  int fire_gnd_held = 0;
  int fire_any_held = 0;
  int fire_air_was = 0;
  int fire_gnd_was = 0;
  int fire_any_was = 0;

  // Resets the flight state of the slot to that of an empty slot.
  void flt_clear(int slot);
  // Nonzero when failure i of this aircraft is active.
  int broken(int, int i, int) const { return fail.broken(i); }
};

extern std::vector<flt_class> flt;

// Whether an aircraft is in the slot (its kind is not 0).
inline bool flt_occupied(int slot)
{
  return slot >= 0 && static_cast<std::size_t>(slot) < flt.size() &&
         flt[static_cast<std::size_t>(slot)].update_source != flt_kind_empty;
}
