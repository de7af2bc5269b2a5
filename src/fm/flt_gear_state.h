#pragma once
// The state of one landing gear and of its gear part.

struct flt_gear_class {
  float tire_rotation_speed = 0.0f;  // rad/s
  float ratio_a = 0.0f;
  float ratio_b = 0.0f;
  float tire_rotation_angle = 0.0f;  // degrees, 0 to 360
  float steer_angle = 0.0f;          // degrees, signed
  // The gear's current turn in the aircraft frame, degrees.
  float gear_heading_deg = 0.0f, gear_pitch_deg = 0.0f, gear_roll_deg = 0.0f;
  float tire_vertical_deflection_mtr = 0.0f;
};

struct flt_gear_part {
  float deflection[3] = {};  // signed, up to the design length
  float value[3] = {};       // 0 to 100
  int state = 0;
  float load = 0.0f;         // 0 to 10
  float ratio = 0.0f;
};
