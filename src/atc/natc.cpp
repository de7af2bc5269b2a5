/*
 * Turns controller clearances into the state the AI pilot follows: a mode, a target heading and
 * altitude, a speed cap and a list of crumbs. The clearance methods only store values;
 * natc_per_frame acts on them at its next call. Altitude clearances drop approach_cleared, since
 * that flag lets natc_per_frame pull the altitude down to the glide slope. Runway clearances get
 * their end points from set_tdz_loc. The owner pointers must be set before init_for_flight for the
 * targets to start at the aircraft.
 */
#include "atc/natc.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_mag_var.h"
#include "fm/fm_quat.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "systems/otto_laws.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr double deg_to_rad = 0.017453292519943295;

}  // namespace

float natc_true_heading(double lat1, double lon1, double lat2, double lon2)
{
  // A degree of longitude shrinks with latitude, so the difference is scaled by the cosine of the
  // mean latitude: at 60 degrees, one degree east counts as half a degree north.
  const double east = (lon2 - lon1) * std::cos(0.5 * (lat1 + lat2) * deg_to_rad);
  const double north = lat2 - lat1;
  return fm_wrap_360(static_cast<float>(std::atan2(east, north) / deg_to_rad));
}

void natc_class::fly_hdg(float heading, ATCTurnDir)
{
  natc_mode = natc_fly_hdg;
  // natc_per_frame leaves target_psi alone in this mode, so the heading holds until another
  // clearance.
  target_psi = fm_wrap_360(heading + magv.value);
}

void natc_class::set_alt(float lower_m, float upper_m)
{
  approach_cleared = 0;
  // The middle of the band becomes the target: 1000 to 1200 m gives 1100 m, about 3609 ft.
  target_alt_ft = (lower_m + upper_m) * 0.5f * ft_per_m;
}

void natc_class::cross_at_alt(double, double, float alt_m)
{
  approach_cleared = 0;
  target_alt_ft = alt_m * ft_per_m;
}

void natc_class::set_alt_cross_alt(float, float, double, double, float cross_lower_m, float cross_upper_m)
{
  approach_cleared = 0;
  target_alt_ft = (cross_lower_m + cross_upper_m) * 0.5f * ft_per_m;
}

void natc_class::set_speed(float kias, bool apply, bool)
{
  if (apply) atc_speed_limit_kias = kias;
}

void natc_class::set_speed_between(float, float upper_kias) { atc_speed_limit_kias = upper_kias; }

void natc_class::set_mach(float mach, bool apply, bool)
{
  if (!apply || !owner_flt) return;
  const flt_class& f = *owner_flt;
  // Converted once with the air around the aircraft now; the limit does not follow later changes
  // of altitude.
  atc_speed_limit_kias = otto_mach_to_ias_kts(mach, f.speed_sound_ms, f.temperature_ambient_c, f.pressure_pa);
}

void natc_class::set_tdz_loc(const vec_rwy_struct& rwy, int end, float* lon1, float* lat1, float* ele1, float* lon2,
                             float* lat2, float* ele2) const
{
  // The owner's own hi-speed probe cache: the touch-and-go clearance runs
  // inside the aircraft's flight-model task.
  const int checker = yter_checker_look_ahead + (owner_flt ? owner_flt->slot : 0);
  // A length of zero makes both fractions zero instead of dividing by it. With 3000 m and 300 m
  // displaced at end 1, f1 is 0.1 and point 1 moves a tenth of the way to end 2.
  const double len = rwy.length_mtr > 0.0f ? rwy.length_mtr : 0.0;
  const double f1 = len > 0.0 ? rwy.end1_displaced_mtr / len : 0.0;
  const double f2 = len > 0.0 ? rwy.end2_displaced_mtr / len : 0.0;
  const double dlat = rwy.end2_lat - rwy.end1_lat;
  const double dlon = rwy.end2_lon - rwy.end1_lon;
  double p1_lat = rwy.end1_lat + dlat * f1, p1_lon = rwy.end1_lon + dlon * f1;
  double p2_lat = rwy.end2_lat - dlat * f2, p2_lon = rwy.end2_lon - dlon * f2;
  // Swapped before the terrain is probed, so each elevation belongs to its own point.
  if (end == 1) {
    std::swap(p1_lat, p2_lat);
    std::swap(p1_lon, p2_lon);
  }
  *lon1 = static_cast<float>(p1_lon);
  *lat1 = static_cast<float>(p1_lat);
  *lon2 = static_cast<float>(p2_lon);
  *lat2 = static_cast<float>(p2_lat);
  *ele1 = yter.ret_ele_with_lonlat_hs(p1_lon, p1_lat, checker);
  *ele2 = yter.ret_ele_with_lonlat_hs(p2_lon, p2_lat, checker);
}

