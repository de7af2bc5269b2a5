/*
 * Advances a flight plan by one frame and writes its active leg to a navi receiver. The loop over
 * the entries sums the distance to the displayed entry, moves the destination on when its turn is
 * due, stores the leg and sets the autopilot's altitude. The rest turns that leg into course,
 * distance and deviations. The leg stays in the object between calls, so a frame that finds no
 * usable destination works from the previous one.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "systems/otto.h"
#include "systems/xgps.h"
#include "utl/geoid.h"

namespace {

constexpr int first_leg_entry = 1;
constexpr int last_leg_entry = fms_entry_count - 2;  // entry k + 1 must exist
constexpr float nm_per_m = 0.0005399568f;
constexpr float m_per_nm = 1852.0f;
constexpr float kt_per_ms = 1.9438444f;
// The tangent of half the turn grows without bound towards 180 degrees; at this cap it is about
// 2.41.
constexpr float max_turn_deg = 135.0f;
constexpr float full_dots = 2.5f;
constexpr float m_per_vertical_dot = 25.0f;
constexpr int ott_alt_vvi_mode = 4;

// The destination entry the last call of either GPS left.
int old_fms_next_index = 0;

navi_course mag_course(double lat1, double lon1, double lat2, double lon2)
{
  navi_course c = navi_great_circle(lat1, lon1, lat2, lon2);
  c.course_deg = fm_wrap_360(c.course_deg + magv.value);
  return c;
}

// Bank the autopilot may use for a turn, by its bank-limit selector.
float bank_limit_deg(int mode) { return mode >= 1 && mode <= 5 ? 3.75f * static_cast<float>(mode) : 22.5f; }

// Looked up at each press (rare: the mode then holds), so a table built
// after the first frame is still found.
void press_vertical_speed()
{
  const int32_t index = cmnd.get_cmnd_by_name("sim/autopilot/vertical_speed");
  if (index > 0) cmnd.app_press_one(index);
}

}  // namespace

void xgps_class::calc_per_frame(int fms, int slot)
{
  if (flt.empty() || fms < 0 || fms >= fms_plan_count || slot < 0 || slot >= navi_receivers) return;
  flt_class& f = flt[0];
  xfms_class& P = xfms[fms];
  fms_index = fms;
  dist_to_displayed = 0.0f;
  // The loop reads entries k - 1 and k + 1, so its start is clamped to keep both inside the plan.
  // dest_entry itself is not changed here.
  const int D = std::clamp(static_cast<int>(P.dest_entry), first_leg_entry, last_leg_entry);
  const float gs_kt = f.groundspeed * kt_per_ms;

  for (int k = D; k <= last_leg_entry; ++k) {
    if (P.fms_type[k] == 0 || P.fms_id[k][0] == '\0') continue;
    const navi_course in = mag_course(P.fms_lat[k - 1], P.fms_lon[k - 1], P.fms_lat[k], P.fms_lon[k]);
    const navi_course out = mag_course(P.fms_lat[k], P.fms_lon[k], P.fms_lat[k + 1], P.fms_lon[k + 1]);
    const navi_course to_k = mag_course(f.lat_deg, f.lon_deg, P.fms_lat[k], P.fms_lon[k]);
    // With 6 nm to the destination and further legs of 10 and 5 nm up to the displayed entry, the
    // sum is 21.
    if (k == D) dist_to_displayed += to_k.dist_nm;
    else if (k <= P.disp_entry) dist_to_displayed += in.dist_nm;
    // The previous pass may have raised dest_entry, so the next entry can take over within the
    // same frame.
    if (k != P.dest_entry) continue;

    if (plg.override_fms_advance == 0 && P.fms_type[k + 1] != 0) {
      const float turn = std::clamp(fm_wrap_180(out.course_deg - in.course_deg), -max_turn_deg, max_turn_deg);
      const float v2 = f.local_vx * f.local_vx + f.local_vz * f.local_vz;
      const float g_tan = f.gravity_mss * std::tan(bank_limit_deg(otto.bank_angle_mode) * fm_deg_to_rad);
      // Lead is the turn radius times the tangent of half the turn. At 100 m/s, 22.5 degrees of
      // bank and 9.81 m/s2 the radius is about 2460 m, so a 90 degree turn starts about 1.33 nm
      // early.
      const float lead_nm =
          g_tan > 0.0f ? std::clamp(v2 / g_tan * nm_per_m * std::tan(std::fabs(turn) / 2.0f * fm_deg_to_rad), 0.0f, 100.0f)
                       : 0.0f;
      // 100 kt gives 2.5 nm, and 200 kt or more gives 4. Inside this range an entry behind the
      // nose counts as passed.
      const float min_nm = std::clamp(gs_kt * 0.015f + 1.0f, 1.0f, 4.0f);
      // Heading and course both magnetic, so "behind" means behind.
      const float e = fm_wrap_180(f.psi + magv.value - to_k.course_deg);
      if ((to_k.dist_nm < min_nm && std::fabs(e) > 90.0f) || to_k.dist_nm < lead_nm) P.dest_entry = k + 1;
    }
    if (P.dest_entry == k) {
      if (char* id = navi.nav1_nav_id(slot)) {
        std::strncpy(id, P.fms_id[k], navi_id_chars - 1);
        id[navi_id_chars - 1] = '\0';
      }
      from_lat = P.fms_lat[k - 1];
      from_lon = P.fms_lon[k - 1];
      from_elev = P.fms_ele[k - 1];
      to_lat = P.fms_lat[k];
      to_lon = P.fms_lon[k];
      to_elev = P.fms_ele[k];
      has_leg = true;
    }
    const float A = P.fms_alt[k];
    if (otto.fms_on != 0 && A > 0.0f && std::fabs(A - otto.altitude) > 1.0f) {
      if (otto.altitude_mode != ott_alt_vvi_mode) press_vertical_speed();
      // Minutes to the entry: 10 nm at 120 kt gives 5, so a climb of 3000 ft asks for 600 ft/min.
      // Once the altitude equals A the test above fails, so the rate is not reworked every frame.
      const float t = std::max(std::max(to_k.dist_nm, 1.0f) / std::max(gs_kt, 1.0f) * 60.0f, 1.0f);
      otto.altitude = A;
      otto.vertical_velocity = (A - indi.altitude_ft_pilot) / t;
    }
  }
  if (P.dest_entry != old_fms_next_index) P.disp_entry = P.dest_entry;
  old_fms_next_index = P.dest_entry;
  if (!has_leg) return;

  navi_local_xyz(from_lat, from_lon, from_elev, &from_x, &from_y, &from_z);
  navi_local_xyz(to_lat, to_lon, to_elev, &to_x, &to_y, &to_z);
  navi.nav_x[slot] = static_cast<float>(to_x);
  navi.nav_y[slot] = static_cast<float>(to_y);
  navi.nav_z[slot] = static_cast<float>(to_z);

  const navi_course leg = mag_course(from_lat, from_lon, to_lat, to_lon);
  const navi_course to_to = mag_course(f.lat_deg, f.lon_deg, to_lat, to_lon);
  navi.nav1_course_degm[slot][0] = leg.course_deg;
  navi.nav1_bearing_deg_mag[slot] = to_to.course_deg;
  navi.nav1_dme_dist_m[slot] = to_to.dist_nm;
  const float speed_kt = std::sqrt(f.local_vx * f.local_vx + f.local_vz * f.local_vz) * kt_per_ms;
  navi.nav1_dme_speed_kts[slot] = speed_kt;
  navi.nav1_dme_time_secs[slot] = to_to.dist_nm / std::max(speed_kt, 1.0f) * 60.0f;

  // Cross-track: distance from the great-circle plane through the planet
  // centre, FROM and TO; negative right of the track.
  const double cx = 0.0 - from_x, cy = -geoid.radius - from_y, cz = 0.0 - from_z;
  // The cross product of FROM-to-centre and FROM-to-TO is normal to the track plane and points
  // right of the track.
  const double lx = to_x - from_x, ly = to_y - from_y, lz = to_z - from_z;
  double nx = cy * lz - cz * ly, ny = cz * lx - cx * lz, nz = cx * ly - cy * lx;
  const double nlen = std::sqrt(nx * nx + ny * ny + nz * nz);
  // FROM and TO that coincide or share a vertical span no plane. The deviations then keep their
  // last values, though bearing and distance are already updated. The negated test also catches
  // NaN.
  if (!(nlen > 0.0) || !std::isfinite(nlen)) return;
  nx /= nlen;
  ny /= nlen;
  nz /= nlen;
  const double off = nx * (f.local_x - from_x) + ny * (f.local_y - from_y) + nz * (f.local_z - from_z);
  const double px = f.local_x - off * nx, py = f.local_y - off * ny, pz = f.local_z - off * nz;
  const auto xtrack_m = static_cast<float>(off > 0.0 ? -std::fabs(off) : std::fabs(off));

  double plon = 0.0, plat = 0.0, pele = 0.0;
  geoid.xyz_to_lle(px, py, pz, plon, plat, pele);
  const float along_nm = navi_great_circle(from_lat, from_lon, plat, plon).dist_nm;
  const float leg_nm = leg.dist_nm;
  // Halfway along a leg from 1000 m to 400 m the path is at 700 m; an aircraft at 750 m then shows
  // +2 dots.
  float path_m = leg_nm > 0.0f ? from_elev + (to_elev - from_elev) * along_nm / leg_nm : to_elev;
  path_m = std::clamp(path_m, std::min(from_elev, to_elev), std::max(from_elev, to_elev));

  navi.has_dme[slot] = 1;
  navi.nav_type[slot] = navi_type_gps_course;
  const float hdef = std::clamp(xtrack_m * nm_per_m, -full_dots, full_dots);
  const float vdef = std::clamp((f.ele_mtr - path_m) / m_per_vertical_dot, -full_dots, full_dots);
  for (int s = 0; s < navi_sides; ++s) {
    navi.nav1_fromto[slot][s] = 1;
    navi.nav1_obs_degm[slot][s] = leg.course_deg;
    navi.nav1_course_degm[slot][s] = leg.course_deg;
    navi.nav1_hdef_dot[slot][s] = hdef;
    navi.nav1_vdef_dot[slot][s] = vdef;
  }

  // Terms for an even stop at TO: a zero airspeed never gets there.
  float* v = navi.gps_vertical_terms;
  v[0] = navi.nav1_dme_dist_m[slot] * m_per_nm;
  v[1] = f.true_airspeed * 0.5f;
  // Half the airspeed is the mean speed of an even stop: 4000 m at 80 m/s takes 100 s and needs
  // 0.8 m/s2. At TO the time is 0, which the next test rejects before the divisions.
  v[2] = v[1] > 0.0f ? v[0] / v[1] : std::numeric_limits<float>::infinity();
  const bool reachable = v[2] > 0.0f && std::isfinite(v[2]);
  v[3] = reachable ? f.true_airspeed / v[2] : 0.0f;
  v[4] = reachable ? f.ele_mtr / v[2] : 0.0f;
}
