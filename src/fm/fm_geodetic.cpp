/*
 * Turns a point of the local frame into latitude, longitude and height by rotating it into axes
 * through the planet's centre.
 */
#include "fm/fm_geodetic.h"

#include <cmath>

#include "utl/geoid.h"

namespace {

constexpr double rad_to_deg = 57.29577951308238;

}  // namespace

fm_geodetic fm_local_to_geodetic(double x, double y, double z)
{
  const double r = geoid.radius;
  // u points out through the equator at the reference meridian and v toward the south pole, so -v
  // / d is the sine of the latitude.
  const double u = (y + r) * geoid.cos_lat + z * geoid.sin_lat;
  const double v = z * geoid.cos_lat - (y + r) * geoid.sin_lat;
  const double d = std::sqrt(x * x + u * u + v * v);

  fm_geodetic g;
  // At the planet's centre there is no direction; call it the reference point.
  g.lat_deg = d > 0.0 ? static_cast<float>(std::asin(-v / d) * rad_to_deg) : geoid.lat_ctr;
  float lon = static_cast<float>(std::atan2(static_cast<float>(x), static_cast<float>(u)) * rad_to_deg) + geoid.lon_ctr;
  while (lon < -180.0f) lon += 360.0f;
  while (lon > 180.0f) lon -= 360.0f;
  g.lon_deg = lon;
  g.ele_mtr = static_cast<float>(d - r);
  return g;
}
