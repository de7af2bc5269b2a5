#include "fm/fm_wind.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "fm/fm_noise.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"
#include "world/yter.h"

namespace {

constexpr float kt_to_ms = 0.51444447f;
constexpr float ms_to_kt = 1.94384444f;
constexpr float fpm_to_ms = 0.00508f;
constexpr float ft_to_m = 0.3048f;
constexpr float g_load = 9.79827976f;
constexpr float two_pi = 6.2831853f;
constexpr float displacement_limit = 1000.0f;
constexpr int fail_engine_separation = 270;  // + engine
constexpr int noise_pattern_offset = 100;

// Into [lo, lo + span); a value that is not finite stays as it is.
float wrap(float v, float lo, float span)
{
  if (!std::isfinite(v) || (v >= lo && v < lo + span)) return v;
  float r = std::fmod(v - lo, span);
  if (r < 0.0f) r += span;
  return r + lo;
}

// The five values of a wind layer at one altitude.
struct layer_values {
  float dir, speed, shear_speed, shear_dir, turb;
};

layer_values layer(const wxr_envelope_class& w, int i)
{
  return {w.wind_direction_degt[i], w.wind_speed_kt[i], w.shear_speed_kt[i], w.shear_direction_degt[i],
          w.turbulence[i]};
}

layer_values blend(const layer_values& a, const layer_values& b, float f)
{
  auto mix = [f](float x, float y) { return x + (y - x) * f; };
  return {mix(a.dir, b.dir), mix(a.speed, b.speed), mix(a.shear_speed, b.shear_speed), mix(a.shear_dir, b.shear_dir),
          mix(a.turb, b.turb)};
}

// Layer values at elevation e: held below the first and at or above the
// last layer, linear between neighbours (each interval closed at its top),
// their mean when two share an altitude.
layer_values layer_at(const wxr_envelope_class& w, float e)
{
  const float* alt = w.wind_altitude_msl_m;
  if (e < alt[0]) return layer(w, 0);
  if (e >= alt[2]) return layer(w, 2);
  const int lo = e <= alt[1] ? 0 : 1;
  const float span = alt[lo + 1] - alt[lo];
  const float f = span == 0.0f ? 0.5f : std::clamp((e - alt[lo]) / span, 0.0f, 1.0f);
  return blend(layer(w, lo), layer(w, lo + 1), f);
}

}  // namespace

