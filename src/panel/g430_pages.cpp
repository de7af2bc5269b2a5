// The 430-class unit's navigation, waypoint and nearest pages and the
// values they derive from the aircraft each frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "ogl/ogl_scissors.h"
#include "panel/fms_entry_ops.h"
#include "panel/g430.h"
#include "panel/g430_draw.h"
#include "panel/inst_class.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "utl/geoid.h"

namespace {

constexpr float kt_per_ms = 1.9438444f;
constexpr float ft_per_m = 3.28084f;
constexpr float m_per_nm = 1852.0f;
constexpr float above_wpt_ft = 1000.0f;
constexpr float max_vs_fpm = 9900.0f;
// The largest distance that fits the three digits of the nearest page.
constexpr float max_nearest_nm = 999.0f;
// Six rows, 6 units apart, run from y = 17 down to -13.
constexpr int shown_freqs = 6;
constexpr int name_chars = 16;
constexpr float rad_to_deg = 57.29577951f;

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

// The first 16 characters of a name.
struct short_name {
  // strncpy adds no terminator when the name has 16 characters or more; the extra zeroed element
  // supplies it.
  char text[name_chars + 1] = {};
  explicit short_name(const char* s)
  {
    // A null name leaves the text empty. Callers use the object as a temporary, so its text lasts
    // until the end of the drawing call and must not be kept.
    if (s != nullptr) std::strncpy(text, s, name_chars);
  }
};

// Holds pointers to the plan entry's texts rather than copies, so it is meant for use within the
// frame, before the plan is edited.
struct destination {
  const char* id;
  const char* name;
  int type, index;
};

destination dest_of(int unit)
{
  // The entry comes from the plan the GPS receiver follows, which may be the other unit's, and not
  // simply from the plan with this unit's number.
  const int p = g430_followed_plan(unit);
  const int e = g430_dest_entry(p);
  const xfms_class& P = xfms[p];
  return {P.fms_id[e], P.fms_name[e], P.fms_found_type[e], P.fms_ref[e]};
}

// The destination's airport, or null when it is none or its index is not
// one of the table.
const vec_apt_struct* dest_airport(const destination& d)
{
  // The reference indexes the airport table for airport entries alone, so the type is tested
  // before the index is used.
  if (d.type != fms_kind_airport || d.index < 0 || d.index >= static_cast<int>(vec_apt.size())) return nullptr;
  return &vec_apt[static_cast<std::size_t>(d.index)];
}

// The same box as the moving map's. Each call needs an OGL_scissors_end after it, or later drawing
// stays clipped.
void clip_to_map() { OGL_scissors(-23.0f * inst.ins_size, -20.0f * inst.ins_size, 72.0f * inst.ins_size, 54.0f * inst.ins_size); }

void airport_freqs(const vec_apt_struct& a)
{
  const std::size_t n = std::min<std::size_t>(a.freqs.size(), shown_freqs);
  for (std::size_t k = 0; k < n; ++k) {
    const float y = 17.0f - 6.0f * static_cast<float>(k);
    // Frequencies are stored in hundredths: 11825 is shown as 118.25.
    g_number(-20, y, static_cast<float>(a.freqs[k]) / 100.0f, 5, 2, 0);
    // The list of names may be shorter than the list of frequencies; a frequency without a name is
    // shown alone.
    if (k < a.freq_names.size()) g_str(10, y, short_name(a.freq_names[k].c_str()).text, 1);
  }
}

// The aircraft's local position and the one of a point on the planet's
// surface, for a bearing and distance.
void bearing_distance(float lat, float lon, float* brg, float* dist_nm)
{
  float x = 0, y = 0, z = 0;
  // The point is taken at zero elevation and its y is not used, so the result is a horizontal
  // distance.
  geoid.lle_to_xyz(lon, lat, 0.0, x, y, z);
  const flt_class& f = flt[0];
  // In local axes x is east and -z is north, so atan2(dx, -dz) is a true bearing: a point due east
  // gives 90 degrees before the magnetic variation is added.
  const double dx = x - f.local_x, dz = z - f.local_z;
  *brg = fm_wrap_360(static_cast<float>(std::atan2(dx, -dz)) * rad_to_deg + magv.value);
  *dist_nm = std::min(static_cast<float>(std::sqrt(dx * dx + dz * dz)) / m_per_nm, max_nearest_nm);
}

}  // namespace

