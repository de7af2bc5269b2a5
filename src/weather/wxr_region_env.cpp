/*
 * Copies one weather cell into the envelope form, field by field, and answers a query for a place
 * in the region with that same conversion.
 */
#include "weather/wxr_envelope.h"
#include "weather/wxr_region.h"

// Values pass over without scaling or a change of unit, into an envelope the caller owns.
void wxr_cell_to_envelope(const wxr_cell& c, wxr_envelope_class& env)
{
  env.visibility_sm = c.visibility_sm;
  // One index ties clouds, winds, shear and turbulence together: layer i of the cell becomes layer
  // i of the envelope.
  for (int i = 0; i < 3; ++i) {
    env.cloud_type[i] = c.layer_code[i];
    env.cloud_base_msl_m[i] = c.cloud_base_msl_m[i];
    env.cloud_tops_msl_m[i] = c.cloud_tops_msl_m[i];
    env.wind_altitude_msl_m[i] = c.wind_altitude_msl_m[i];
    // The names differ here, yet the direction still belongs to the wind altitude and speed of the
    // same index.
    env.wind_direction_degt[i] = c.wind_layer_extra[i];
    env.wind_speed_kt[i] = c.wind_speed_kt[i];
    env.shear_speed_kt[i] = c.shear_speed_kt[i];
    env.shear_direction_degt[i] = c.shear_direction_degt[i];
    env.turbulence[i] = c.turbulence[i];
  }
  env.turbulence_percent = c.wind_turbulence_percent;
  env.dewpoi_sealevel_c = c.dewpoi_sealevel_c;
  env.temperature_sealevel_c = c.temperature_sealevel_c;
  env.barometer_sealevel_pa = c.pressure_sealevel_pa;
  env.rho_sealevel = c.rho_sea_level;
  env.rain_percent = c.rain_percent;
  env.thunderstorm_percent = c.thunderstorm_percent;
  env.runway_friction = c.runway_friction;
  env.thermal_percent = c.thermal_percent;
  env.thermal_rate_ms = c.thermal_rate_ms;
  env.thermal_altitude_msl_m = c.thermal_altitude_msl_m;
  env.wave_dir = static_cast<int>(c.wave_dir);
  env.wave_amplitude = c.wave_amplitude;
  env.wave_length = c.wave_length;
  env.wave_speed = c.wave_speed;
}

// The region keeps one cell at the user's aircraft and no spatial
// interpolation yet, so every point of the region gets that cell's weather.
void wxr_region_class::get_env_in_region(float, float, wxr_envelope_class& env) const
{
  wxr_cell_to_envelope(current, env);
}
