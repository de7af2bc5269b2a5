/*
 * Turns the weather and the camera position into the distances the sky is drawn with, and the
 * clock, date and latitude into the places of the sun and moon and the lights that depend on them.
 * sky_visibility goes from view distance to fog bands to clip planes, with later stages reading
 * fields that earlier ones wrote. sky_light_switches reads the sun pitch that sky_sun_and_moon
 * stores, so it has to run after it. Results go into the skyc_class passed in, while the display
 * counters watch the global skyc.
 */
#include <algorithm>
#include <cmath>

#include "fm/fm_air.h"
#include "fm/flt.h"
#include "plugins/zvpm_host_calls.h"
#include "sim/xtim.h"
#include "sky/sky_frame.h"
#include "systems/systems_failures.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr float mtr_per_sm = 1609.344f;
// Clear-air visibility when the air is dry and when it is saturated: 80
// and 20 statute miles.
constexpr float haze_dry_mtr = 128747.516f, haze_wet_mtr = 32186.879f;
constexpr float min_far_clip = 92600.0f;
constexpr float max_near_clip = 69450.0f;
constexpr float near_clip_max_below_mtr = 15240.0f;
constexpr float in_cloud_vis_mtr = 10.0f;

UTL_stat min_clip_dist("terrain/min_clip", stat_control, 2500.0f);
UTL_stat fog_clip_pad("terrain/fog_clip_pad", stat_control, 1500.0f);
UTL_stat min_near_ever("skyc/near_clip_minimum", stat_control, 1.0f);
UTL_stat max_near_ever("skyc/near_clip_maximum", stat_control, 5.0f);
UTL_stat near_clip_zoom("skyc/near_clip_zoom_ratio", stat_control, 0.0f);
UTL_stat g_dsf_fade_rat("skyc/dsf_fade_ratio", stat_control, 0.75f);
UTL_stat min_sha_ang("skyc/min_shadow_angle", stat_control, 5.0f);
UTL_stat max_sha_ang("skyc/max_shadow_angle", stat_control, 15.0f);
UTL_stat tex_sun_angle("skyc/sun_angle_texture", stat_control, 5.0f);
UTL_stat lgt_sun_angle("skyc/sun_angle_lights", stat_control, 5.0f);
UTL_stat car_sun_angle("skyc/sun_angle_cars", stat_control, 2.6f);
UTL_stat zav_sun_angle("skyc/sun_angle_aircraft", stat_control, 3.5f);
UTL_stat apt_sun_angle("skyc/sun_angle_airport", stat_control, 8.0f);
UTL_stat coc_sun_angle("skyc/sun_angle_cockpit", stat_control, 3.5f);

UTL_stat d_ground_vis(&skyc.ground_vis_mtr, "skyc/vis/ground_vis_mtr", stat_total);
UTL_stat d_planet_vis(&skyc.planet_vis_with_sigma_mtr, "skyc/vis/planet_vis_with_sigma_mtr", stat_total);
UTL_stat d_final_dist(&skyc.final_dist_mtr, "skyc/vis/final_dist_mtr", stat_total);
UTL_stat d_cover(&skyc.total_cloud_coverage_rat, "skyc/vis/total_cloud_coverage_rat", stat_total);
UTL_stat d_limb(&skyc.dis_to_limb, "skyc/vis/dis_to_limb", stat_total);
UTL_stat d_sigma(&skyc.view_sigma, "skyc/vis/view_sigma", stat_total);
UTL_stat d_near_dsf(&skyc.near_dis_dsf, "skyc/fog/near_dis_dsf", stat_total);
UTL_stat d_far_dsf(&skyc.far_dis_dsf, "skyc/fog/far_dis_dsf", stat_total);
UTL_stat d_near_clip(&skyc.near_dis_clip, "skyc/fog/near_dis_clip", stat_total);
UTL_stat d_far_clip(&skyc.far_dis_clip, "skyc/fog/far_dis_clip", stat_total);
UTL_stat d_near_unlit(&skyc.near_fog_unlit, "skyc/fog/near_fog_unlit", stat_total);
UTL_stat d_far_unlit(&skyc.far_fog_unlit, "skyc/fog/far_fog_unlit", stat_total);
UTL_stat d_near_lit(&skyc.near_fog_lit, "skyc/fog/near_fog_lit", stat_total);
UTL_stat d_far_lit(&skyc.far_fog_lit, "skyc/fog/far_fog_lit", stat_total);
UTL_stat d_near_cld(&skyc.near_fog_cld, "skyc/fog/near_fog_cld", stat_total);
UTL_stat d_far_cld(&skyc.far_fog_cld, "skyc/fog/far_fog_cld", stat_total);

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return t <= 0.0f ? a : t >= 1.0f ? b : a + (b - a) * t; }

