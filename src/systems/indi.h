#pragma once
// The user aircraft's instrument indications.

inline constexpr int indi_attitude_sets = 6;  // AHRS, electric, vacuum; pilot and copilot each

class indi_class {
 public:
  // "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", inches of mercury.
  float baro_set_in_hg_pilot = 0.0f;
  float baro_set_in_hg_copilot = 0.0f;
  float ah_adjust_deg_pilot = 0.0f;  // "sim/cockpit2/gauges/actuators/artificial_horizon_adjust_deg_pilot"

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

  // The user aircraft's indications, once per frame.
  void update_per_frame_p0();
};

inline indi_class indi;
