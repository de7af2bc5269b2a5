// The jet engine as the flight model needs it for now: thrust from the
// throttle through a spool lag, falling with the air's density.
#include <algorithm>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr float idle_n1 = 20.0f;      // percent
constexpr float min_spool_time = 0.1f;  // s, so a design without one still lags

}  // namespace

void flt_engn_class::do_a_jet(flt_class& f, int)
{
  const veh_class& v = *f.veh_link;
  const float dt = xtim.frame_period;
  running = 1.0f;
  burning = 1;

  const float k = 1.0f / std::max(v.acf_spool_time_jet, min_spool_time);
  const float target = idle_n1 + (100.0f - idle_n1) * std::clamp(thro_use, 0.0f, 1.0f);
  N1 += (target - N1) * std::min(k * dt, 1.0f);
  const float spool = std::clamp((N1 - idle_n1) / (100.0f - idle_n1), 0.0f, 1.0f);

  const float max_thrust = v.acf_thrust_max_limit > 0.0f ? v.acf_thrust_max_limit : v.acf_thrust_max_thermo;
  point_thrust = spool * std::max(max_thrust, 0.0f) * std::max(f.sigma, 0.0f);

  // The controls step places the thrust point and axis (vectoring, flex).
  f.add_thrust_at(point_thrust, location_x_mtr, location_y_mtr, location_z_mtr, sin_vert, cos_vert, sin_side, cos_side);
}
