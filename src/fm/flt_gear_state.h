#pragma once
// The state of one landing gear and of its gear part.

struct flt_gear_class {
  float tire_rotation_speed_rad_sec = 0.0f;  // "sim/flightmodel2/gear/tire_rotation_speed_rad_sec"
  float ratio_a = 0.0f;
  float ratio_b = 0.0f;
  float tire_prop_rot = 0.0f;   // wheel rotation angle, degrees, 0 to 360
  float tire_steer_act = 0.0f;  // steering actual, degrees, signed
  // The gear's current turn in the aircraft frame, degrees.
  float gear_heading_deg = 0.0f, gear_pitch_deg = 0.0f, gear_roll_deg = 0.0f;
  float tire_vertical_deflection_mtr = 0.0f;

  // Tire contact state, carried from step to step.
  float tire_steer_cmd = 0.0f;     // steering command, degrees
  float truck_tilt = 0.0f;         // degrees; a touching multi-axle truck lowers it
  float tire_vrt_frc_veh = 0.0f;   // vertical force, N
  float tire_torque = 0.0f;        // wheel torque accumulator, N m; the brake subtracts from it
  float tire_long_force = 0.0f;    // longitudinal force, N, sign reversed
  float tire_long_power = 0.0f;    // W
  float tire_speed_term = 0.0f;    // free-rolling speed, rad/s
  float tire_rot_slip = 0.0f;      // rotation speed minus free-rolling speed, rad/s
  float tire_normal_force = 0.0f;  // the last contact's normal force, N
  float tire_contact_b = 0.0f;     // the second contact result
  float brake_grip = 0.5f;         // 0.01 to 1: anti-skid brake effectiveness
  int tire_locked = 0;             // 1 while the brake holds a slow wheel
  // How far a held tire's contact patch has been pushed along the ground
  // since it stuck, local axes, m: the give of the tire that static
  // friction acts through.
  float hold_shift[3] = {};
  float skid_ratio = 0.0f;         // 0 to 1, tire smoke on hard surfaces
  float tire_drag_dis = 0.0f;      // skid accumulator; the tire blows above 100
  float eagle_claw_deg = 0.0f;
};

struct flt_gear_part {
  float deflection[3] = {};  // signed, up to the design length
  float value[3] = {};       // 0 to 100
  int state = 0;
  float load = 0.0f;         // 0 to 10
  float ratio = 0.0f;
};
