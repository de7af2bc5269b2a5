#pragma once
// Flight-state fields of the flight-controls step: pilot inputs, stability augmentation, gear and doors, governors, variable geometry, deflections, incidence, flashers, bouncers and wipers.
// A base of flt_class, so its fields read as the record's own.

inline constexpr int flt_bouncers = 14;
inline constexpr int flt_slider_count = 24;
inline constexpr int flt_wiper_count = 4;
inline constexpr int flt_flash_lights = 4;

struct flt_fields_controls {
  // ---- pilot inputs and artificial stability ----
  int artificial_stability_pitch_on = 0;  // "sim/cockpit2/switches/artificial_stability_pitch_on"
  int artificial_stability_roll_on = 0;   // "sim/cockpit2/switches/artificial_stability_roll_on"
  // "sim/operation/failures/hydraulic_pressure_ratio" and "...ratio2": the
  // pressures of hydraulic systems 1 and 2, in the design's pressure unit
  // (psi). The user's hydraulics build them from the pumps; computer-flown
  // aircraft hold them at the design's maximum.
  float hydraulic_pressure_ratio = 0.0f;
  float hydraulic_pressure_ratio2 = 0.0f;
  // Rate filters of the stability system: the scaled angle of attack,
  // scaled sideslip and load factor of the previous call, and their rates.
  float artstab_alpha_was = 0.0f, artstab_alpha_rate = 0.0f;
  float artstab_beta_was = 0.0f, artstab_beta_rate = 0.0f;
  float artstab_g_was = 0.0f, artstab_g_rate = 0.0f;

  // "sim/cockpit2/controls/wing_retraction_ratio": the request that the
  // wing retraction ratio follows.
  float wing_retraction_rqst = 0.0f;

  // ---- ground automation, gear, doors ----
  int auto_brake_level = 1;  // "sim/cockpit2/switches/auto_brake_level": 0 rejected take-off, 1 off, 2 to 5
  float tailhook_ratio = 0.0f;            // "sim/flightmodel/controls/tailhook_ratio"
  float canopy_ratio = 0.0f;              // "sim/flightmodel/controls/canopy_ratio"
  int water_scoop_req = 0;  // the water scoop is lowered while set; dump_water opens the drop doors
  float water_scoop_deploy_ratio = 0.0f;  // "sim/flightmodel2/misc/water_scoop_deploy_ratio"
  float water_drop_deploy_ratio = 0.0f;   // "sim/flightmodel2/misc/water_drop_deploy_ratio"
  int onground_any_was = 0, onground_all_was = 0;  // the on-ground flags of the previous call
  int rto_thro_was_low = 0;  // the largest throttle was below 0.5 at the last rejected-take-off check

  // ---- throttles, governor, thrust reserve ----
  int emer_thrust_armed = 1;   // set when a flight starts; the network may clear it
  int emer_thrust_state = 0;   // 0 normal, 1 throttles pushed, 2 emergency thrust
  float boost_seconds_left = 0.0f;
  int jam_engine = 0;          // the engine the throttle-jam failures act on
  float jam_saved_thro[8] = {};  // per engine: the throttle a jam at current holds
  int jet_sync_mode = 0;       // "sim/cockpit2/switches/jet_sync_mode"
  int burner_level = 1;        // "sim/cockpit2/switches/burner_level"

  // ---- incidence ----
  float stabilizer_deflection_degrees = 0.0f;  // "sim/flightmodel2/controls/stabilizer_deflection_degrees"

  // ---- flashers, bouncers, sliders, wipers ----
  int override_beacons_and_strobes = 0;  // "sim/flightmodel2/lights/override_beacons_and_strobes"
  int strobe_flash_now = 0;              // "sim/flightmodel2/lights/strobe_flash_now"
  int strobe_brightness_ratio[flt_flash_lights] = {};
  float beacon_brightness_ratio[flt_flash_lights] = {};
  float bouncer_x[flt_bouncers] = {}, bouncer_y[flt_bouncers] = {}, bouncer_z[flt_bouncers] = {};
  float bouncer_vx[flt_bouncers] = {}, bouncer_vy[flt_bouncers] = {}, bouncer_vz[flt_bouncers] = {};
  float custom_slider_linear[flt_slider_count] = {};
  int wiper_speed = 0;  // "sim/cockpit2/switches/wiper_speed"
  float wiper_rate = 0.0f, wiper_phase = 0.0f, wiper_sweep_ratio = 0.0f;
  float wiper_angle_deg[flt_wiper_count] = {};  // "sim/flightmodel2/misc/wiper_angle_deg"
};
