#include "fm/flt.h"

#include <cstddef>
#include <cstdint>

#include "utl/geoid.h"
#include "veh/veh.h"

std::vector<flt_class> flt(flt_slots);

namespace {

constexpr int radio_power_on_start[flt_radio_power_places] = {1, 1, 2, 2, 1, 1, 1};
constexpr int com_freq_on_start = 12100;  // 121.00 MHz in 10 kHz units
constexpr int transponder_on_start = 1200;
constexpr int planet_earth = 0;
constexpr std::uint32_t rng_seed_base = 0x9E3779B9u;
constexpr std::uint32_t rng_seed_step = 0x85EBCA6Bu;

}  // namespace

flt_class::flt_class()
{
  // The weather at the aircraft starts as the global weather's defaults, so
  // an aircraft that has not had a pre-pass yet still flies in sane air.
  wxr.clear();
  wxr.visibility_sm = 50.0f;
  const float cloud_type[3] = {3.0f, 3.0f, 2.0f};
  const float cloud_base[3] = {3048.0f, 5486.4f, 7315.2f};
  const float cloud_tops[3] = {4267.2f, 6096.0f, 7315.2f};
  const float wind_alt[3] = {609.6f, 2438.4f, 5486.4f};
  for (int i = 0; i < 3; ++i) {
    wxr.cloud_type[i] = cloud_type[i];
    wxr.cloud_base_msl_m[i] = cloud_base[i];
    wxr.cloud_tops_msl_m[i] = cloud_tops[i];
    wxr.wind_altitude_msl_m[i] = wind_alt[i];
    wxr.wind_direction_degt[i] = 0.0f;
    wxr.wind_speed_kt[i] = 5.0f;
    wxr.shear_speed_kt[i] = 10.0f;
    wxr.shear_direction_degt[i] = 30.0f;
    wxr.turbulence[i] = 0.0f;
  }
  wxr.turbulence_percent = 0.0f;
  wxr.dewpoi_sealevel_c = 0.0f;
  if (geoid.planet == planet_earth) {
    wxr.temperature_sealevel_c = 15.0f;
    wxr.barometer_sealevel_pa = 101325.0f;
    wxr.rho_sealevel = 1.225f;
  } else {
    wxr.temperature_sealevel_c = -60.0f;
    wxr.barometer_sealevel_pa = 920.0f;
    wxr.rho_sealevel = 0.01505f;
  }
  wxr.rain_percent = 0.0f;
  wxr.thunderstorm_percent = 0.0f;
  wxr.runway_friction = 0;
  wxr.thermal_percent = 0.0f;
  wxr.thermal_rate_ms = 500.0f;
  wxr.thermal_altitude_msl_m = 10000.0f;
  wxr.wave_dir = 0;
  wxr.wave_amplitude = 1.2192f;
  wxr.wave_length = 12.192f;
  wxr.wave_speed = 1.2192f;

  // The clearance follower starts with no clearance at all.
  natc = natc_class();
  natc.dist_to_landing_m = 40000.0f;
  natc.lateral_mode = 0;
  for (float& s : natc.scale) s = 1.0f;
  natc.cancel_speed_restrict();
}

void flt_class::flt_clear(int for_slot)
{
  const std::int32_t stamp = kind_stamp;
  const int source = update_type;
  const int detail = kind_detail;
  *this = flt_class();
  kind_stamp = stamp;
  update_type = source;
  kind_detail = detail;

  const bool has_design = for_slot >= 0 && static_cast<std::size_t>(for_slot) < veh.size();
  veh_link = has_design ? &veh[static_cast<std::size_t>(for_slot)] : nullptr;
  slot = for_slot;
  is_user_acf = for_slot == 0 ? 1 : 0;
  dice.flt_link = wind.flt_link = natc.flt_link = this;
  dice.veh_link = wind.veh_link = natc.veh_link = veh_link;

  for (auto& row : radio_power)
    for (int i = 0; i < flt_radio_power_places; ++i) row[i] = radio_power_on_start[i];
  for (int& freq : com_freq) freq = com_freq_on_start;
  transponder_code = transponder_on_start;
  transponder_code_2 = transponder_on_start;

  rng_state = rng_seed_base ^ (static_cast<std::uint32_t>(for_slot + 1) * rng_seed_step);
  if (rng_state == 0) rng_state = rng_seed_base;
}

float flt_class::fm_rand()
{
  // xorshift32: cheap, lock-free (the state is the aircraft's own), and a
  // zero state never appears because the seed is never zero.
  std::uint32_t x = rng_state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng_state = x;
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}
