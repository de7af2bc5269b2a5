/*
 * Works the aircraft's NAV, ADF, DME and GPS receivers once per frame for the first aircraft in
 * flt. manage_navi_per_frame_fm wipes what the last frame found, lets handle_nav and handle_adf
 * search for stations, and turns their positions into distances, bearings and needle deflections.
 * The deflections are worked out from the bearings, so those stages must keep their order. Marker
 * beacons, the transponder light and the voltmeter follow. publish_display_copies runs last so
 * that the instrument arrays receive finished values.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "fm/fm_mag_var.h"
#include "fm/fm_noise.h"
#include "fm/fm_quat.h"
#include "hardware/hard.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/appr.h"
#include "systems/navi.h"
#include "systems/xgps.h"

namespace {

constexpr int fail_rel_nav1 = 56;  // NAV 2 follows
constexpr int fail_rel_adf1 = 58;  // ADF 2 follows
constexpr int fail_rel_gps = 60;   // GPS 2 follows
constexpr int fail_rel_dme = 62;
constexpr int fail_rel_marker = 67;

constexpr int start_nav_freq = 11170;  // 111.70 MHz in 10 kHz
constexpr int start_adf_freq = 210;    // kHz
constexpr float nothing_found_m = 9.9e9f;
constexpr float nm_per_m = 0.0005399568f;
constexpr float dme_limit = 999.0f;
constexpr float parked_deg = 90.0f;
constexpr float full_dots = 2.5f;
constexpr float marker_box_deg[3] = {0.003f, 0.002f, 0.001f};  // outer, middle, inner
constexpr int adf_power_antenna = 1;
constexpr int adf_power_test = 4;
constexpr int radio_power_adf1 = 2;

// The DC voltmeter's sources (command indices 420 to 425).
enum voltmeter_source : int {
  volts_apu = 420,
  volts_zero = 421,
  volts_gen1 = 422,
  volts_gen2 = 423,
  volts_largest = 424,
  volts_battery1 = 425,
};

// Moves value by the fraction k of the gap to target. With k = 10 * dt and a 0.02 s frame that is
// a fifth of the gap per frame.
float lag(float value, float target, float k) { return (1.0f - k) * value + k * target; }

float rand_unit() { return static_cast<float>(std::rand()) / 2147483648.0f; }

// Overhead confusion: smooth noise in 0..1 from the start-up table at the
// running time, one row offset per receiver.
float wander_noise(unsigned offset)
{
  const float t = xtim.total_running_time;
  return fm_smooth_noise(t, t, offset);
}

// 10 is type 4 plus the 6 that handle_nav adds once a glide slope is found; a glide slope received
// without a course station leaves 0 + 6 = 6.
bool is_localizer(int type) { return type == 4 || type == 5 || type == 10; }
bool has_glide_slope(int type) { return type == 6 || type == 10; }
bool has_course(int type) { return type == 3 || is_localizer(type) || type == navi_type_gps_course; }

}  // namespace

navi_class::navi_class()
{
  // Entries 0 and 2 are the ones nav1_freq_hz reads, for receivers 1 and 2; the ADF array is laid
  // out the same way.
  nav_freq[0] = nav_freq[1] = nav_freq[2] = nav_freq[3] = start_nav_freq;
  dme_freq[0] = start_nav_freq;
  adf_freq[0] = adf_freq[1] = adf_freq[2] = adf_freq[3] = start_adf_freq;
  marker_audio_working = 1;
  // The per-frame reset passes over the GPS ids, so this text is not wiped there.
  std::strcpy(navaid_id[navi_gps1], "K---");
}

void navi_class::manage_navi_per_frame_fm()
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  const float dt = xtim.frame_period;
  // Indexed by receiver number, so the entries must stay in the order NAV 1, NAV 2, ADF 1, ADF 2,
  // GPS 1, GPS 2, DME. One switch covers both ADFs and one covers both GPS units.
  const bool left_to_plugin[navi_receivers] = {
      inet.override_nav1_needles != 0, inet.override_nav2_needles != 0, inet.override_adf != 0, inet.override_adf != 0,
      inet.override_gps != 0,          inet.override_gps != 0,          inet.override_dme != 0};

  // Decision heights to whole tens of feet.
  radio_altimeter_minimum = std::round(radio_altimeter_minimum / 10.0f) * 10.0f;
  radio_altimeter_bug_ft_copilot = std::round(radio_altimeter_bug_ft_copilot / 10.0f) * 10.0f;

  // Must be set before the searches, because handle_nav reads it. It is added to a true direction
  // to get a magnetic one: true 90 with a value of 10 gives 100.
  magv.value = fm_mag_var_at(f.lat_deg, f.lon_deg);
  const float mag = magv.value;

  // -1 means no localizer (0) or glide slope (1) was found. flts[0] starts at 180, the widest
  // possible heading difference, so that a better aligned localizer replaces it.
  appr.ints[0] = appr.ints[1] = -1;
  appr.flts[0] = 180.0f;
  appr.ant_x = appr.ant_elev = appr.ant_z = 0.0f;
  appr.gs_path_deg = 3.0f;

  // Everything found is found again from scratch.
  for (int i = 0; i < navi_receivers; ++i) {
    if (left_to_plugin[i]) continue;
    if (i != navi_gps1 && i != navi_gps2)
      if (char* id = nav1_nav_id(i)) id[0] = '\0';
    if (char* id = dme_id_of(i)) id[0] = '\0';
    gs_x[i] = gs_z[i] = gs_elev[i] = gs_angle[i] = 0.0f;
    nav_type[i] = 0;
    nav1_fromto[i][0] = nav1_fromto[i][1] = 0;
    has_dme[i] = 0;
    slaved_var[i] = 0.0f;
    dme_bias[i] = 0.0f;
    got_any_course[i] = 0;
    minrange_hdef[i] = minrange_vdef[i] = minrange_dme[i] = nothing_found_m;
    sig_wander_hdef[i] = sig_wander_vdef[i] = sig_wander_dme[i] = 0.0f;
  }
  // handle_nav looks for the DME on tuned_freq but for the course station on nav1_freq_hz. With
  // the G1000 hardware in use, tuned_freq keeps the value it already has.
  if (!hard.use_this_enum(hard_kind_g1000))
    for (int i = 0; i < navi_receivers; ++i) tuned_freq[i] = nav1_freq_hz(i);
  // Copied before the searches, since handle_nav takes the course of a VOR from nav1_obs_degm.
  for (int s = 0; s < navi_sides; ++s) {
    nav1_obs_degm[navi_nav1][s] = obs_course[s][0];
    nav1_obs_degm[navi_nav2][s] = obs_course[s][1];
  }

  // The station searches.
  for (int i : {navi_nav1, navi_nav2})
    if (!f.broken(1, fail_rel_nav1 + i, 0) && !left_to_plugin[i]) handle_nav(i);
  for (int i : {navi_adf1, navi_adf2})
    if (!f.broken(1, fail_rel_adf1 + i - navi_adf1, 0) && !left_to_plugin[i]) handle_adf(i);
  if (!f.broken(1, fail_rel_dme, 0) && !left_to_plugin[navi_dme]) handle_nav(navi_dme);

  // DME distance, ground speed and time to station.
  for (int i = 0; i < navi_receivers; ++i) {
    if (i == navi_gps2 || ((i == navi_nav1 || i == navi_nav2) && left_to_plugin[i])) continue;
    if (has_dme[i] == 0) {
      nav1_dme_dist_m[i] = nav1_dme_speed_kts[i] = nav1_dme_time_secs[i] = 0.0f;
      continue;
    }
    const float k = 10.0f * dt;
    const double dx = f.local_x - dme_x[i], dy = f.local_y - dme_y[i], dz = f.local_z - dme_z[i];
    // Slant range, so height counts: 1852 m straight above the station reads 1 nm, not 0.
    const auto slant_nm = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz)) * nm_per_m;
    const float was = nav1_dme_dist_m[i];
    nav1_dme_dist_m[i] = std::clamp(lag(was, slant_nm - dme_bias[i], k), 0.0f, dme_limit);
    // With no time passed the division below would be by zero, so the last speed is kept.
    if (dt > 0.0f) {
      // Nautical miles per second times 3600 gives knots: 0.002 nm in 0.02 s is 360. The absolute
      // value makes flying toward and away from the station read alike.
      const float speed = lag(nav1_dme_speed_kts[i], std::fabs(nav1_dme_dist_m[i] - was) / dt * 3600.0f, k);
      nav1_dme_speed_kts[i] = speed < 0.0f ? 0.0f : std::min(speed, dme_limit);
    }
    const float s = std::max(nav1_dme_speed_kts[i], 1.0f);
    // The result is in minutes: 10 nm at 120 knots gives 5. The floor of 1 knot above keeps the
    // division valid when the distance stands still.
    nav1_dme_time_secs[i] = std::clamp(lag(nav1_dme_time_secs[i], nav1_dme_dist_m[i] / s * 60.0f, k), 0.0f, dme_limit);
  }

  // The loop that fills dir_degt reads the GPS bearings too, but the bearing loop before it ends
  // at ADF 2, so the GPS units have to run ahead of both.
  if (!hard.use_this_enum(hard_kind_g1000) && inet.override_gps == 0) {
    if (!f.broken(1, fail_rel_gps, 0)) xgps[0].calc_per_frame(0, navi_gps1);
    if (!f.broken(1, fail_rel_gps + 1, 0)) xgps[1].calc_per_frame(1, navi_gps2);
  }

  // Bearings, wandering over the station.
  for (int i = navi_nav1; i <= navi_adf2; ++i) {
    if (left_to_plugin[i]) continue;
    // East offset over north offset, as z grows to the south. nav_x and nav_z are not wiped by the
    // reset, so with nothing received this points at the last station until the needle is parked
    // further down.
    const float beta =
        std::atan2(static_cast<float>(nav_x[i] - f.local_x), static_cast<float>(f.local_z - nav_z[i])) * fm_rad_to_deg;
    const float n = wander_noise(100u * static_cast<unsigned>(i));
    const float slaved = i <= navi_nav2 ? slaved_var[i] : 0.0f;
    // The noise is stretched from 0..1 to -1..1, so a wander strength of 0.1 swings the bearing by
    // up to 18 degrees either way and a strength of 1 by up to 180.
    nav1_bearing_deg_mag[i] = fm_wrap_360(mag + beta - slaved + (2.0f * n - 1.0f) * 180.0f * sig_wander_hdef[i]);
  }
  for (int i = navi_nav1; i <= navi_gps2; ++i) {
    if (left_to_plugin[i]) continue;
    dir_degt[i] = fm_wrap_180(nav1_bearing_deg_mag[i] - f.psi - mag);
    if (i == navi_adf1 || i == navi_adf2) {
      const float r = dir_degt[i] * fm_deg_to_rad;
      // Scales the sine and cosine parts by f.cr and f.cp, which turns the ADF needle when the two
      // differ: 45 degrees with 0.5 and 1 becomes about 26.6, while 0 stays 0.
      dir_degt[i] = fm_wrap_180(std::atan2(std::sin(r) * f.cr, std::cos(r) * f.cp) * fm_rad_to_deg);
    }
  }

  // Course and glide-slope deviations of NAV 1 and NAV 2.
  for (int i : {navi_nav1, navi_nav2}) {
    if (left_to_plugin[i]) continue;
    const int type = nav_type[i];
    for (int s = 0; s < navi_sides; ++s) {
      float d = 0.0f;
      if (has_course(type)) {
        d = fm_wrap_180(nav1_bearing_deg_mag[i] - nav1_course_degm[i][s]);
        // More than 90 degrees off means the station lies behind the selected course, so the flag
        // becomes 2 and the error is taken from the reverse direction. Course 90 and bearing 280
        // give -170, which turns into -10.
        if (std::fabs(d) > 90.0f) {
          nav1_fromto[i][s] = 2;
          d = -fm_wrap_180(d + 180.0f);
        } else {
          nav1_fromto[i][s] = 1;
        }
      }
      float h_target = 0.0f, v_target = 0.0f;
      if (is_localizer(type)) {
        nav1_fromto[i][s] = 1;
        // Full scale is 3 degrees for a localizer, so 1.5 degrees shows 1.25 dots; a VOR below
        // takes 10 degrees, so 4 degrees shows 1 dot.
        h_target = std::clamp(d / 3.0f * full_dots, -full_dots, full_dots);
      } else if (type == 3) {
        h_target = std::clamp(d / 10.0f * full_dots, -full_dots, full_dots);
      }
      if (has_glide_slope(type)) {
        const double hx = f.local_x - gs_x[i], hz = f.local_z - gs_z[i];
        // gs_angle holds the path angle negated, so the sum is the angle above the path. Seen 3.35
        // degrees up on a 3 degree path, e is 0.35 and the needle aims at 1.25 dots.
        const float e = std::atan2(f.ele_mtr - gs_elev[i], static_cast<float>(std::sqrt(hx * hx + hz * hz))) * fm_rad_to_deg +
                        (2.0f * wander_noise(0u) - 1.0f) * 45.0f * sig_wander_vdef[i] + gs_angle[i];
        v_target = std::clamp(e / 0.7f * full_dots, -full_dots, full_dots);
      }
      nav1_hdef_dot[i][s] = lag(nav1_hdef_dot[i][s], h_target, 4.0f * dt);
      nav1_vdef_dot[i][s] = lag(nav1_vdef_dot[i][s], v_target, 4.0f * dt);
    }
  }

  // Needles with nothing to point at lie at 90 degrees.
  for (int i : {navi_nav1, navi_nav2})
    if (!left_to_plugin[i] && nav_type[i] != 3) dir_degt[i] = parked_deg;
  for (int i : {navi_adf1, navi_adf2}) {
    if (left_to_plugin[i]) continue;
    const int power = f.radio_power[0][radio_power_adf1 + i - navi_adf1];
    if (nav_type[i] != nav_type_ndb || power == adf_power_antenna || adf_ant != 0) dir_degt[i] = parked_deg;
    // Applied after the parking, so the test moves the needle in either case: one at 20 goes to
    // 110.
    if (power == adf_power_test) dir_degt[i] = fm_wrap_180(dir_degt[i] + 90.0f);
  }

  // Marker beacons below the aircraft.
  over_marker[0] = over_marker[1] = over_marker[2] = 0;
  if (!f.broken(1, fail_rel_marker, 0)) {
    for (const std::int32_t idx : nav_lcl_to_wrl) {
      if (idx < 0 || static_cast<std::size_t>(idx) >= vec_nav.size()) continue;
      const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(idx)];
      // Turns the type into an index 0 to 2, which relies on the outer, middle and inner marker
      // types being consecutive.
      const int m = n.type - nav_type_outer_marker;
      if (n.failed || m < 0 || m > 2) continue;
      // A box in degrees without regard to height. 0.003 degrees of latitude is about 330 m; in
      // longitude the same figure covers less ground away from the equator.
      if (std::fabs(n.lat - f.lat_deg) < marker_box_deg[m] && std::fabs(n.lon - f.lon_deg) < marker_box_deg[m])
        over_marker[m] = 1;
    }
    // A muted marker tone stays muted only while over a marker.
    if (over_marker[0] == 0 && over_marker[1] == 0 && over_marker[2] == 0) marker_audio_working = 1;
  }

  // Transponder reply light.
  f.transponder_reply_sec -= dt;
  // Exactly 0 fails the test below, so no new reply is drawn in this mode and the light fades out.
  if (f.transponder_mode == 0) f.transponder_reply_sec = 0.0f;
  if (f.transponder_reply_sec < 0.0f) {
    f.transponder_id = 0;
    // Comparing with dt keeps the chance of a reply per second about the same at different frame
    // rates; a reply lasts at most half a second.
    if (rand_unit() < dt) f.transponder_reply_sec = rand_unit() * 0.5f;
  }
  f.transponder_brightness =
      std::clamp(lag(f.transponder_brightness, f.transponder_reply_sec > 0.0f ? 1.0f : 0.0f, 4.0f * dt), 0.0f, 1.0f);

  switch (dc_voltmeter_selection) {
    case volts_apu: dc_voltmeter_value = f.apu_volt_avail(); break;
    case volts_zero: dc_voltmeter_value = 0.0f; break;
    case volts_gen1: dc_voltmeter_value = f.gen_volt_avail(0); break;
    case volts_gen2: dc_voltmeter_value = f.gen_volt_avail(1); break;
    case volts_largest:
      dc_voltmeter_value = std::max({f.battery_volts_indicated[0], f.gen_volt_avail(0), f.gen_volt_avail(1)});
      break;
    case volts_battery1: dc_voltmeter_value = f.battery_volts_indicated[0]; break;
    // Another selection leaves the last reading on the meter.
    default: break;
  }

  for (int i : {navi_nav1, navi_nav2}) {
    if (left_to_plugin[i] || nav_type[i] != 0) continue;
    for (int s = 0; s < navi_sides; ++s) {
      // Comes on top of the lag toward 0 above, so needles without a station centre somewhat
      // faster.
      nav1_hdef_dot[i][s] *= 1.0f - dt;
      nav1_vdef_dot[i][s] *= 1.0f - dt;
    }
  }

  publish_display_copies(left_to_plugin);
}

void navi_class::publish_display_copies(const bool* left_to_plugin)
{
  // NAV 1, NAV 2 and GPS 1 in the instruments' three-place arrays.
  constexpr int shown[3] = {navi_nav1, navi_nav2, navi_gps1};
  for (int k = 0; k < 3; ++k) {
    const int i = shown[k];
    if (left_to_plugin[i]) continue;
    for (int s = 0; s < navi_sides; ++s) {
      fromto[s][k] = nav1_fromto[i][s];
      hdef_dot[s][k] = nav1_hdef_dot[i][s];
      vdef_dot[s][k] = nav1_vdef_dot[i][s];
      // Courses go to places 3 to 5; places 0 and 1 are the selected courses read at the start of
      // the frame and must not be overwritten here.
      obs_course[s][3 + k] = nav1_course_degm[i][s];
    }
    dme_dist_m[k] = nav1_dme_dist_m[i];
  }
  for (int i : {navi_nav1, navi_nav2}) {
    if (left_to_plugin[i]) continue;
    nav_station_x[i] = nav_x[i];
    nav_station_z[i] = nav_z[i];
    nav_bearing_deg_mag[i] = nav1_bearing_deg_mag[i];
  }
  // Both ADFs share one override, so testing the first is enough for the pair.
  if (!left_to_plugin[navi_adf1]) {
    adf_type[0] = nav_type[navi_adf1];
    adf_type[1] = nav_type[navi_adf2];
  }
  if (!left_to_plugin[navi_dme]) dme_type = nav_type[navi_dme];
}
