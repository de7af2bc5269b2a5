#pragma once
// Flight-state fields of the propeller and rotor forces, transmissions and clutches.
// A base of flt_class, so its fields read as the record's own.

inline constexpr int flt_clutches = 8;  // one per engine index, shared with the propeller of that index

struct flt_fields_props {
  float lift_fan_total_power = 0.0f;  // W drawn by the lift fans, from the transmissions
  float lift_fan_engaged = 0.0f;      // 1.0 while jets drive the lift fans
  float main_rotor_tip_speed = 0.0f;  // m/s, mean over the disc
  float vortex_ring_rat = 0.0f;       // 0 to 1, how deep a cyclic rotor is in its own wake

  // Clutches: engage switch (1 engage, 0 release) and the ratio that
  // follows it slowly; pre_rotate_level lets them close fully.
  int clutch_engage[flt_clutches] = {};
  float clutch_ratio[flt_clutches] = {};
  int pre_rotate_level = 0;
};
