/*
 * Decides whether a navaid transmits and whether the user's aircraft receives it. check_nav first
 * asks nav_is_broadcasting, whose index check also covers its own access to vec_nav, then measures
 * the distance and tests it against the station's reach and the caller's *minrange. That value is
 * both read and written, so a caller must set it before the first call.
 */
#include "panel/navt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"

namespace {

constexpr double deg = 0.017453294;
// One nautical mile per minute of arc.
constexpr double m_per_rad = 57.29578 * 60.0 * 1852.0;
constexpr float beyond_last_m = 12000.0f;  // a farther station on the frequency than this is masked
constexpr float overhead_cone_deg = 5.0f;

float reach_factor(int type)
{
  if (type == nav_type_gs) return 1.75f;
  if (type == nav_type_ndb || type == nav_type_dme_paired || type == nav_type_dme_alone) return 1.1f;
  return 1.25f;
}

bool valid(int navaid) { return navaid >= 0 && static_cast<std::size_t>(navaid) < vec_nav.size(); }

// The course a markers' or DME's name gives by its runway ("KSEA 16L OM"
// gives 160); false when the name has no such form.
bool runway_course(const std::string& name, float* course)
{
  // The length test comes first so that name[6] exists.
  if (name.size() <= 6 || name[0] != 'K' || name[4] != ' ') return false;
  const auto d5 = static_cast<unsigned char>(name[5]), d6 = static_cast<unsigned char>(name[6]);
  if (std::isdigit(d5) == 0 || std::isdigit(d6) == 0) return false;
  *course = static_cast<float>(100 * (d5 - '0') + 10 * (d6 - '0'));
  return true;
}

}  // namespace

int navt_class::nav_is_broadcasting(int navaid) const
{
  if (!valid(navaid)) return 0;
  const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(navaid)];
  if (n.failed || n.type == nav_type_deleted) return 0;
  if (stg.shut_down_tailwind_ils == 0) return 1;
  float course = 0.0f;
  switch (n.type) {
    case nav_type_ils_loc:
    case nav_type_loc:
    case nav_type_gs:
      course = n.hdg + magv.value;
      break;
    case nav_type_outer_marker:
    case nav_type_middle_marker:
    case nav_type_inner_marker:
    case nav_type_dme_paired:
      // A marker or DME named without a runway stays on in any wind.
      if (!runway_course(n.name, &course)) return 1;
      break;
    default:
      return 1;
  }
  const float wind = flt.empty() ? 0.0f : flt[0].wxr.wind_direction_degt[0];
  // The remainder folds the difference into -180 to 180: course 350 against wind 10 gives 340,
  // folded to -20, so the station transmits.
  const float diff = std::remainder(course - wind, 360.0f);
  if (!std::isfinite(diff)) return 1;
  return std::fabs(diff) <= 90.0f ? 1 : 0;
}

int navt_class::check_nav(int navaid, float* minrange, float* wander) const
{
  if (flt.empty() || nav_is_broadcasting(navaid) == 0) return 0;
  const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(navaid)];
  const flt_class& f = flt[0];
  const double p1 = f.lat_deg * deg, p2 = n.lat * deg;
  const double sl = std::sin((p1 - p2) / 2.0);
  const double so = std::sin((f.lon_deg - static_cast<double>(n.lon)) * deg / 2.0);
  // Rounding could push the haversine term just past 1, where asin gives NaN.
  const double h = std::clamp(sl * sl + std::cos(p1) * std::cos(p2) * so * so, 0.0, 1.0);
  const auto d = static_cast<float>(2.0 * std::asin(std::sqrt(h)) * m_per_rad);
  // Negated so that a NaN distance is rejected. With *minrange at 20000 m, a station must be
  // nearer than 32000 m.
  if (!(d < n.range_mtr * reach_factor(n.type)) || !(d < *minrange + beyond_last_m)) return 0;
  *minrange = d;
  // The angle off the vertical, 0 when overhead: 500 m away with 10000 m of height difference
  // gives 2.86 degrees, so *wander is about 0.43.
  const float from_vertical = std::atan2(d, std::fabs(f.ele_mtr - n.elev_mtr)) * 57.29578f;
  *wander = std::clamp((overhead_cone_deg - from_vertical) / overhead_cone_deg, 0.0f, 1.0f);
  return 1;
}
