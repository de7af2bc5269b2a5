#pragma once
// A landing gear of a design ("_gear").
class io_pmap_class;

class veh_gear_class {
 public:
  // 0 none, skids, single, 2 lateral, 2 long, 4 truck, 6 truck, 4 lateral,
  // 2/4 truck, 3 lateral (0 to 9).
  int gear_type = 0;
  int gear_castors = 0;
  int gear_brakes = 0;
  float dep_rat = 0.0f;  // 0 retracted, 1 extended
  float leg_len = 0.0f;  // ft
  float cyc_time = 0.0f;  // s
  float scon = 0.0f;
  float damp = 0.0f;
  float stat_def = 0.0f;
  float strut_comp = 0.0f;
  float gear_def_empty = 0.0f;
  float gear_def_gross = 0.0f;
  float gear_load_fraction = 0.0f;
  float eagle_claw_deg = 0.0f;
  float strut_s1 = 0.0f;
  float strut_t1 = 0.0f;
  float strut_s2 = 0.0f;
  float strut_t2 = 0.0f;
  float steerdeg_lospeed = 0.0f;
  float steerdeg_hispeed = 0.0f;
  float tire_radius = 0.0f;
  float tire_swidth = 0.0f;
  float tire_mi = 0.0f;
  float gear_x = 0.0f;
  float latE = 0.0f;
  float lonE = 0.0f;
  float axiE = 0.0f;
  float gear_y = 0.0f;
  float latR = 0.0f;
  float lonR = 0.0f;
  float axiR = 0.0f;
  float gear_z = 0.0f;
  float latN = 0.0f;
  float lonN = 0.0f;
  float axiN = 0.0f;

  void io(io_pmap_class& map);
  bool operator==(const veh_gear_class&) const = default;
};
