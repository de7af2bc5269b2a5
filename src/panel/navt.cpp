#include "panel/navt.h"

#include <algorithm>
#include <cmath>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "utl/geoid.h"

namespace {

constexpr double deg = 0.017453292519943295;
constexpr double earth_radius_fallback_m = 6378145.0;
constexpr float beyond_last_m = 12000.0f;  // a farther station on the frequency than this is masked

float reach_factor(int type)
{
  if (type == nav_type_gs) return 1.75f;
  if (type == nav_type_ndb || type == nav_type_dme_paired || type == nav_type_dme_alone) return 1.1f;
  return 1.25f;
}

}  // namespace

int navt_class::check_nav(int navaid, float* minrange, float* wander) const
{
  if (navaid < 0 || static_cast<std::size_t>(navaid) >= vec_nav.size() || flt.empty()) return 0;
  const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(navaid)];
  if (n.failed || n.type == nav_type_deleted) return 0;
  const flt_class& f = flt[0];
  const double R = geoid.radius > 0.0 ? geoid.radius : earth_radius_fallback_m;
  const double p1 = f.lat_deg * deg, p2 = n.lat * deg;
  const double sl = std::sin((p2 - p1) / 2.0);
  const double so = std::sin((static_cast<double>(n.lon) - f.lon_deg) * deg / 2.0);
  const double h = std::clamp(sl * sl + std::cos(p1) * std::cos(p2) * so * so, 0.0, 1.0);
  const auto d = static_cast<float>(2.0 * R * std::asin(std::sqrt(h)));
  if (!(d < n.range_mtr * reach_factor(n.type)) || !(d < *minrange + beyond_last_m)) return 0;
  *minrange = d;
  const float from_vertical = std::atan2(d, std::fabs(f.ele_mtr - n.elev_mtr)) * 57.29578f;
  *wander = std::clamp((from_vertical - 5.0f) * -0.2f, 0.0f, 1.0f);
  return 1;
}