// Two choices are made separately here: the instrument side picks whose heading and altitude are
// read, and the unit picks the GPS receiver and the plan. Inputs that are not finite become zero,
// so the pages can use the result without checks. With no aircraft all values stay zero.
g430_derived g430_derive(int unit)
{
  g430_derived d;
  if (flt.empty()) return d;
  const flt_class& f = flt[0];
  const int s = navi.instrument_side == 1 ? 1 : 0;
  const int rx = navi_gps1 + (unit == 1 ? 1 : 0);
  const float heading = finite_or_zero(indi.attitude[s][0]);
  d.ground_speed_kt = finite_or_zero(std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz) * kt_per_ms);
  // Near standstill the direction of motion means little, so the heading is used up to 1 kt and
  // the track from 2 kt. At 1.5 kt the two count half each.
  const float blend = std::clamp(d.ground_speed_kt - 1.0f, 0.0f, 1.0f);
  // The difference is wrapped to the short way round before blending. With heading 340 and a
  // magnetic path of 10 it is 30, so a half blend gives 355 and not a direction near south.
  const float off = finite_or_zero(fm_wrap_180(f.hpath + magv.value - heading));
  d.track_deg = finite_or_zero(fm_wrap_360(heading + off * blend));
  d.distance_nm = finite_or_zero(navi.nav1_dme_dist_m[rx]);
  d.bearing_deg = finite_or_zero(navi.nav1_bearing_deg_mag[rx]);
  d.deviation_dots = finite_or_zero(navi.nav1_hdef_dot[rx][0]);
  d.altitude_ft = finite_or_zero(s == 1 ? indi.altitude_ft_copilot : indi.altitude_ft_pilot);
  // The speed is held to at least 1 kt to avoid a division by zero: 10 nm takes 5 minutes at 120
  // kt and 600 minutes when parked.
  d.time_min = d.distance_nm / std::max(d.ground_speed_kt, 1.0f) * 60.0f;
  const float entry1_alt = finite_or_zero(xfms[unit == 1 ? 1 : 0].fms_alt[1]);
  // The height to lose divided by the time left, in steps of 100 fpm. From 8000 ft with entry 1 at
  // 1000 ft and 10 minutes to go, 6000 / 10 gives 600. Less than a minute counts as one.
  const float w = std::round((d.altitude_ft - entry1_alt - above_wpt_ft) / std::max(d.time_min, 1.0f) / 100.0f) * 100.0f;
  // Below the target height the result would be negative; it is shown as no descent instead of a
  // climb.
  d.required_vs_fpm = std::clamp(w, 0.0f, max_vs_fpm);
  return d;
}

// Page 2 has no case here because draw_page sends it to the moving map. flt[0] must exist, which
// update_g430 checks first.
void g430_draw_nav_page(int unit, int page, const g430_derived& d)
{
  const destination dest = dest_of(unit);
  const flt_class& f = flt[0];
  switch (page) {
    case 1:
      g_layer(4, 0);
      g_str(-20, 12, short_name(dest.name).text, 1);
      // The letter is 4 units wide, so starting at 11 centres it on the screen's middle at 13.
      // Each dot moves it 13 units: one dot right starts it at 24.
      g_str(13.0f * d.deviation_dots + 11.0f, 25, "O", 1);
      g_number(-18, -3, d.distance_nm, 4, 0, 0);
      g_number(-18, -12, d.ground_speed_kt, 4, 0, 0);
      g_number(7, -3, d.bearing_deg, 3, 0, 0);
      g_number(7, -12, d.track_deg, 3, 0, 0);
      g_number(29, -12, d.time_min, 3, 0, 0);
      break;
    case 3:
      g_layer(4, 5);
      clip_to_map();
      if (const vec_apt_struct* a = dest_airport(dest)) {
        g_str(10, 27, dest.id, 1);
        airport_freqs(*a);
      }
      // Stands outside the airport test so that the clipping ends even when nothing was listed.
      OGL_scissors_end();
      break;
    case 4:
      g_layer(4, 7);
      g_number(-15, 13, d.track_deg, 3, 0, 0);
      g_number(6, 13, d.ground_speed_kt, 4, 0, 0);
      g_number(27, 13, d.altitude_ft, 5, 0, 0);
      g_number(-16, -1, f.lat_deg, 6, 3, 0);
      g_number(-16, -7, f.lon_deg, 6, 3, 0);
      g_str(-8, -17, dest.id, 1);
      break;
    case 5:
      g_layer(4, 8);
      g_str(20, 23, "2D Nav", 1);
      g_str(-10, 20, "04", 1);
      g_str(-2, 15, "10", 1);
      g_str(-5, 10, "13", 1);
      g_str(-19, 27, "17", 1);
      g_str(-20, 17, "05", 1);
      break;
    case 6:
      g_layer(4, 9);
      g_str(-17, 15, "1000 ft Abv Wpt", 1);
      g_str(-17, 0, "0.0 nm Befr Wpt", 1);
      g_str(-17, -15, "500 fm", 1);
      g_number(25, -15, d.required_vs_fpm, 4, 0, 0);
      break;
    default: break;
  }
}

