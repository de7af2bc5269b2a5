/*
 * Holds the rules that make a weather record consistent, with the standard temperature profiles
 * they rest on. The limiting step works from the lowest cloud layer up, then bounds precipitation,
 * visibility and wind, and only then derives waves and dew point, which depend on the bounded
 * values. Running it again after any edit is expected, since the derived fields are not updated
 * elsewhere here.
 */
#include "weather/wxr_envelope.h"

#include <algorithm>
#include <cmath>

#include "utl/geoid.h"

namespace {

constexpr float ft_to_m = 0.3048f;
constexpr float m_to_sm = 0.0006213712f;
constexpr float min_visibility_sm = 0.06213712f;  // 100 m
constexpr float thin_layer_m = 2000.0f * ft_to_m;
constexpr float max_layer_depth_m = 40000.0f * ft_to_m;

// Lowest and highest base and tops of each layer, metres.
constexpr float base_bounds[wxr_layers][2] = {{0.0f, 12192.0f}, {1219.2f, 13411.2f}, {2438.4f, 14630.4f}};
// Each entry is the matching base bound plus 609.6 m, so a layer pressed against either end of its
// range keeps the thin depth.
constexpr float tops_bounds[wxr_layers][2] = {{609.6f, 12801.6f}, {1828.8f, 14020.8f}, {3048.0f, 15240.0f}};

// The standard atmosphere's temperature at a height, Earth and Mars.
float isa_earth_c(float h)
{
  // The pieces meet at their borders: at 11019 m the slope has taken off 71.5 degrees and arrives
  // at the constant -56.5.
  if (h < 11019.0f) return 15.000006f - 0.006488792f * h;
  if (h < 25100.0f) return -56.499992f;
  if (h < 47350.0f) return -56.499992f + 0.0024269663f * (h - 25100.0f);
  if (h < 53445.0f) return -2.4999938f;
  if (h < 80772.0f) return -2.4999938f - 0.003293446f * (h - 53445.0f);
  return -92.49999f;
}

float isa_mars_c(float h)
{
  if (h < 5000.0f) return -60.149994f;
  if (h < 40000.0f) return -60.149994f - 0.0020285714f * (h - 5000.0f);
  return -131.15f;
}

}  // namespace

// Into 0..360 by whole turns, as adding or taking 360 repeatedly would:
// 360 itself stays, and so does a whole number of turns above it.
float wxr_wrap_360(float d)
{
  if (!std::isfinite(d)) return 0.0f;
  if (d > 360.0f) {
    // The remainder keeps the sign of the input: 370 gives 10, 720 gives 0 and so returns 360, and
    // -90 stays -90 until a turn is added to make 270.
    d = std::fmod(d, 360.0f);
    return d == 0.0f ? 360.0f : d;
  }
  if (d < 0.0f) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
  }
  return d;
}

namespace {

int planet_index() { return geoid.planet == 1 ? 1 : 0; }

}  // namespace

float wxr_envelope_class::temperature_at(float h, int planet) const
{
  if (planet == 1) return temperature_sealevel_c + 60.0f + isa_mars_c(h);
  // The whole profile shifts by the sea-level deviation from standard: 25 C at sea level makes
  // every height 10 degrees warmer.
  return temperature_sealevel_c - 15.0f + isa_earth_c(h);
}

