// Rockets as the flight model needs them for now.
#include <algorithm>

#include "fm/flt.h"
#include "veh/veh.h"

// A fixed rocket gives its sea-level thrust in proportion to the throttle.
void flt_engn_class::do_a_fix_rocket(flt_class& f, int)
{
  const veh_class& v = *f.veh_link;
  const float thro = std::clamp(thro_use, 0.0f, 1.0f);
  running = thro > 0.0f ? 1.0f : 0.0f;
  burning = thro > 0.0f ? 1 : 0;
  N1 = 100.0f * thro;
  point_thrust = thro * std::max(v.acf_rock_max_sl, 0.0f);
  // The controls step places the thrust point and axis (vectoring, flex).
  f.add_thrust_at(point_thrust, location_x_mtr, location_y_mtr, location_z_mtr, sin_vert, cos_vert, sin_side, cos_side);
}

// Tip rockets drive a rotor, which has no model yet: no thrust.
void flt_engn_class::do_a_tip_rocket(flt_class&, int)
{
  running = 0.0f;
  point_thrust = 0.0f;
}
