#include "plugins/zvdatarefs_computed_parts.h"

#include <cmath>

#include "fm/flt.h"
#include "veh/veh.h"

int dr_gear_steers(int i)
{
  const veh_gear_class& g = veh[0].gear[static_cast<std::size_t>(i)];
  return g.steerdeg_lospeed > 0.0f || g.steerdeg_hispeed > 0.0f ? 1 : 0;
}

float dr_tire_rotation_speed(int i) { return std::fabs(flt[0].gear[static_cast<std::size_t>(i)].tire_rotation_speed_rad_sec); }