void natc_class::approach_cleared_to(const vec_rwy_struct& rwy, int end)
{
  approach_cleared = 1;
  float lon2 = 0.0f, lat2 = 0.0f, ele2 = 0.0f;
  set_tdz_loc(rwy, end, &tdz_lon, &tdz_lat, &tdz_ele, &lon2, &lat2, &ele2);
}

void natc_class::cleared_vis_app(int, const vec_rwy_struct& rwy, int end) { approach_cleared_to(rwy, end); }

void natc_class::cleared_ils_app(int, const vec_rwy_struct& rwy, int end) { approach_cleared_to(rwy, end); }

void natc_class::cleared_takeoff(const vec_rwy_struct& rwy, int end)
{
  // Starts as a taxi towards the far end of the runway, the single crumb; natc_per_frame switches
  // to natc_takeoff once the nose is within 4 degrees of leg_psi.
  natc_mode = natc_taxi;
  taxi_slow = 0;
  taxi_hold = 0;
  takeoff_cleared = 1;
  approach_cleared = 0;
  enroute_dis_m = 40000.0f;
  float lon1, lat1, ele1, lon2, lat2, ele2;
  set_tdz_loc(rwy, end, &lon1, &lat1, &ele1, &lon2, &lat2, &ele2);
  crumb_lon.assign(1, lon2);
  crumb_lat.assign(1, lat2);
  crumb_ele.assign(1, ele2);
  leg_psi = natc_true_heading(lat1, lon1, lat2, lon2);
}

void natc_class::fly_to_pts(const double* lats, const double* lons, int count)
{
  const int n = std::max(count, 0);
  const float ele = owner_flt ? static_cast<float>(owner_flt->ele_mtr) : 0.0f;
  crumb_lon.resize(static_cast<std::size_t>(n));
  crumb_lat.resize(static_cast<std::size_t>(n));
  // The points carry no altitude, so every crumb gets the aircraft's present elevation.
  crumb_ele.assign(static_cast<std::size_t>(n), ele);
  bool colocated = false;
  for (int i = 0; i < n; ++i) {
    crumb_lon[static_cast<std::size_t>(i)] = static_cast<float>(lons[i]);
    crumb_lat[static_cast<std::size_t>(i)] = static_cast<float>(lats[i]);
    if (i > 0 && lats[i] == lats[i - 1] && lons[i] == lons[i - 1]) colocated = true;
  }
  if (colocated)
    __MACIBM_alert(0, "Don't send me co-located points!", "Heading is undefined!", "", "", t_warn,
                   "fm_update_otto_natc", 63);
  if (n > 0 && owner_flt)
    leg_psi = natc_true_heading(owner_flt->lat_deg, owner_flt->lon_deg, lats[0], lons[0]);
  natc_mode = natc_fly_pts;
}

void natc_class::taxi_to_pts(const double* lats, const double* lons, int count)
{
  // fly_to_pts sets natc_fly_pts, so the taxi mode has to be written after it.
  fly_to_pts(lats, lons, count);
  natc_mode = natc_taxi;
  taxi_slow = 0;
  taxi_hold = 0;
  takeoff_cleared = 0;
  approach_cleared = 0;
}

void natc_class::crumb_xyz(int i, float* x, float* y, float* z) const
{
  // The three lists are separate and public, so the index is checked against each.
  if (i < 0 || static_cast<std::size_t>(i) >= crumb_lon.size() || i >= static_cast<int>(crumb_lat.size()) ||
      i >= static_cast<int>(crumb_ele.size())) {
    *x = owner_flt ? static_cast<float>(owner_flt->local_x) : 0.0f;
    *y = owner_flt ? static_cast<float>(owner_flt->local_y) : 0.0f;
    *z = owner_flt ? static_cast<float>(owner_flt->local_z) : 0.0f;
    return;
  }
  const std::size_t k = static_cast<std::size_t>(i);
  geoid.lle_to_xyz(crumb_lon[k], crumb_lat[k], crumb_ele[k], *x, *y, *z);
}

void natc_class::init_for_flight()
{
  // The assignment below resets every member, so the owner pointers are saved and put back.
  flt_class* const f = owner_flt;
  veh_class* const v = owner_veh;
  *this = natc_class();
  owner_flt = f;
  owner_veh = v;
  if (!f) return;
  target_x = static_cast<float>(f->local_x);
  target_y = static_cast<float>(f->local_y);
  target_z = static_cast<float>(f->local_z);
  // The slot number keeps two aircraft of one design from sharing a radius.
  acf_radius = static_cast<float>(f->slot) + (v ? v->acf_size_x : 0.0f);
  target_psi = fm_wrap_360(f->psi + fm_mag_var_at(static_cast<float>(f->lat_deg), static_cast<float>(f->lon_deg)));
  target_alt_ft = f->ele_mtr * 3.28084f;
}
