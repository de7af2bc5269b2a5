/*
 * Finds the stations the receivers pick up and converts their positions to the local frame.
 * handle_nav and handle_adf look up the tuned frequency in nav_freq_hash, drop stations outside a
 * box around the aircraft, and ask navt.check_nav whether the rest are received. What they accept
 * goes into the per-receiver arrays, which must have been reset beforehand because a search that
 * finds nothing writes nothing. handle_nav also records the approach antennas in appr for NAV 1
 * and NAV 2.
 */
#include <cmath>
#include <cstring>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "panel/navt.h"
#include "shell/shell_globals.h"
#include "systems/appr.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "utl/geoid.h"

namespace {

constexpr int fail_rel_dme = 62;
constexpr int fail_rel_loc = 63;
constexpr int fail_rel_gls = 64;
constexpr float nav_box_deg = 5.0f;
constexpr float adf_box_deg = 2.0f;
constexpr float loc_side_lo_deg = 30.0f;   // off the beam to the side between these
constexpr float loc_side_hi_deg = 150.0f;
constexpr float gs_cone_deg = 45.0f;
constexpr int gs_added_type = 6;

bool in_box(const vec_nav_struct& n, const flt_class& f, float box)
{
  // A coarse test that spares distant stations the conversion and check_nav. A box of 5 degrees
  // reaches 300 nm north and south.
  return n.lat >= f.lat_deg - box && n.lat <= f.lat_deg + box && n.lon >= f.lon_deg - box && n.lon <= f.lon_deg + box;
}

// Bearing (true degrees) from the aircraft to a local point.
float bearing_to(const flt_class& f, double x, double z)
{
  return std::atan2(static_cast<float>(x - f.local_x), static_cast<float>(f.local_z - z)) * fm_rad_to_deg;
}

// The source may lack a terminator, so the copy stops at nav_id_size as well as at a zero, and
// leaves room for its own. A null target is a receiver without such an id and is skipped.
void copy_id(char* to, const char* from)
{
  if (!to) return;
  std::size_t k = 0;
  for (; k < nav_id_size && k + 1 < navi_id_chars && from[k] != '\0'; ++k) to[k] = from[k];
  to[k] = '\0';
}

}  // namespace

// Treats the earth as a sphere: the point is taken relative to the frame centre on the surface,
// then turned by the centre's latitude so that y points up there. A point at the centre with
// elevation 100 gives x 0, y 100, z 0. Curvature is included, so a distant point at elevation 0
// gets a negative y.
void navi_local_xyz(double lat, double lon, double elev, double* x, double* y, double* z)
{
  constexpr double deg = 0.017453292519943295;
  const double R = geoid.radius;
  const double r = R + elev;
  const double dlon = lon * deg - geoid.lon_rad;
  const double phi = lat * deg;
  const double A = r * std::cos(phi) * std::cos(dlon) - R * geoid.cos_lat;
  const double B = R * geoid.sin_lat - r * std::sin(phi);
  *x = r * std::cos(phi) * std::sin(dlon);
  *y = geoid.cos_lat * A - geoid.sin_lat * B;
  *z = geoid.sin_lat * A + geoid.cos_lat * B;
}

// Units follow the radio: 10 kHz steps for NAV, kHz for ADF. Receivers without a tuned frequency,
// such as the GPS units, give 0.
int navi_class::nav1_freq_hz(int i) const
{
  switch (i) {
    case navi_nav1: return nav_freq[0];
    case navi_nav2: return nav_freq[2];
    case navi_adf1: return adf_freq[0];
    case navi_adf2: return adf_freq[2];
    case navi_dme: return dme_freq[0];
    default: return 0;
  }
}

char* navi_class::nav1_nav_id(int i) { return i >= 0 && i < navi_navaids ? navaid_id[i] : nullptr; }

char* navi_class::dme_id_of(int i)
{
  if (i == navi_dme) return dme_id;
  return i >= 0 && i < 4 ? paired_dme_id[i] : nullptr;
}

