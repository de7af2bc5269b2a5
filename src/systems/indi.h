#pragma once
// The user aircraft's instrument indications.

inline constexpr int indi_attitude_sets = 6;  // AHRS, electric, vacuum; pilot and copilot each
inline constexpr int indi_sides = 2;          // pilot, copilot
inline constexpr float indi_baro_standard_in_hg = 29.92f;

class indi_class {
 public:
  // "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", inches of mercury.
  // The panel's altimeter settings (`barometer_setting`, `barometer_setting2`).
  float baro_set_in_hg_pilot = indi_baro_standard_in_hg;
  float baro_set_in_hg_copilot = indi_baro_standard_in_hg;
  float ah_adjust_deg_pilot = 0.0f;  // "sim/cockpit2/gauges/actuators/artificial_horizon_adjust_deg_pilot"
  float ah_adjust_deg_copilot = 0.0f;  // "sim/cockpit2/gauges/actuators/artificial_horizon_adjust_deg_copilot"

  float compass_heading_deg_mag = 0.0f;  // "sim/cockpit2/gauges/indicators/compass_heading_deg_mag"
  float slip_deg = 0.0f;                 // "sim/cockpit2/gauges/indicators/slip_deg"
  float altitude_ft_pilot = 0.0f;        // "sim/cockpit2/gauges/indicators/altitude_ft_pilot"
  float altitude_ft_copilot = 0.0f;
  float airspeed_kts_pilot = 0.0f;       // "sim/cockpit2/gauges/indicators/airspeed_kts_pilot"
  float airspeed_kts_copilot = 0.0f;
  float vvi_fpm_pilot = 0.0f;            // "sim/cockpit2/gauges/indicators/vvi_fpm_pilot"
  float vvi_fpm_copilot = 0.0f;
  // Heading, pitch and roll, degrees, of the AHRS pilot, AHRS copilot,
  // electric pilot, electric copilot, vacuum pilot and vacuum copilot
  // instruments ("sim/cockpit2/gauges/indicators/heading_AHARS_deg_mag_pilot"...).
  float attitude[indi_attitude_sets][3] = {};
  float wind_heading_deg_mag = 0.0f;     // "sim/cockpit2/gauges/indicators/wind_heading_deg_mag"
  float wind_speed_kts = 0.0f;           // "sim/cockpit2/gauges/indicators/wind_speed_kts"
  float suction_ratio[2] = {};           // "sim/cockpit2/gauges/indicators/suction_1_ratio", "_2_"
  float vacuum_after_suction[6] = {};    // six further vacuum-system values, in [0, 2]
  float total_energy_fpm = 0.0f;  // "sim/cockpit2/gauges/indicators/total_energy_fpm"
  int timer_mode = 0;                    // clock display, "sim/cockpit2/clock_timer/timer_mode": 0 GMT, 1 local, 2 date, 3 timer

  // Gyros 0 to 5 in the order of `attitude`. The attitude a stopped gyro
  // tumbles to, chosen once at program start, degrees.
  float gyro_rest_pitch[indi_attitude_sets] = {};
  float gyro_rest_roll[indi_attitude_sets] = {};
  float gyro_power[indi_attitude_sets] = {};  // 0 to 1, may exceed 1
  float gyro_spin[indi_attitude_sets] = {};   // rotor speed ratio, 0 to 1
  // Heading drift of the electric and vacuum gyros, degrees.
  float dg_drift_ele_deg = 0.0f;
  float dg_drift_ele2_deg = 0.0f;
  float dg_drift_vac_deg = 0.0f;
  float dg_drift_vac2_deg = 0.0f;
  // Pitot-static system before the instruments, per side.
  float ias_raw[indi_sides] = {};        // knots
  float vvi_raw[indi_sides] = {};        // feet per minute
  float alt_raw[indi_sides] = {};        // feet
  // Static-port error factor, 0.9 to 1: a sound port reads true from the
  // first frame (from 0 the instruments would climb out of a false zero).
  float static_factor[indi_sides] = {1.0f, 1.0f};
  float airspeed_acceleration_kts_sec_pilot = 0.0f;
  float airspeed_acceleration_kts_sec_copilot = 0.0f;
  float turnrate_roll = 0.0f, turnrate_roll2 = 0.0f;      // turn coordinator
  float turnrate_noroll = 0.0f, turnrate_noroll2 = 0.0f;  // turn needle
  float slip_inverted = 0.0f;  // ball of an inverted slip tube, degrees
  float CG_indicator = 0.0f;   // longitudinal centre of gravity

  indi_class();
  // Gyro spin at a flight start: the AHRS always spun, the electric and
  // vacuum gyros only when spun is nonzero.
  void init_per_flt_p0(int spun);
  // The user aircraft's indications, once per frame.
  void update_per_frame_p0();
  // The heading drift of gyro g (0 for the AHRS).
  float* gyro_drift(int g);
};

inline indi_class indi;
