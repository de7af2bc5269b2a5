/*
 * Converts between longitude, latitude and elevation and the local x, y, z, and derives the
 * region's edges from its centre. Both conversions read the radius and the centre's sine and
 * cosine, so set_geoid_to_planet must supply radius and size first, and place_center must run
 * after a change of centre or size. The elevation of flt[0] decides whether files are wanted when
 * the frame follows the aircraft.
 */
#include "utl/geoid.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "utl/geoid_app_hooks.h"
#include "utl/geoid_math.h"

constinit UTL_geoid geoid = [] {
  UTL_geoid g;
  // Starts true so that the first check_ref makes an ordinary shift, not a refile.
  g.files_wanted = true;
  // An impossible corner, so that the first re-centring test always shifts.
  g.west_i = -999;
  g.south_i = -999;
  return g;
}();

void UTL_geoid::lle_to_xyz(double lon, double lat, double ele, float& x, float& y, float& z) const
{
  const double r = radius + ele;
  const double dlon = lon * geoid_deg_to_rad - lon_rad;
  const double phi = lat * geoid_deg_to_rad;
  const double r_cos_phi = r * std::cos(phi);
  // The large terms are subtracted in double before the casts: near 6.4 million metres a float
  // moves in steps of half a metre.
  const double a = r_cos_phi * std::cos(dlon) - radius * cos_lat;
  const double b = radius * sin_lat - r * std::sin(phi);
  x = static_cast<float>(r_cos_phi * std::sin(dlon));
  y = static_cast<float>(cos_lat * a - sin_lat * b);
  z = static_cast<float>(sin_lat * a + cos_lat * b);
}

void UTL_geoid::xyz_to_lle(double x, double y, double z, double& lon, double& lat, double& ele) const
{
  const double h = y * cos_lat + z * sin_lat + radius * cos_lat;
  const double m = z * cos_lat - y * sin_lat - radius * sin_lat;
  const double d = std::sqrt(x * x + h * h + m * m);
  lat = std::asin(-m / d) * geoid_rad_to_deg;
  // The sum can pass 180: a centre at 179.5 plus 1 degree gives 180.5, which wraps to -179.5.
  const float lon_f = std::atan2(static_cast<float>(x), static_cast<float>(h)) *
                          static_cast<float>(geoid_rad_to_deg) +
                      lon_ctr;
  lon = geoid_wrap_lon(lon_f, -180.0);
  ele = d - radius;
}

void UTL_geoid::place_center(float lon, float lat)
{
  lon_ctr = lon;
  lat_ctr = lat;
  west = lon - static_cast<float>(width) / 2.0f;
  east = lon + static_cast<float>(width) / 2.0f;
  south = lat - static_cast<float>(height) / 2.0f;
  north = lat + static_cast<float>(height) / 2.0f;
  lat_rad = lat_ctr * geoid_deg_to_rad;
  lon_rad = lon_ctr * geoid_deg_to_rad;
  sin_lat = std::sin(lat_rad);
  cos_lat = std::cos(lat_rad);

  const double mtr_per_deg_here = geoid_nm_per_deg * geoid_mtr_per_nm * radius / geoid_reference_radius;
  // A 3 by 2 region centred on longitude 10.5, latitude 46 spans latitudes 45 to 47. The edge at
  // 45 is the wider, so on Earth x_max is about 117,861 m and z_max 111,120 m.
  const double widest_lat = std::min(std::fabs(south), std::fabs(north)) * geoid_deg_to_rad;
  x_max = static_cast<float>(width / 2.0 * mtr_per_deg_here * std::cos(widest_lat));
  x_min = -x_max;
  z_max = static_cast<float>(height / 2.0 * mtr_per_deg_here);
  z_min = -z_max;
}

// Leaves west_i and south_i alone and tells no listener; exec_shift does both.
void UTL_geoid::set_center(float lon, float lat)
{
  place_center(lon, lat);
}

void UTL_geoid::add_listener(UTL_geoid_listener* listener)
{
  listeners.push_back(listener);
}

bool UTL_geoid::want_files_for_region() const
{
  if (!APP_geoid_follows_aircraft()) return true;
  return flt[0].ele_mtr < geoid_file_altitude_limit_mtr;
}

void UTL_geoid::reset_files_for_region()
{
  if (!APP_geoid_follows_aircraft()) return;
  flt[0].ele_mtr = 0.0f;
}
