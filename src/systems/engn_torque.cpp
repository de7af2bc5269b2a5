// The propeller engine as the flight model needs it for now: shaft power
// from the throttle, turned into thrust at the airspeed, never more than
// the disc's ideal static thrust.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

constexpr float prop_efficiency = 0.8f;
constexpr float min_airspeed = 1.0f;     // m/s, below which power gives no more thrust
constexpr float static_airspeed = 10.0f; // m/s, the static limit of a disc of unknown size

}  // namespace

void flt_engn_class::do_a_torque_engine(flt_class& f, int engine)
{
  const veh_class& v = *f.veh_link;
  const float thro = std::clamp(thro_use, 0.0f, 1.0f);
  running = 1.0f;
  burning = 1;
  N1 = 100.0f * thro;
  tacrad = v.acf_RSC_idlespeed_ENGN + (v.acf_RSC_redline_ENGN - v.acf_RSC_idlespeed_ENGN) * thro;
  const auto i = static_cast<std::size_t>(engine);
  const float gear_rat = i < v.prop.size() ? v.prop[i].prop_gear_rat : 0.0f;
  point_tacrad = gear_rat > 0.0f ? tacrad / gear_rat : tacrad;

  const float power = thro * std::max(v.acf_power_max_limit, 0.0f) * prop_efficiency;
  TRQ = tacrad > 0.0f ? power / tacrad : 0.0f;
  // Momentum theory: a disc of area A in air of density rho turns power P
  // into at most (2 rho A P^2)^(1/3) of thrust at rest.
  const float disc = i < v.prop.size() ? v.prop[i].discarea : 0.0f;
  const float static_limit = disc > 0.0f ? std::cbrt(2.0f * std::max(f.rho, 0.0f) * disc * power * power)
                                         : power / static_airspeed;
  point_thrust = std::min(power / std::max(f.true_airspeed, min_airspeed), static_limit);

  // The controls step places the thrust point and axis (vectoring, flex).
  f.add_thrust_at(point_thrust, location_x_mtr, location_y_mtr, location_z_mtr, sin_vert, cos_vert, sin_side, cos_side);
}
