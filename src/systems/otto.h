#pragma once
// The user aircraft's autopilot.

class otto_class {
 public:
  int autopilot_mode = 0;      // "sim/cockpit/autopilot/autopilot_mode"
  int heading_mode = 0;        // "sim/cockpit/autopilot/heading_mode"
  int altitude_mode = 0;       // "sim/cockpit2/autopilot/altitude_mode"
  float heading_mag = 0.0f;    // "sim/cockpit/autopilot/heading_mag"
  float heading_mag2 = 0.0f;   // "sim/cockpit/autopilot/heading_mag2"
  float airspeed = 0.0f;       // "sim/cockpit/autopilot/airspeed"
  float vertical_velocity = 0.0f;  // "sim/cockpit/autopilot/vertical_velocity"
  float altitude = 0.0f;       // "sim/cockpit/autopilot/altitude", feet
  float current_altitude = 0.0f;  // "sim/cockpit/autopilot/current_altitude", feet
  float flight_director_pitch = 0.0f;  // "sim/cockpit/autopilot/flight_director_pitch"
  float flight_director_roll = 0.0f;   // "sim/cockpit/autopilot/flight_director_roll"
  int servos_on = 0;           // "sim/cockpit2/autopilot/servos_on"
  int airspeed_is_mach = 0;    // "sim/cockpit/autopilot/airspeed_is_mach"
  int autothrottle_enabled = 0;  // "sim/cockpit2/autopilot/autothrottle_enabled"
  int hnav_armed = 0;          // "sim/cockpit2/autopilot/hnav_armed"
  int altitude_hold_armed = 0;  // "sim/cockpit2/autopilot/altitude_hold_armed"
  int glideslope_status = 0;   // the approach/glideslope status word
  int backcourse_on = 0;       // "sim/cockpit/autopilot/backcourse_on"
  int flag_a = 0;
  int flag_b = 0;
};

inline otto_class otto;
