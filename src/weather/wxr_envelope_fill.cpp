/*
 * Fills an envelope for a place and answers what falls at a point. The master region's weather
 * type selects the source: its uniform envelope, noise fixed by the seed and mixed with random
 * draws, or the nearest station report. Whatever the source, the result passes through the
 * limiting step, which also derives the dew point. The point query works the other way round: it
 * samples the region's cloud density and precipitation up a column and uses this envelope's
 * temperatures to divide the result into rain, snow and hail.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fm/fm_air.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"
#include "utl/random_int.h"
#include "weather/wxr_random.h"
#include "weather/wxr_real_weather.h"
#include "weather/wxr_region.h"

namespace {

constexpr float ft_to_m = 0.3048f;
constexpr float thin_layer_m = 609.6f;
constexpr float column_top_m = 15239.0f;
constexpr int column_steps = 100;
// Stride of the noise table seen as a square: the whole part of its root.
constexpr std::uint32_t noise_stride = 316;

int planet_index() { return geoid.planet == 1 ? 1 : 0; }

// Accepts its two bounds in either order, which std::clamp does not allow.
float clamp_between(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

// The remainder keeps every index inside the table, however large the place and seed make it.
float table(std::uint32_t k) { return randrat[k % static_cast<std::uint32_t>(randrat_size)]; }

// Six octaves of value noise over the place, fixed by the seed.
float random_noise(float seed, float f, float lon, float lat)
{
  float sum = 0.0f;
  for (int k = 0; k < 6; ++k) {
    const float scale = std::ldexp(f, k);
    // The sign is dropped, so the noise mirrors across the equator and the zero meridian:
    // longitudes 10 and -10 share the same values.
    const float x = std::fabs(scale * lon), y = std::fabs(scale * lat);
    const float ixf = std::floor(x), iyf = std::floor(y);
    const float fx = x - ixf, fy = y - iyf;
    const auto ix = static_cast<std::uint32_t>(ixf), iy = static_cast<std::uint32_t>(iyf);
    // Every octave reads the table 100 entries further on: seed 7 gives 700 for octave 0 and 900
    // for octave 2.
    const auto base = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(seed + static_cast<float>(k))) * 100);
    const float r00 = table(noise_stride * iy + base + ix), r10 = table(noise_stride * iy + base + ix + 1);
    const float r01 = table(noise_stride * (iy + 1) + base + ix), r11 = table(noise_stride * (iy + 1) + base + ix + 1);
    // Blends along longitude in both rows, then between the rows by latitude, so the noise has no
    // jumps at the borders of its squares.
    const float v = (r00 + (r10 - r00) * fx) + ((r01 + (r11 - r01) * fx) - (r00 + (r10 - r00) * fx)) * fy;
    sum += std::pow(0.75f, static_cast<float>(k)) * (2.0f * v - 1.0f);
  }
  return sum;
}

void fill_random(wxr_envelope_class& e, const wxr_region_class& r, float lon, float lat)
{
  const int planet = planet_index();
  const float R = r.random_rat, S = r.cell_size_rat;
  // R pulls the cell size toward 1: S = 0.2 gives 0.6 at R = 0.5 and 1 at R = 1.
  const float size = clamp_between(S + (1.0f - S) * R, std::min(S, 1.0f), std::max(S, 1.0f));
  // Moves a setting at most halfway to a random draw. At R = 0 it stays as set; at R = 1, a
  // setting of 0.2 and a draw of 0.8 give 0.5.
  auto toward_chance = [R](float X) {
    const float u = wxr_uniform();
    return clamp_between(X + (u - X) * 0.5f * R, u, X);
  };
  const float intensity = toward_chance(r.intensity_rat);
  const float coverage = toward_chance(r.coverage_rat);
  const float temperature = toward_chance(r.temperature_rat);

  // Larger cells mean a lower noise frequency: size 0 gives 10 and size 1 gives 2.
  const float f = std::clamp(10.0f - 8.0f * size, 2.0f, 10.0f);
  // The seed is at most 255 cubed: exact in a float.
  const float sum = std::isfinite(lon + lat) ? random_noise(static_cast<float>(r.wxr_seed), f, lon, lat) : 0.0f;
  // Both rise toward bad weather, with n twice c. A noise sum of 0 gives n = 1 and c = 0.5, hence
  // 75 sm visibility on Earth and exactly the standard pressure.
  const float n = sum + 1.0f, c = 0.5f * sum + 0.5f;

  e.visibility_sm = std::clamp(1.0f - 0.25f * n, 0.5f, 1.0f) * max_vis_ter_sm[planet];
  e.temperature_sealevel_c = temperature * 40.0f * std::clamp(0.25f * n + 0.75f, 0.75f, 1.25f);
  const float P0 = planet == 0 ? 101325.0f : 920.0f;
  e.barometer_sealevel_pa = P0 * std::clamp(1.05f - 0.049999982f * n, 0.95f, 1.05f);
  const float T0 = planet == 0 ? 288.15f : 213.15f;
  // Density goes with pressure and against absolute temperature, scaled from the standard
  // sea-level density.
  e.rho_sealevel = (e.barometer_sealevel_pa / P0) * get_ISA_rho_kgmmm(planet, 0.0f) /
                   ((e.temperature_sealevel_c + 273.15f) / T0);

  const float cover = c * coverage, H = 2000.0f - 500.0f * n;
  for (int i = 0; i < wxr_layers; ++i) {
    const float u = wxr_uniform();
    // The middle layer gets the largest share of the cover and the top layer the smallest. With
    // cover 0.5 and q = 1 the type below becomes 3, scattered cumulus.
    const float q = i == 0 ? 0.25f + 0.25f * u : i == 1 ? 0.75f + 0.5f * u : 0.1f + 0.1f * u;
    float type = std::clamp(6.0f * q * cover, 0.0f, 6.0f);
    float base = 1000.0f + 1000.0f * static_cast<float>(i) + std::clamp(H, 1000.0f, 2000.0f);
    float depth = thin_layer_m;
    if (type >= 3.0f) {
      const float lo = (2000.0f + 20000.0f * 0.0f) * ft_to_m;
      // Thick types grow from 609.6 m toward 12192 m as n goes from 0 to 2; n = 1 gives 6400.8 m.
      depth = clamp_between(lo + n * (12192.0f - lo) / 2.0f, lo, 12192.0f);
    }
    float tops = base + 2000.0f + depth;
    const auto whole = static_cast<float>(std::lround(type));
    // Overcast and stratus swap at 10 C: stratus in colder air, overcast cumulus otherwise.
    if (whole == wxr_cloud_cumulus_overcast && e.temperature_sealevel_c < 10.0f) type = wxr_cloud_stratus;
    else if (whole == wxr_cloud_stratus && e.temperature_sealevel_c >= 10.0f) type = wxr_cloud_cumulus_overcast;
    if (whole == wxr_cloud_thick_cirrus || whole == wxr_cloud_thin_cirrus) {
      // Cirrus replaces the base computed above with one between 3000 and 6000 m; a noise sum of 0
      // gives 4500 m.
      base = std::clamp(3000.0f - 1500.0f * (sum - 1.0f), 3000.0f, 6000.0f);
      tops = base + thin_layer_m;
    }
    e.cloud_type[i] = type;
    e.cloud_base_msl_m[i] = base;
    e.cloud_tops_msl_m[i] = tops;
  }

  const float s = c * intensity;
  // Rain reaches its full value at s = 0.5, where storms only begin: s = 0.75 gives rain 1 and
  // storms 0.5.
  e.rain_percent = std::clamp(2.0f * s, 0.0f, 1.0f);
  e.thunderstorm_percent = std::clamp(2.0f * (s - 0.5f), 0.0f, 1.0f);
  // The conversion cuts off the fraction: a negative s gives 0, s from 0 to below 1 gives 1, and s
  // of 1 or more gives 2.
  e.runway_friction = static_cast<std::int32_t>(std::clamp(s + 1.0f, 0.0f, 2.0f));
  e.runway_patchy = int_rand(0, 1);
  e.wind_turbulence_percent = wxr_uniform() * s;
  e.thermal_percent = 20.0f + 20.0f * wxr_uniform();
  e.thermal_rate = 2000.0f * wxr_uniform() * s;
  e.thermal_altitude = 20000.0f * wxr_uniform() * s;
  e.wave_amplitude = (1.0f + 3.0f * wxr_uniform()) * s;
  e.wave_dir = static_cast<std::int32_t>(45.0f * s);
  e.dewpoi_sealevel_c = 0.0f;

  const float winds[] = {609.6f, 2438.4f, 5486.4f};
  const float t = e.wind_turbulence_percent;
  // The noise can make t negative, and a negative base with the exponent 1.5 is not a number, so
  // the sign is carried outside the power.
  const float p = t < 0.0f ? -std::pow(-t, 1.5f) : std::pow(t, 1.5f);
  for (int i = 0; i < wxr_layers; ++i) {
    e.wind_altitude_msl_m[i] = winds[i];
    // The upper layers swing around the lowest layer's direction, so layer 0 has to be filled
    // first.
    const float d0 = i == 0 ? 0.0f : e.wind_direction_degt[0];
    e.wind_direction_degt[i] = std::clamp(d0 + p * (2.0f * wxr_uniform() - 1.0f) * 90.0f, 0.0f, 360.0f);
    e.shear_direction_degt[i] = std::clamp(45.0f * p * wxr_uniform(), 0.0f, 180.0f);
    e.wind_speed_kt[i] = std::clamp(90.0f * p * wxr_uniform(), 0.0f, 100.0f);
    e.shear_speed_kt[i] = std::clamp(30.0f * p * wxr_uniform(), 0.0f, 50.0f);
    e.turbulence[i] = std::clamp(15.0f * p * wxr_uniform(), 0.0f, 9.0f);
  }
}

// The last of the stations nearest the place, within 0.001 square degrees.
void fill_real(wxr_envelope_class& e, float lon, float lat)
{
  // Without reports the envelope keeps the values it had before the call.
  if (metar_lines.empty()) return;
  float best = 998001.0f;
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < metar_lines.size(); ++i) {
    const metar_line_struct& m = metar_lines[i];
    const float dist = (lon - m.lon) * (lon - m.lon) + (lat - m.lat) * (lat - m.lat);
    if (dist <= best) {
      // The margin lets a later station win a near tie: after 0.5 a station at 0.5008 is still
      // taken.
      best = dist + 0.001f;
      chosen = i;
    }
  }
  const metar_line_struct& m = metar_lines[chosen];
  e.wxr_env_load_METAR_line(m.elev_mtrs, m.line);
}

}  // namespace

void wxr_envelope_class::wxr_env_fill_env(float lon, float lat)
{
  const wxr_region_class& r = wxr_region_master_reference;
  switch (r.wxr_init_type) {
    case wxr_init_uniform: *this = r.uniform_env; break;
    case wxr_init_random: fill_random(*this, r, lon, lat); break;
    case wxr_init_real: fill_real(*this, lon, lat); break;
    default: break;  // painted cells and the master's weather stay as written
  }
  // Runs for unchanged weather as well, so dew point and wave fields are derived in every case.
  wxr_env_limit_env();
}

void wxr_envelope_class::get_wxr_rats(float lon, float lat, float elevation_msl_m, float ground_msl_m,
                                      float* cloud_rat, float* point_precip_rat, float* precip_rat, float* rain_rat,
                                      float* snow_rat, float* hail_rat) const
{
  const wxr_region_class& r = wxr_region_master_reference;
  auto query = [&](float h, float& density, float& precip) {
    float type = 0.0f;
    r.num_pufs_from_region(wxr_puf_point, lon, lat, h, ground_msl_m, &density, &type, &precip, nullptr, nullptr, 0);
  };
  float d = 0.0f, point = 0.0f;
  query(elevation_msl_m, d, point);
  *cloud_rat = std::clamp(10.0f * d, 0.0f, 1.0f);
  *point_precip_rat = point;

  // The column's strongest precipitation starts from the point itself; a negative reading counts
  // as none.
  float m = std::max(0.0f, point);
  for (int k = 1; k <= column_steps; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(column_steps);
    float dk = 0.0f, pk = 0.0f;
    // Squaring f packs the samples close to the point and spreads them higher up: step 10 lies
    // about 152 m above it, step 100 at 15239 m.
    query(elevation_msl_m + f * f * column_top_m, dk, pk);
    m = std::max(m, pk);
  }
  const float thunder = m * thunderstorm_percent;
  const float P = m * rain_percent;
  *precip_rat = P;

  const int planet = planet_index();
  float hail = 0.0f;
  if (thunder > 0.5f)
    for (int i = 0; i < wxr_layers; ++i) {
      // Only types that round to the three cumulus kinds can make hail; cirrus and stratus are
      // passed over.
      if (cloud_type[i] < 2.5f || cloud_type[i] > 5.5f) continue;
      const float Tb = temperature_at(cloud_base_msl_m[i], planet), Tt = temperature_at(cloud_tops_msl_m[i], planet);
      // Hail needs a base above freezing and tops below it, and the strongest layer counts. A base
      // at 2 C, tops at -10 C, thunder 0.6 and P = 0.8 give 0.192.
      if (Tb > 0.0f && Tt < 0.0f) hail = std::clamp(std::max(hail, 2.0f * Tb * -Tt * 0.01f * thunder * P), 0.0f, 1.0f);
    }
  // What hail leaves over is divided by the temperature at the point: half rain and half snow at 0
  // C, all rain from 1 C, all snow from -1 C. The three shares add up to P.
  const float L = P * (1.0f - hail);
  const float Ta = temperature_at(elevation_msl_m, planet);
  *rain_rat = std::clamp((Ta + 1.0f) / 2.0f, 0.0f, 1.0f) * L;
  *snow_rat = std::clamp((1.0f - Ta) / 2.0f, 0.0f, 1.0f) * L;
  *hail_rat = P * hail;
}
