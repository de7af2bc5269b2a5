/*
 * Works out the values that the weather windows show or write into a weather envelope, without any
 * drawing. The editing functions change what they are given in place and keep the results within
 * fixed limits.
 */
#include <algorithm>
#include <cmath>

#include "utl/number_text.h"
#include "weather/wxr_random.h"
#include "weather/wxr_windows.h"

namespace {

constexpr float ft_to_m = 0.3048f;
constexpr float paint_layer_step_m = 100.0f;
// A painted layer grows at most to the top of the weather.
constexpr float paint_tops_max_m = 15240.0f;

void thicken(wxr_envelope_class& c, int layer)
{
  c.cloud_type[layer] = std::clamp(c.cloud_type[layer] + 1.0f, 0.0f, 5.0f);
  c.cloud_base_msl_m[layer] = std::clamp(c.cloud_base_msl_m[layer] - paint_layer_step_m, 0.0f, paint_tops_max_m);
  c.cloud_tops_msl_m[layer] = std::clamp(c.cloud_tops_msl_m[layer] + paint_layer_step_m, 0.0f, paint_tops_max_m);
}

// std::pow gives NaN for a negative base with a fractional power, so the sign is put back by hand:
// -4 gives -8.
float signed_pow15(float t) { return t < 0.0f ? -std::pow(-t, 1.5f) : std::pow(t, 1.5f); }

}  // namespace

wxr_map_state& wxr_map()
{
  static wxr_map_state m;
  return m;
}

void get_time_str_all_units(float t, std::string& out)
{
  const int h = static_cast<int>(std::trunc(t / 3600.0f));
  const int m = static_cast<int>(std::trunc(t / 60.0f - 60.0f * static_cast<float>(h)));
  const int s = static_cast<int>(std::trunc(static_cast<double>(t) - 3600.0 * h - 60.0 * m));
  std::string hs, ms, ss;
  int_to_str(h, hs, 1, sf_plain, 0);
  int_to_str(m, ms, 2, sf_zeros, 0);
  int_to_str(s, ss, 2, sf_zeros, 0);
  out = hs + ":" + ms + ":" + ss;
}

// Zeroes only cloud type, wind, shear and turbulence; everything else keeps the planet's start
// values.
wxr_envelope_class wxr_clear_env(int planet)
{
  wxr_envelope_class e = wxr_start_env(planet);
  for (int i = 0; i < wxr_layers; ++i) {
    e.cloud_type[i] = 0.0f;
    e.wind_direction_degt[i] = e.wind_speed_kt[i] = e.shear_speed_kt[i] = e.shear_direction_degt[i] =
        e.turbulence[i] = 0.0f;
  }
  return e;
}

// Reversed edges work too, as both differences change sign. 2.5 between 0 and 10 gives 4; NaN
// passes through the clamp and ends as 8, the middle.
int wxr_paint_index(float v, float lo, float hi)
{
  if (hi == lo) return 8;
  const float x = std::clamp(16.0f * (v - lo) / (hi - lo), 0.0f, 16.0f);
  return std::isfinite(x) ? static_cast<int>(std::lround(x)) : 8;
}

void wxr_paint_cell(wxr_envelope_class& c)
{
  thicken(c, 0);
  // A layer joins in once the one below reaches type 5, tested after that one has grown: from a
  // clear sky the fifth pass starts layer 1 and the ninth layer 2.
  if (c.cloud_type[0] >= 5.0f) thicken(c, 1);
  if (c.cloud_type[1] >= 5.0f) thicken(c, 2);
  for (int i = 0; i < wxr_layers; ++i) {
    c.wind_speed_kt[i] = std::clamp(c.wind_speed_kt[i] + 10.0f, 0.0f, 99.0f);
    c.shear_speed_kt[i] = std::clamp(c.shear_speed_kt[i] + 5.0f, 0.0f, 99.0f);
    c.shear_direction_degt[i] = std::clamp(c.shear_direction_degt[i] + 10.0f, 0.0f, 180.0f);
  }
  c.visibility_sm = std::clamp(c.visibility_sm * 0.75f, 0.0f, 100.0f);
  c.rain_percent = std::clamp(c.rain_percent + 0.5f, 0.0f, 1.0f);
  if (c.rain_percent == 1.0f) c.thunderstorm_percent = std::clamp(c.thunderstorm_percent + 0.5f, 0.0f, 1.0f);
}