void wxr_envelope_class::wxr_env_limit_env()
{
  const int planet = planet_index();
  // A copy, because the precipitation step below changes cloud_type[0] while its tests must see
  // the types as they came in.
  float entry_type[wxr_layers];
  std::copy(std::begin(cloud_type), std::end(cloud_type), entry_type);

  // Layer stacking.
  cloud_base_msl_m[0] = std::max(cloud_base_msl_m[0], 0.0f);
  // Bottom up, since each base depends on the finished tops below it. A thin layer from 0 to 609.6
  // m pushes the next base to at least 1219.2 m.
  for (int i = 0; i < wxr_layers; ++i) {
    const float base = cloud_base_msl_m[i];
    if (entry_type[i] < wxr_cloud_cumulus_scattered) {
      cloud_tops_msl_m[i] = base + thin_layer_m;
    } else {
      // Storms need deep clouds: at 0.5 the least depth is 12000 ft.
      const float least = (2000.0f + 20000.0f * thunderstorm_percent) * ft_to_m;
      // The storm value is not bounded until later. Above 1.9 the least depth would pass 40000 ft,
      // and the inner maximum keeps the clamp's limits in order.
      cloud_tops_msl_m[i] = std::clamp(cloud_tops_msl_m[i], base + least, std::max(base + least, base + max_layer_depth_m));
    }
    if (i < wxr_layers - 1) cloud_base_msl_m[i + 1] = std::max(cloud_base_msl_m[i + 1], cloud_tops_msl_m[i] + thin_layer_m);
  }
  for (int i = 0; i < wxr_layers; ++i) {
    cloud_base_msl_m[i] = std::clamp(cloud_base_msl_m[i], base_bounds[i][0], base_bounds[i][1]);
    cloud_tops_msl_m[i] = std::clamp(cloud_tops_msl_m[i], tops_bounds[i][0], tops_bounds[i][1]);
  }

  // Precipitation needs a cloud to fall from.
  const float allowance = std::any_of(std::begin(entry_type), std::end(entry_type),
                                      [](float t) { return t >= wxr_cloud_cumulus_scattered; })
                              ? 1.0f
                              : 0.0f;
  // Thickens the lowest layer by one type per call, so repeated calls build up a cloud: clear sky
  // with rain goes 0, 1, 2, 3 and then stops. Rain and storms together add two steps.
  if (thunderstorm_percent > allowance) cloud_type[0] = std::clamp(entry_type[0] + 1.0f, 0.0f, 6.0f);
  if (rain_percent > allowance) cloud_type[0] = std::clamp(cloud_type[0] + 1.0f, 0.0f, 6.0f);

  visibility_sm = std::clamp(visibility_sm, min_visibility_sm, max_vis_ter_mtrs[planet] * m_to_sm);
  thunderstorm_percent = std::clamp(thunderstorm_percent, 0.0f, 1.0f);
  // Rain is at least as strong as the storms. As the storms are already bounded, this also lifts
  // negative rain to zero or more.
  rain_percent = thunderstorm_percent > rain_percent ? thunderstorm_percent : std::min(rain_percent, 1.0f);
  wind_turbulence_percent = std::clamp(wind_turbulence_percent, 0.0f, 1.0f);

  for (int i = 0; i < wxr_layers; ++i) {
    wind_direction_degt[i] = wxr_wrap_360(wind_direction_degt[i]);
    shear_direction_degt[i] = std::clamp(shear_direction_degt[i], 0.0f, 180.0f);
    wind_speed_kt[i] = std::clamp(wind_speed_kt[i], 0.0f, 100.0f);
    shear_speed_kt[i] = std::clamp(shear_speed_kt[i], 0.0f, 50.0f);
    turbulence[i] = std::clamp(turbulence[i], 0.0f, 9.0f);
  }

  // Deep-water waves: speed in knots from the length in feet.
  wave_length = 12.0f * wave_amplitude;
  // The last factor turns knots into m/s: an amplitude of 1.2192 m gives a length of 14.63 m or 48
  // ft, thus 9.28 kt, stored as 4.78.
  wave_speed = std::sqrt(std::max(0.0f, wave_length * 3.28084f)) * 1.34f * 0.5144445f;

  // Rain and poor visibility narrow the gap to the temperature. With rain 1, no storms and 10 sm
  // it is 12.5 + 2 = 14.5 degrees.
  dewpoi_sealevel_c = temperature_sealevel_c -
                      std::clamp(20.0f - 7.5f * (rain_percent + thunderstorm_percent), 5.0f, 20.0f) -
                      std::clamp(20.0f + 0.2f * (visibility_sm - 100.0f), 0.0f, 20.0f);

  // The air is saturated at the base of a thick cloud.
  for (int i = 0; i < wxr_layers; ++i)
    if (cloud_type[i] > wxr_cloud_cumulus_scattered)
      dewpoi_sealevel_c = std::max(dewpoi_sealevel_c, temperature_at(cloud_base_msl_m[i], planet));
  if (planet == 1) {
    // Cleared last, so on Mars the layer heights and dew point above still follow the types as
    // they came in.
    std::fill(std::begin(cloud_type), std::end(cloud_type), 0.0f);
    rain_percent = thunderstorm_percent = 0.0f;
  }
}

wxr_envelope_class wxr_start_env(int planet)
{
  // Starts with every field at zero, so whatever is not set below, such as rain and wind
  // direction, stays zero.
  wxr_envelope_class e;
  e.visibility_sm = 50.0f;
  const float types[] = {3.0f, 3.0f, 2.0f}, bases[] = {3048.0f, 5486.4f, 7315.2f}, tops[] = {4267.2f, 6096.0f, 7315.2f},
              winds[] = {609.6f, 2438.4f, 5486.4f};
  for (int i = 0; i < wxr_layers; ++i) {
    e.cloud_type[i] = types[i];
    e.cloud_base_msl_m[i] = bases[i];
    e.cloud_tops_msl_m[i] = tops[i];
    e.wind_altitude_msl_m[i] = winds[i];
    e.wind_speed_kt[i] = 5.0f;
    e.shear_speed_kt[i] = 10.0f;
    e.shear_direction_degt[i] = 30.0f;
  }
  const bool mars = planet == 1;
  e.temperature_sealevel_c = mars ? -60.0f : 15.0f;
  e.barometer_sealevel_pa = mars ? 920.0f : 101325.0f;
  e.rho_sealevel = mars ? 0.01505f : 1.225f;
  e.thermal_rate = 500.0f;
  e.thermal_altitude = 10000.0f;
  e.wave_amplitude = 1.2192f;
  e.wave_length = 12.192f;
  e.wave_speed = 1.2192f;
  return e;
}