// Makes three passes over the stations: course, glide slope, then DME. The order matters, since
// the second adds to the type the first has set and the third sets a type only if there is none
// yet.
void navi_class::handle_nav(int i)
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  const float mag = magv.value;
  const auto freqs = nav_freq_hash.equal_range(nav1_freq_hz(i));

  // Pass 1: the VOR or localizer; the last one accepted wins.
  for (auto it = freqs.first; it != freqs.second; ++it) {
    const int idx = it->second;
    if (idx < 0 || static_cast<std::size_t>(idx) >= vec_nav.size()) continue;
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(idx)];
    if (n.type != nav_type_vor && n.type != nav_type_ils_loc && n.type != nav_type_loc) continue;
    if (!in_box(n, f, nav_box_deg)) continue;
    // The course turned by the meridian convergence between station and frame centre.
    const float c = fm_wrap_360(n.hdg + std::sin(n.lat * fm_deg_to_rad) * (geoid.lon_ctr - n.lon));
    if (!navt.check_nav(idx, &minrange_hdef[i], &sig_wander_hdef[i]) || f.broken(1, fail_rel_loc, 0)) continue;
    double x = 0.0, y = 0.0, z = 0.0;
    navi_local_xyz(n.lat, n.lon, n.elev_mtr, &x, &y, &z);
    if (n.type == nav_type_vor) {
      nav_type[i] = nav_type_vor;
      for (int s = 0; s < navi_sides; ++s) nav1_course_degm[i][s] = nav1_obs_degm[i][s];
      // The bearing code adds mag and subtracts this, so mag cancels out and the bearing is
      // measured from the station's own north. True 90, mag -10 and n.hdg 12 give 90 - 10 - 2 =
      // 78, which is 90 - 12.
      slaved_var[i] = fm_wrap_180(n.hdg + mag);
    } else {
      const float h = fm_wrap_180(f.psi - c);
      const float b = fm_wrap_180(bearing_to(f, x, z) - c);
      // b is near 0 on the approach side and near 180 past the antenna; both are kept. With course
      // 90, an antenna bearing 100 is accepted and one bearing 130 is not.
      if (std::fabs(b) >= loc_side_lo_deg && std::fabs(b) <= loc_side_hi_deg) continue;
      // Chooses between two ends of a runway on one frequency. Heading 90, a localizer with course
      // 270 is taken if it comes first, but the one with course 90 then replaces it; in the other
      // order the 270 one is refused.
      if (got_any_course[i] != 0 && std::fabs(h) >= 90.0f) continue;
      nav_type[i] = n.type;
      for (int s = 0; s < navi_sides; ++s) nav1_course_degm[i][s] = fm_wrap_360(c + mag);
      got_any_course[i] = 1;
      // The separate DME receiver also runs this search and must not disturb the approach data.
      if (i == navi_nav1 || i == navi_nav2) {
        appr.ant_x = static_cast<float>(x);
        appr.ant_elev = n.elev_mtr;
        appr.ant_z = static_cast<float>(z);
        // Keeps the localizer best aligned with the heading across both NAV receivers.
        // otto_class::grab_bc reads this angle.
        if (std::fabs(h) < appr.flts[0]) {
          appr.flts[0] = std::fabs(h);
          appr.ints[0] = idx;
        }
      }
    }
    // Rejected stations have left the loop by now, so position, id and type belong to the same
    // station.
    nav_x[i] = static_cast<float>(x);
    nav_y[i] = static_cast<float>(y);
    nav_z[i] = static_cast<float>(z);
    copy_id(nav1_nav_id(i), n.id);
  }

  // Pass 2: the glide slope, seen from within 45 degrees of its course.
  bool gs_found = false;
  for (auto it = freqs.first; it != freqs.second; ++it) {
    const int idx = it->second;
    if (idx < 0 || static_cast<std::size_t>(idx) >= vec_nav.size()) continue;
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(idx)];
    if (n.type != nav_type_gs || !in_box(n, f, nav_box_deg)) continue;
    double x = 0.0, y = 0.0, z = 0.0;
    navi_local_xyz(n.lat, n.lon, n.elev_mtr, &x, &y, &z);
    // Uses n.hdg as it stands: with 90, an antenna bearing 130 is 40 off and passes, while one
    // bearing 140 does not.
    if (!(std::fabs(fm_wrap_180(bearing_to(f, x, z) - n.hdg)) < gs_cone_deg)) continue;
    if (!navt.check_nav(idx, &minrange_vdef[i], &sig_wander_vdef[i]) || f.broken(1, fail_rel_gls, 0)) continue;
    if (i == navi_nav1 || i == navi_nav2) {
      // Replaces the localizer antenna stored by the first pass.
      appr.ant_x = static_cast<float>(x);
      appr.ant_elev = n.elev_mtr;
      appr.ant_z = static_cast<float>(z);
      appr.ints[1] = idx;
      appr.gs_path_deg = n.gs_angle;
    }
    gs_x[i] = static_cast<float>(x);
    gs_z[i] = static_cast<float>(z);
    gs_elev[i] = n.elev_mtr;
    // Negated so that the deviation code can simply add it to the measured angle.
    gs_angle[i] = -n.gs_angle;
    // Adding 6 here for each station could turn 4 into 16, which has_glide_slope does not accept.
    gs_found = true;
  }
  // Added once however many glide slopes share the frequency.
  if (gs_found) nav_type[i] += gs_added_type;

  // Pass 3: the DME on the tuned frequency.
  if (f.broken(1, fail_rel_dme, 0)) return;
  const auto dmes = nav_freq_hash.equal_range(tuned_freq[i]);
  for (auto it = dmes.first; it != dmes.second; ++it) {
    const int idx = it->second;
    if (idx < 0 || static_cast<std::size_t>(idx) >= vec_nav.size()) continue;
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(idx)];
    if (n.type != nav_type_dme_paired && n.type != nav_type_dme_alone) continue;
    if (!in_box(n, f, nav_box_deg) || !navt.check_nav(idx, &minrange_dme[i], &sig_wander_dme[i])) continue;
    // A DME sharing the frequency of a VOR or localizer must not hide that station's type, on
    // which the needles depend.
    if (nav_type[i] == 0) nav_type[i] = n.type;
    has_dme[i] = 1;
    double x = 0.0, y = 0.0, z = 0.0;
    navi_local_xyz(n.lat, n.lon, n.elev_mtr, &x, &y, &z);
    dme_x[i] = static_cast<float>(x);
    dme_y[i] = static_cast<float>(y);
    dme_z[i] = static_cast<float>(z);
    // For a DME this field is a distance in nautical miles, taken off the slant range: 10.0 with a
    // bias of 0.2 shows 9.8.
    dme_bias[i] = n.hdg;
    copy_id(dme_id_of(i), n.id);
  }
}

// Later matches overwrite earlier ones, so the last NDB accepted supplies the position and id.
// Both sides get the flag 1, as there is no course to be before or behind.
void navi_class::handle_adf(int i)
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  const auto freqs = nav_freq_hash.equal_range(nav1_freq_hz(i));
  for (auto it = freqs.first; it != freqs.second; ++it) {
    const int idx = it->second;
    if (idx < 0 || static_cast<std::size_t>(idx) >= vec_nav.size()) continue;
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(idx)];
    if (n.type != nav_type_ndb || !in_box(n, f, adf_box_deg)) continue;
    if (!navt.check_nav(idx, &minrange_hdef[i], &sig_wander_hdef[i])) continue;
    nav_type[i] = nav_type_ndb;
    nav1_fromto[i][0] = nav1_fromto[i][1] = 1;
    copy_id(nav1_nav_id(i), n.id);
    double x = 0.0, y = 0.0, z = 0.0;
    navi_local_xyz(n.lat, n.lon, n.elev_mtr, &x, &y, &z);
    nav_x[i] = static_cast<float>(x);
    nav_y[i] = static_cast<float>(y);
    nav_z[i] = static_cast<float>(z);
  }
}