// Both ends are kept as they are, so an hour of exactly 24 stays 24; -30 in the range 0 to 24
// steps through -6 to 18.
float wrap(float v, float lo, float hi)
{
  const float span = hi - lo;
  while (v < lo) v += span;
  while (v > hi) v -= span;
  return v;
}

// The near fog: 0.99 of the end in vacuum, `thick` of it from a density
// root of 0.1 on.
float near_fog(float end, float sigma_half, float thick)
{
  // Linear in the density root: with an end of 1000 m, thick 0.25 and a root of 0.05, the factor
  // is 0.62 and the fog starts at 620 m.
  const float n = end * (0.99f + (thick - 0.99f) * sigma_half / 0.1f);
  return std::clamp(n, thick * end, 0.99f * end);
}

// The standard density at h is corrected by pressure and temperature, then divided by the planet's
// reference density, so planet 0 at sea level gives about 1 at 101325 Pa and 15 C. Planets other
// than 0 and 1 get 1 at any height.
float density_ratio(float h, const sky_weather& w)
{
  const float rho = get_ISA_rho_kgmmm(geoid.planet, h);
  const float t = w.temperature_c + 273.15f;
  if (geoid.planet == 0) return rho * (w.pressure_pa / 101325.0f) / (t / 288.15f) / 1.225f;
  if (geoid.planet == 1) return rho * (w.pressure_pa / 920.0f) / (t / 213.15f) / 0.01505f;
  return 1.0f;
}

float near_clip(const skyc_class& s)
{
  float n = std::min(s.far_dis_clip * 0.0001f, static_cast<float>(zoom.cam_agl) * 0.5f);
  // Plane 0 limits the near clip only in view types 16 to 24; in the others the loop starts at
  // plane 1.
  const int first = zoom.view_type >= 16 && zoom.view_type <= 24 ? 0 : 1;
  const int count = std::min<int>(ZVPGetNumberPlanesToHandle(0, 0), static_cast<int>(flt.size()));
  for (int p = first; p < count; ++p) {
    if (!flt_occupied(p)) continue;
    const flt_class& f = flt[static_cast<std::size_t>(p)];
    const double dx = f.local_x - zoom.cam_x, dy = f.local_y - zoom.cam_y, dz = f.local_z - zoom.cam_z;
    const float radius = static_cast<std::size_t>(p) < veh.size() ? veh[static_cast<std::size_t>(p)].acf_size_tot : 0.0f;
    n = std::min(n, static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz)) - 1.25f * radius);
  }
  // The distance to an aircraft turns negative once the camera is within 1.25 times its size, so
  // the floor has to come after the loop to keep the plane in front of the camera.
  n = std::max({n, min_near_ever.value, s.far_dis_clip * 0.00001f});
  n = std::min(n, max_near_clip);
  const float z = static_cast<float>(zoom.zoom_rat_now);
  // A ratio of 0 leaves the distance alone; a ratio of 0.5 at zoom 4 multiplies it by 2.5. The
  // clamp keeps the factor between 1 and the zoom itself.
  n *= std::clamp(1.0f + near_clip_zoom.value * (z - 1.0f), std::min(z, 1.0f), std::max(z, 1.0f));
  if (zoom.cam_ele < near_clip_max_below_mtr) n = std::min(n, max_near_ever.value);
  return n;
}

}  // namespace

