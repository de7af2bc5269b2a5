#pragma once
// Flight-state fields of the frame driver, the environment pre-pass, the snapshot-driven updates and the position pass of every aircraft.
// A base of flt_class, so its fields read as the record's own.
#include <cstdint>

struct flt_fields_driver {
  // State of the aircraft's own random generator (fm_rand); seeded from the
  // slot number on every reset so runs repeat and jobs on different
  // threads never share a generator.
  std::uint32_t rng_state = 0x9E3779B9u;

  int nonfinite_logged = 0;  // the one log line of a lost position was written

  // What a chasing aircraft knows of its target (plane_target_index),
  // filled by the pre-pass from the target's state of the last frame.
  float target_x = 0.0f, target_z = 0.0f;  // local frame, m
  float target_ele_mtr = 0.0f;
  float target_eas_kt = 0.0f;
  float target_nose[3] = {};  // unit vector along the target's nose, local frame

  float prop_sync_degrees = 0.0f;  // "sim/cockpit2/gauges/indicators/prop_sync_degrees"

  // Lights of an aircraft a plug-in positions follow their switches.
  float landing_lights_brightness_ratio[16] = {};  // "sim/flightmodel2/lights/landing_lights_brightness_ratio"
  float taxi_lights_brightness_ratio = 0.0f;       // "sim/flightmodel2/lights/taxi_lights_brightness_ratio"
  float spot_lights_brightness_ratio = 0.0f;       // "sim/flightmodel2/lights/spot_lights_brightness_ratio"
  float generic_lights_switch[64] = {};            // "sim/cockpit2/switches/generic_lights_switch"
  float generic_lights_brightness_ratio[64] = {};  // "sim/flightmodel2/lights/generic_lights_brightness_ratio"
  int spot_light_on = 0;                           // "sim/cockpit2/switches/spot_light_on"
};