// The order of the steps lets one call cross both thresholds: rain going from 0 to 0.9 takes
// friction from 0 to 1 and then 2, and falling to 0.1 takes it back through 1 to 0. Rising rain
// never lowers a higher value already set.
void wxr_runway_follows_rain(wxr_envelope_class& e, float o)
{
  const float r = e.rain_percent;
  std::int32_t& f = e.runway_friction;
  if (r >= 0.4f && o <= 0.4f && f <= 0) f = 1;
  if (r >= 0.8f && o <= 0.8f && f <= 1) f = 2;
  if (r <= 0.8f && o >= 0.8f && f > 1) f = 1;
  if (r <= 0.4f && o >= 0.4f && f > 0) f = 0;
}

// Runs bottom up, since each limit uses the corrected layer below: 500, 900, 5000 becomes 1000,
// 2000, 5000.
void wxr_order_wind_layers(float feet[3])
{
  feet[0] = std::max(feet[0], 1000.0f);
  feet[1] = std::max(feet[1], feet[0] + 1000.0f);
  feet[2] = std::max(feet[2], feet[1] + 1000.0f);
}

void wxr_keep_layer_depth(wxr_envelope_class& e, int i)
{
  const bool thin = e.cloud_type[i] < 3.0f;
  // Thin layers have equal limits, so their base ends 609.6 m under the tops. A thick one with
  // storms at 0.5 needs at least 12000 ft, or 3657.6 m.
  const float least = thin ? 609.6f : (2000.0f + 20000.0f * e.thunderstorm_percent) * ft_to_m;
  const float most = thin ? 609.6f : 12192.0f;
  float& base = e.cloud_base_msl_m[i];
  const float tops = e.cloud_tops_msl_m[i];
  if (tops < base + least) base = tops - least;
  if (tops > base + most) base = tops - most;
}

void wxr_stir_winds(wxr_envelope_class& e)
{
  if (e.wind_turbulence_percent < 0.01f) e.wind_direction_degt[0] = 0.0f;
  const float p = signed_pow15(e.wind_turbulence_percent);
  for (int i = 0; i < wxr_layers; ++i) {
    // Read inside the loop, so layer 0 swings about its old direction and the higher layers about
    // its new one. A draw of 0.5 adds no swing: a layer at 100 with layer 0 at 200 goes to 150.
    const float d0 = e.wind_direction_degt[0];
    e.wind_direction_degt[i] =
        std::clamp(0.5f * e.wind_direction_degt[i] + 0.5f * (p * (2.0f * wxr_uniform() - 1.0f) * 90.0f + d0), 0.0f, 360.0f);
    e.shear_direction_degt[i] = std::clamp(0.5f * e.shear_direction_degt[i] + 0.5f * p * wxr_uniform() * 45.0f, 0.0f, 180.0f);
    e.wind_speed_kt[i] = std::clamp(0.5f * e.wind_speed_kt[i] + 0.5f * p * wxr_uniform() * 90.0f, 0.0f, 100.0f);
    e.shear_speed_kt[i] = std::clamp(0.5f * e.shear_speed_kt[i] + 0.5f * p * wxr_uniform() * 30.0f, 0.0f, 50.0f);
    e.turbulence[i] = std::clamp(0.5f * e.turbulence[i] + 0.5f * p * wxr_uniform() * 15.0f, 0.0f, 9.0f);
  }
}