void g430_draw_waypoint_page(int unit, int page)
{
  // The page picture is drawn before the airport test, so a destination of another kind still
  // shows the page, without data.
  g_layer(3, static_cast<float>(page - 1));
  const destination dest = dest_of(unit);
  const vec_apt_struct* a = dest_airport(dest);
  if (a == nullptr) return;
  const xfms_class& own = xfms[unit == 1 ? 1 : 0];
  switch (page) {
    case 1:
      g_str(-6, 27, dest.id, 1);
      g_str(-20, 12, short_name(dest.name).text, 1);
      g_number(-16, -3, own.fms_lat[1], 6, 3, 0);
      g_number(-16, -9, own.fms_lon[1], 6, 3, 0);
      g_number(23, -6, own.fms_ele[1] * ft_per_m, 5, 0, 0);
      break;
    case 2:
      g_str(-5, 27, dest.id, 1);
      if (!a->runways.empty()) {
        const vec_rwy_struct& r = a->runways.front();
        // Room for both runway ends, the hyphen and the terminator; snprintf cuts anything longer.
        char name[2 * rwy_id_size + 2];
        std::snprintf(name, sizeof name, "%s-%s", r.end1_id, r.end2_id);
        g_str(25, 12, name, 1);
        g_number(22, -4, r.length_mtr * ft_per_m, 5, 0, 0);
        g_str(22, -10, "x", 1);
        g_number(30, -10, r.width_mtr * ft_per_m, 3, 0, 0);
      }
      break;
    case 3:
      g_str(10, 27, dest.id, 1);
      // Clipped like the navigation chapter's list, so long names end at
      // the screen's edge instead of running over the bezel.
      clip_to_map();
      airport_freqs(*a);
      OGL_scissors_end();
      break;
    default: g_str(-5, 27, dest.id, 1); break;
  }
}

g430_nearest_item g430_find_nearest(int kind)
{
  g430_nearest_item best;
  if (flt.empty()) return best;
  const float alat = flt[0].lat_deg, alon = flt[0].lon_deg;
  float best_d = 999999.0f;
  auto consider = [&](float lat, float lon, const char* id, const char* name) {
    // The squared difference in degrees merely ranks the candidates. The distance shown to the
    // pilot comes from bearing_distance.
    const float d = (lat - alat) * (lat - alat) + (lon - alon) * (lon - alon);
    // A strict comparison, so the first of two equal items stays, and a NaN position is never
    // taken.
    if (!(d < best_d)) return;
    best_d = d;
    // id and name point into the tables, so the item must not outlive a change to them.
    best = {true, lat, lon, id, name};
  };
  switch (kind) {
    case 0:
      for (const std::int32_t i : apt_lcl_to_wrl) {
        if (i < 0 || i >= static_cast<int>(vec_apt.size())) continue;
        const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(i)];
        if (a.runways.empty()) continue;
        consider(static_cast<float>(a.runways[0].ctr_lat), static_cast<float>(a.runways[0].ctr_lon), a.icao,
                 a.name.c_str());
      }
      break;
    case 1:
      for (const std::int32_t i : fix_lcl_to_wrl) {
        if (i < 0 || i >= static_cast<int>(vec_fix.size())) continue;
        const vec_fix_struct& x = vec_fix[static_cast<std::size_t>(i)];
        consider(x.lat, x.lon, x.id, "");
      }
      break;
    case 2:
    case 3:
      for (const std::int32_t i : nav_lcl_to_wrl) {
        if (i < 0 || i >= static_cast<int>(vec_nav.size())) continue;
        const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
        if (n.type != (kind == 2 ? nav_type_ndb : nav_type_vor)) continue;
        consider(n.lat, n.lon, n.id, n.name.c_str());
      }
      break;
    default: break;
  }
  return best;
}

void g430_draw_nearest_page(int page)
{
  g_layer(2, static_cast<float>(page));
  // Page p shows kind p - 1: airports, fixes, NDBs, VORs.
  const g430_nearest_item n = g430_find_nearest(page - 1);
  float brg = 0, dist = 0;
  bearing_distance(n.lat, n.lon, &brg, &dist);
  g_str(-20, 17, n.id, 1);
  g_number(7, 17, brg, 3, 0, 0);
  g_number(27, 17, dist, 3, 0, 0);
  g_str(-20, 7, short_name(n.name).text, 1);
}