void sky_visibility(skyc_class& s, const sky_weather& w)
{
  const double R = geoid.radius;
  const double x = zoom.cam_x, y = zoom.cam_y + R, z = zoom.cam_z;
  // Length of the tangent from the camera to the sphere, whose centre lies R below the local
  // origin. A camera below the surface would give a negative square, hence the floor at 0.
  s.dis_to_limb = static_cast<float>(std::sqrt(std::max(0.0, x * x + y * y + z * z - R * R)));
  const float h = static_cast<float>(zoom.cam_ele);
  const float sigma = std::max(0.0f, density_ratio(h, w));
  s.view_sigma = std::sqrt(sigma);
  const float sh = s.view_sigma;

  s.ground_vis_mtr = w.visibility_sm * mtr_per_sm;
  // A temperature and dewpoint 20 degrees or more apart count as dry, equal ones as saturated. A
  // spread of 15 gives 0.25 and a haze distance of about 104600 m.
  const float f = clamp01((20.0f - (w.temperature_c - w.dewpoint_c)) / 20.0f);
  float haze = f <= 0.0f ? haze_dry_mtr : f >= 1.0f ? haze_wet_mtr : (1.0f - f) * haze_dry_mtr + f * haze_wet_mtr;
  haze = std::max(haze, s.ground_vis_mtr);
  s.planet_vis_with_sigma_mtr = lerp(s.dis_to_limb, haze, sh);

  float cover = 0.0f, share = 1.0f;
  // share is the part of the sky the earlier layers left open. Two layers of type 2.5 above the
  // camera give 0.5, then 0.5 + 0.5 * 0.5 = 0.75. Climbing through a layer fades its part smoothly
  // to 0 at the top, but it still reduces share.
  for (int i = 0; i < 3; ++i) {
    const float c = clamp01(w.cloud_type[i] / 5.0f);
    const float base = w.cloud_base_msl_m[i], top = w.cloud_tops_msl_m[i];
    float below = 0.0f;
    if (h < base)
      below = 1.0f;
    else if (h <= top && top > base) {
      const float t = (h - base) / (top - base);
      below = 1.0f - (3.0f - 2.0f * t) * t * t;
    }
    cover += c * share * below;
    share *= 1.0f - c;
  }
  s.total_cloud_coverage_rat = cover;

  const float G = cover + share * sh;
  float v = lerp(s.planet_vis_with_sigma_mtr, s.ground_vis_mtr, G);
  const float k = clamp01(w.in_cloud);
  // The cube makes the view close in quickly: at 10010 m, an in_cloud of 0.5 leaves 10 + 10000 *
  // 0.125 = 1260 m, and 1 leaves 10 m.
  v = in_cloud_vis_mtr + (v - in_cloud_vis_mtr) * (1.0f - k) * (1.0f - k) * (1.0f - k);
  s.final_dist_mtr = s.far_fog_unlit = v;

  s.near_fog_unlit = near_fog(v, sh, 0.25f);
  // The lit fog ends up to 200 m farther out, an extra that shrinks to nothing at 10000 m; 5000 m
  // becomes 5100 m.
  s.far_fog_lit = v + std::clamp(200.0f - 0.02f * v, 0.0f, 200.0f);
  s.near_fog_lit = near_fog(s.far_fog_lit, sh, 0.1f);
  s.near_fog_cld = s.near_fog_unlit;
  s.far_fog_cld = s.far_fog_unlit;

  s.far_dis_dsf = geoid.get_max_tile_vis_mtr(h);
  s.near_dis_dsf = s.far_dis_dsf * g_dsf_fade_rat.value;
  // The far plane must not come before the end of any fog band, or geometry would be cut off while
  // still visible. near_clip reads this value, so it is set first.
  s.far_dis_clip = std::max({s.far_fog_cld, s.far_fog_unlit + fog_clip_pad.value, s.far_fog_lit, min_far_clip,
                             min_clip_dist.value});
  s.near_dis_clip = near_clip(s);
}

float sky_solar_hour()
{
  const float lon = flt.empty() ? static_cast<float>(geoid.lon_rad * 180.0 / pi) : flt[0].lon_deg;
  // 15 degrees of longitude make one hour: 20 h zulu at 90 degrees east is 26, wrapped to 2.
  return wrap(xtim.zulu_time_sec / 3600.0f + lon / 360.0f * 24.0f, 0.0f, 24.0f);
}

