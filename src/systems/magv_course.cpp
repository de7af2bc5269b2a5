/*
 * Finds great-circle distance and initial course between two points in degrees; the member
 * function adds the magnetic variation to the course.
 */
#include <algorithm>
#include <cmath>

#include "fm/fm_quat.h"
#include "shell/shell_records.h"
#include "systems/navi_geo.h"

void magv_class::find_dis_crs_mag(double lat1, double lon1, double, double lat2, double lon2, double, float* crs,
                                  float* dis) const
{
  const navi_course c = navi_great_circle(lat1, lon1, lat2, lon2);
  *crs = fm_wrap_360(c.course_deg + value);
  *dis = c.dist_nm;
}

navi_course navi_great_circle(double lat1, double lon1, double lat2, double lon2)
{
  constexpr double deg = 0.017453294;
  constexpr double two_pi = 6.28318530717958;
  constexpr double rad_to_deg = 57.295776;
  // Longitudes west-positive, as the course formula is written.
  const double p1 = lat1 * deg, p2 = lat2 * deg;
  const double l1 = -lon1 * deg, l2 = -lon2 * deg;
  const auto a = static_cast<float>(std::sin((p1 - p2) / 2.0));
  const auto b = static_cast<float>(std::sin((l1 - l2) / 2.0));
  // Rounding could push h past 1, where asin has no result.
  const double h = std::clamp(static_cast<double>(a * a) + std::cos(p1) * std::cos(p2) * static_cast<double>(b * b), 0.0, 1.0);
  const double d = 2.0 * std::asin(std::sqrt(h));
  navi_course out;
  // Coincident points return the default record, before sin(d) would divide by zero.
  if (d == 0.0) return out;
  double c = 0.0;
  if (std::cos(p1) < 0.01) {
    // Leaving a pole every way is south (north from the south pole).
    out.course_deg = p1 > 0.0 ? 179.99998f : 359.99997f;
  } else {
    c = std::acos(std::clamp((std::sin(p2) - std::sin(p1) * std::cos(d)) / (std::sin(d) * std::cos(p1)), -1.0, 1.0));
    // acos cannot tell east from west. Going from longitude 0 to 10, l2 - l1 is negative and c
    // stands; otherwise it is mirrored to 360 minus c.
    if (!(std::sin(l2 - l1) < 0.0)) c = two_pi - c;
    out.course_deg = fm_wrap_360(static_cast<float>(c * rad_to_deg));
  }
  // One degree of arc counts as 60 nautical miles.
  out.dist_nm = static_cast<float>(d * rad_to_deg * 60.0);
  return out;
}
