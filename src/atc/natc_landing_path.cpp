#include <algorithm>
#include <cmath>

#include "atc/natc.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr double deg_to_rad = 0.017453292519943295;
const float sin_3deg = static_cast<float>(std::sin(3.0 * deg_to_rad));

// Path entries: the join from the aircraft, the base leg, the final
// approach and the runway itself.
constexpr int join_first = 0;
constexpr int base_first = 10;
constexpr int final_first = 30;
constexpr int threshold = 60;
constexpr int far_end = 80;
constexpr int smoothing_passes = 5;

struct path_point {
  float lon, lat, ele;
};

// The point d metres from p along true heading h (degrees), on the
// threshold's local scale: m degrees of latitude per metre.
path_point moved(const path_point& p, float h, float d, double m, double cos_lat1)
{
  const double hr = h * deg_to_rad;
  return {static_cast<float>(p.lon + d * std::sin(hr) * m / cos_lat1),
          static_cast<float>(p.lat + d * std::cos(hr) * m), p.ele};
}

}  // namespace

void natc_class::land_now(int, const vec_rwy_struct& rwy, int end, int type)
{
  natc_mode = natc_landing;
  landing_rwy = rwy;
  landing_rwy_end = end;
  landing_type = type;

  float lon1, lat1, ele1, lon2, lat2, ele2;
  set_tdz_loc(rwy, end, &lon1, &lat1, &ele1, &lon2, &lat2, &ele2);
  const float heading = fm_wrap_360(rwy.heading + (end == 1 ? 180.0f : 0.0f));
  const double m = geoid.deg_per_mtr;
  const double cos_lat1 = std::max(std::cos(lat1 * deg_to_rad), 0.01);
  const float dr = owner_veh ? owner_veh->acf_autoland_dis_req_mtr : 0.0f;
  const float h_eqlbm = owner_veh ? owner_veh->acf_h_eqlbm : 0.0f;
  const double own_lat = owner_flt ? owner_flt->lat_deg : lat1;
  const double own_lon = owner_flt ? owner_flt->lon_deg : lon1;
  // The owner's own hi-speed probe cache, on the owner's thread.
  const int checker = yter_checker_look_ahead + (owner_flt ? owner_flt->slot : 0);

  path_point pt[natc_landing_points];
  for (int i = threshold; i <= far_end; ++i) {
    const float t = static_cast<float>(i - threshold) / static_cast<float>(far_end - threshold);
    pt[i].lon = lon1 + (lon2 - lon1) * t;
    pt[i].lat = lat1 + (lat2 - lat1) * t;
    pt[i].ele = yter.ret_ele_with_lonlat_hs(pt[i].lon, pt[i].lat, checker) + h_eqlbm + 2.0f;
  }
  // Final approach: straight out from the threshold on a 3-degree slope.
  for (int i = final_first; i < threshold; ++i) {
    const float d = 0.4f * dr * static_cast<float>(threshold - i) / static_cast<float>(threshold - final_first);
    pt[i] = moved(pt[threshold], heading + 180.0f, d, m, cos_lat1);
    pt[i].ele = pt[threshold].ele + d * sin_3deg;
  }
  // Base leg: toward the aircraft's side of the final, at most square to it.
  const float b = natc_true_heading(own_lat, own_lon, pt[final_first].lat, pt[final_first].lon);
  const float r = std::clamp(fm_wrap_180(heading - b), -90.0f, 90.0f);
  for (int i = base_first; i < final_first; ++i) {
    const float d = 0.2f * dr * static_cast<float>(final_first - i) / static_cast<float>(final_first - base_first);
    pt[i] = moved(pt[final_first], heading + 180.0f - r, d, m, cos_lat1);
    pt[i].ele = pt[final_first].ele + d * sin_3deg;
  }
  // The join from the aircraft onto the base leg.
  const float b2 = natc_true_heading(own_lat, own_lon, pt[base_first].lat, pt[base_first].lon);
  for (int i = join_first; i < base_first; ++i) {
    const float d = 0.2f * dr * static_cast<float>(base_first - i) / static_cast<float>(base_first - join_first);
    pt[i] = moved(pt[base_first], b2 + 180.0f, d, m, cos_lat1);
    pt[i].ele = pt[base_first].ele + d * sin_3deg;
  }
  // Round the corners: each entry becomes the mean of its neighbours, the
  // left one already smoothed in this pass.
  for (int pass = 0; pass < smoothing_passes; ++pass)
    for (int i = 1; i < threshold; ++i) {
      pt[i].lon = 0.5f * (pt[i - 1].lon + pt[i + 1].lon);
      pt[i].lat = 0.5f * (pt[i - 1].lat + pt[i + 1].lat);
      pt[i].ele = 0.5f * (pt[i - 1].ele + pt[i + 1].ele);
    }

  crumb_lon.resize(natc_landing_points);
  crumb_lat.resize(natc_landing_points);
  crumb_ele.resize(natc_landing_points);
  for (int i = 0; i < natc_landing_points; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    crumb_lon[k] = pt[i].lon;
    crumb_lat[k] = pt[i].lat;
    crumb_ele[k] = pt[i].ele;
  }
}