void wind_class::wind_per_frame_per_plane()
{
  // A record copied from another aircraft still points at that one: never
  // write through a link that is not this record's own owner.
  if (flt_link == nullptr || veh_link == nullptr || &flt_link->wind != this) return;
  flt_class& f = *flt_link;
  const veh_class& v = *veh_link;
  const wxr_envelope_class& wx = f.wxr;
  const float dt = xtim.frame_period;
  const float t = xtim.total_running_time;
  const bool new_second = xtim.sim_tick[tick_1s] != 0;
  const float h = f.y_agl;

  // Wander of the turbulence sample point.
  if (new_second)
    for (float& target : wander_offset_target) target = 50.0f * f.fm_rand() - 25.0f;
  for (int i = 0; i < 3; ++i) wander_offset[i] = fm_lag(wander_offset[i], wander_offset_target[i], dt);

  layer_values L = layer_at(wx, f.ele_mtr);

  // Gusts and direction wander from the layer's shear.
  if (new_second) {
    gust_target = (f.fm_rand() - 0.5f) * L.shear_speed * kt_to_ms;
    wander_target = (f.fm_rand() - 0.5f) * L.shear_dir;
  }
  gust = fm_lag(gust, gust_target, 2.0f * dt);
  wander = fm_lag(wander, wander_target, 2.0f * dt);

  // The mean wind blows from d; a gust never reverses it.
  const float speed = std::max(0.0f, L.speed * kt_to_ms + gust);
  const float d = wrap(L.dir - magv.value + wander, 0.0f, 360.0f) * fm_deg_to_rad;
  wind_now_x_msc = -std::sin(d) * speed;
  wind_now_y_msc = 0.0f;
  wind_now_z_msc = std::cos(d) * speed;

  if (microburst_active != 0) {
    const float span = microburst_end - microburst_start;
    const float p = span > 0.0f ? std::clamp((t - microburst_start) / span, 0.0f, 1.0f) : 1.0f;
    const float th = two_pi * p;
    const float psi = microburst_dir * fm_deg_to_rad;
    const float rise = (1.0f - std::cos(th)) / 2.0f;
    wind_now_x_msc += microburst_hor_amp * std::sin(th) * std::sin(psi);
    wind_now_z_msc -= microburst_hor_amp * std::sin(th) * std::cos(psi);
    wind_now_y_msc += microburst_ver_amp * rise;
    L.turb += 0.25f * rise;
  }

  // Thermal cells about 400 m across, from noise over the position; the
  // rate is taken in feet per minute and the top in feet.
  {
    const auto pattern = static_cast<std::uint32_t>(std::max(0, wxr_region_master_reference.wxr_seed));
    const float s = fm_smooth_noise(0.0025f * static_cast<float>(f.local_z), 0.0025f * static_cast<float>(f.local_x),
                                      noise_pattern_offset * pattern);
    const float q = s * s;
    const float th = wx.thermal_percent;
    const float R = wx.thermal_rate;
    float lift = q < th ? R * std::clamp(1.0f - (q - (th - 0.1f)) / 0.1f, 0.0f, 1.0f) : 0.0f;
    if (q > 1.0f - 2.0f * th) lift = -0.5f * R * std::clamp((q - (1.0f - 2.0f * th)) / 0.1f, 0.0f, 1.0f);
    const float top = wx.thermal_altitude * ft_to_m;
    const float height_factor = std::clamp(1.0f - (h - (top - 100.0f)) / 200.0f, 0.0f, 1.0f);
    const float ground_factor = std::clamp(0.01f * h, 0.0f, 1.0f);
    wind_now_y_msc += lift * fpm_to_ms * height_factor * ground_factor;
  }

  // Ridge lift: wind blowing into a slope rises with it.
  {
    float hit[3] = {}, normal[3] = {0.0f, 1.0f, 0.0f}, ground_v[3] = {};
    yter.ret_ter_y_full(f.local_x, f.local_y, f.local_z, yter_checker_acf + f.slot, hit, normal, ground_v);
    const float lift = -(wind_now_x_msc * normal[0] + wind_now_z_msc * normal[2]);
    const float factor = std::clamp(2.0f - h / 1000.0f, 0.0f, 1.0f);
    ridge_lift = fm_lag(ridge_lift, factor * lift, dt);
    wind_now_y_msc += ridge_lift;
  }

  wx.get_wxr_rats(f.lon_deg, f.lat_deg, f.ele_mtr, f.ele_mtr - h, &wxr_rats[wind_rat_incloud],
                  &wxr_rats[wind_rat_turbulence], &wxr_rats[wind_rat_precip], &wxr_rats[wind_rat_rain],
                  &wxr_rats[wind_rat_snow], &wxr_rats[wind_rat_hail]);

  // Half strength on the ground, full from 20 m up.
  float turb = std::clamp(0.05f * h, 0.5f, 1.0f) * (0.5f * wxr_rats[wind_rat_turbulence] + 0.05f * L.turb);

  // A rotor within one diameter of the ground at low speed stirs the air in
  // proportion to its thrust-to-weight ratio.
  const int props = std::clamp(v.acf_num_prop, 0, flt_props);
  const float weight = f.m_total * g_load;
  for (int i = 0; i < props; ++i) {
    if (f.broken(1, fail_engine_separation + i, 0)) continue;
    const auto k = static_cast<std::size_t>(i);
    const flt_engn_class& e = f.engn[k];
    if (!(e.rotor_vertical_cyclic_deg > 45.0f) || std::fabs(e.rotor_side_cyclic_deg) > 45.0f) continue;
    if (k >= v.part.size() || k >= v.wing.size() || !(v.wing[k].semilen_SEG > 0.0f) || !(weight > 0.0f)) continue;
    const veh_part_class& p = v.part[k];
    const float H = (p.part_y * f.cr - p.part_x * f.sr) * f.cp - p.part_z * f.sp +
                    static_cast<float>(f.local_y) - f.y_ground;
    const float r = H / (2.0f * v.wing[k].semilen_SEG);
    if (r > 0.0f)
      turb += 0.01f * std::fabs(e.point_thrust / weight) * std::fabs(e.cos_side) * std::fabs(e.sin_vert) *
              std::clamp(1.0f - 0.05f * f.true_airspeed * ms_to_kt, 0.0f, 1.0f) * std::clamp(1.0f - r, 0.0f, 1.0f);
  }
  turb += wake_turbulence;
  wxr_rats[wind_rat_turbulence] = turb;

  // The turbulence field drifts with the air.
  const float w[3] = {wind_now_x_msc, wind_now_y_msc, wind_now_z_msc};
  for (int i = 0; i < 3; ++i) {
    air_displacement[i] = wrap(air_displacement[i] + w[i] * dt, -displacement_limit, 2.0f * displacement_limit);
    turb_sample[i] = air_displacement[i] + wander_offset[i];
  }
  turb_phase = wrap(turb_phase + (turb + 1.0f) * dt, 0.0f, two_pi);
}
