#include "sim/random_position.h"

#include <cmath>
#include <cstdlib>

#include "placement/reset_flt.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr double edge_inset_deg = 0.5;
constexpr double min_ele_mtr = 2000.0;
constexpr double ele_span_mtr = 2000.0;
constexpr float speed_over_stall = 1.5f;

// Brings v into [-limit, limit] by whole turns of 2 * limit, the way
// adding or subtracting one turn at a time would, without a loop that a
// huge value could keep going.
double wrap(double v, double limit)
{
  const double turn = 2.0 * limit;
  if (v < -limit) v += turn * std::ceil((-limit - v) / turn);
  if (v > limit) v -= turn * std::ceil((v - limit) / turn);
  return v;
}

}  // namespace

random_position random_position_in(double south, double north, double west, double east,
                                   const std::function<double()>& r)
{
  random_position p;
  const double lat_lo = south + edge_inset_deg, lat_hi = north - edge_inset_deg;
  p.lat = wrap(lat_lo + r() * (lat_hi - lat_lo), 90.0);
  const double lon_lo = west + edge_inset_deg, lon_hi = east - edge_inset_deg;
  p.lon = wrap(lon_lo + r() * (lon_hi - lon_lo), 180.0);
  p.ele_mtr = min_ele_mtr + r() * ele_span_mtr;
  p.psi_true = static_cast<float>(r() * 360.0);
  return p;
}

double random_unit() { return std::rand() / 2147483648.0; }

void place_user_at_random_position()
{
  const random_position p = random_position_in(geoid.south, geoid.north, geoid.west, geoid.east, random_unit);
  reset_flt.init_flt_p_latlonele(0, p.lat, p.lon, p.ele_mtr, p.psi_true, speed_over_stall * veh[0].acf_est_Vs,
                                 false);
}