void sky_sun_and_moon(skyc_class& s)
{
  const float H = sky_solar_hour();
  const float day = xtim.local_date_days;
  const float D_s = wrap(day - 261.0f, 0.0f, 365.0f), D_r = wrap(day - 80.0f, 0.0f, 365.0f);
  s.star_rot_deg = (D_r * 24.0f / 365.0f + H) * 360.0f / 24.0f;

  // The day of the first new moon of January, by the two-digit year.
  static constexpr struct {
    int year;
    float day;
  } new_moons[] = {{5, 10}, {6, 29}, {7, 19}, {8, 8}, {9, 26}, {10, 15}};
  float N = 0.0f;
  for (const auto& m : new_moons)
    if (m.year == xtim.cal_year) N = m.day;
  // The phase runs backwards from 1 at new moon through 0.5 at full moon. In year 6, day 29 gives
  // 1 and brightness 0, and half a cycle later gives 0.5 and brightness 1. A year outside the
  // table counts from day 0.
  float p = (N - day) / 29.5306f + 1.0f;
  while (p < 0.0f) p += 1.0f;
  while (p > 1.0f) p -= 1.0f;
  s.moon_bright = 1.0f - 2.0f * std::fabs(p - 0.5f);

  const float decl = 23.5f * static_cast<float>(std::sin(2.0 * pi * D_s / 360.0));
  const float lat = static_cast<float>(geoid.lat_rad * 180.0 / pi);
  s.decl_deg[0] = s.decl_deg[1] = decl;
  s.lat_deg[0] = s.lat_deg[1] = lat;
  s.hour_ang_deg[0] = wrap((H - 12.0f) / 24.0f * 360.0f, -180.0f, 180.0f);
  // At phase 1 this equals the sun's hour angle, and at 0.5 it is 180 degrees away, so a full moon
  // stands opposite the sun.
  s.hour_ang_deg[1] = wrap((H + (p - 0.5f) * 24.0f) / 24.0f * 360.0f, -180.0f, 180.0f);
  for (int b = 0; b < 2; ++b) {
    const double d = s.decl_deg[b] * pi / 180.0, h = s.hour_ang_deg[b] * pi / 180.0, phi = s.lat_deg[b] * pi / 180.0;
    // Declination is positive southward here, and so is N_, which is why atan2 below takes it
    // negated. At latitude 45, declination 23.5 and hour angle 0, the heading is 180 and the pitch
    // 21.5 degrees.
    const double N_ = std::cos(phi) * std::sin(d) + std::sin(phi) * std::cos(d) * std::cos(h);
    const double E = -std::sin(h) * std::cos(d);
    double head = std::atan2(E, -N_) * 180.0 / pi;
    if (head < 0.0) head += 360.0;
    if (head >= 360.0) head -= 360.0;
    s.heading_deg[b] = static_cast<float>(head);
    s.pitch_deg[b] = static_cast<float>(
        std::atan2(std::cos(phi) * std::cos(d) * std::cos(h) - std::sin(phi) * std::sin(d), std::sqrt(E * E + N_ * N_)) *
        180.0 / pi);
  }
}

void sky_light_switches(skyc_class& s, const sky_weather& w)
{
  const float p = s.pitch_deg[0];
  const float lo = min_sha_ang.value, hi = max_sha_ang.value;
  // Equal limits would divide by zero, so they give a fixed half.
  s.shadow_rat = lo == hi ? 0.5f : clamp01((p - lo) / (hi - lo));
  // 0 with the sun 8 degrees up or higher, 0.5 at -1 and 1 from -10 down.
  s.dusk_rat = clamp01((8.0f - p) / 18.0f);
  s.lights_on = p < lgt_sun_angle.value ? 1.0f : 0.0f;
  s.night_tex_on = p < tex_sun_angle.value ? 1.0f : 0.0f;
  s.car_lights_on = p < car_sun_angle.value ? 1 : 0;
  s.plane_lights_on = p < zav_sun_angle.value ? 1 : 0;
  const float top_cloud = std::max({w.cloud_type[0], w.cloud_type[1], w.cloud_type[2]});
  // Cloud types are rounded first, so 4.5 already turns the airport lights on by day.
  s.airport_lights_on = p < apt_sun_angle.value || w.visibility_sm < 5.0f || std::lround(top_cloud) > 4 ? 1 : 0;
  const bool flood_failed = !flt.empty() && flt[0].broken(0, sys_fail_lites_floodlight, 0) != 0;
  s.cockpit_lights_on = p < coc_sun_angle.value && !flood_failed ? 1 : 0;
}
