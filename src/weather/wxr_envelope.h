#pragma once
// The weather at one point: three cloud layers, three wind layers,
// visibility, sea-level air, precipitation, runway condition, thermals and
// water waves. A plain record of four-byte fields, copied whole.
#include <cstdint>
#include <string>

inline constexpr int wxr_layers = 3;

// Cloud types of cloud_type[] (floats; a whole type rounds half away from 0).
inline constexpr float wxr_cloud_clear = 0.0f;
inline constexpr float wxr_cloud_thin_cirrus = 1.0f;
inline constexpr float wxr_cloud_thick_cirrus = 2.0f;
inline constexpr float wxr_cloud_cumulus_scattered = 3.0f;
inline constexpr float wxr_cloud_cumulus_broken = 4.0f;
inline constexpr float wxr_cloud_cumulus_overcast = 5.0f;
inline constexpr float wxr_cloud_stratus = 6.0f;

// Greatest visibility per planet (0 Earth, 1 Mars).
inline constexpr float max_vis_ter_mtrs[2] = {160934.4f, 80467.2f};
inline constexpr float max_vis_ter_sm[2] = {100.0f, 50.0f};

class wxr_envelope_class {
 public:
  float visibility_sm = 0.0f;  // statute miles
  float cloud_type[wxr_layers] = {};
  float cloud_base_msl_m[wxr_layers] = {};
  float cloud_tops_msl_m[wxr_layers] = {};
  float wind_turbulence_percent = 0.0f;  // 0..1
  float wind_altitude_msl_m[wxr_layers] = {};
  float wind_direction_degt[wxr_layers] = {};  // where the wind comes from
  float wind_speed_kt[wxr_layers] = {};
  float shear_speed_kt[wxr_layers] = {};        // gust increment
  float shear_direction_degt[wxr_layers] = {};  // direction variability
  float turbulence[wxr_layers] = {};            // 0..9
  float dewpoi_sealevel_c = 0.0f;
  float temperature_sealevel_c = 0.0f;
  float barometer_sealevel_pa = 0.0f;
  float rho_sealevel = 0.0f;  // kg/m3
  float rain_percent = 0.0f;
  float thunderstorm_percent = 0.0f;
  std::int32_t runway_friction = 0;  // 0 clean and dry, 1 and 2 increasingly contaminated
  std::int32_t runway_patchy = 0;    // 1: the condition is patchy
  float thermal_percent = 0.0f;
  float thermal_rate = 0.0f;      // feet per minute
  float thermal_altitude = 0.0f;  // feet above ground
  std::int32_t wave_dir = 0;      // whole degrees the waves travel to
  float wave_amplitude = 0.0f;    // m
  float wave_length = 0.0f;       // m
  float wave_speed = 0.0f;        // m/s

  // Everything to zero.
  void clear() { *this = wxr_envelope_class(); }

  // Brings every field within its limits and derives the dew point and the
  // wave length and speed.
  void wxr_env_limit_env();
  // The weather of a place from the master region's weather source, then
  // limited.
  void wxr_env_fill_env(float lon, float lat);
  // One observation line in METAR form, reported at a station of the given
  // elevation.
  void wxr_env_load_METAR_line(float station_elevation_m, std::string line);

  // The weather conditions panel on this envelope, drawn and edited in one
  // call per frame.
  void wxr_env_wind();

  // Ratios at a point (each 0 to 1): cloud density, precipitation at the
  // point, precipitation of the column, and its rain, snow and hail shares.
  void get_wxr_rats(float lon, float lat, float elevation_msl_m, float ground_msl_m, float* cloud_rat,
                    float* point_precip_rat, float* precip_rat, float* rain_rat, float* snow_rat,
                    float* hail_rat) const;

  // The temperature at a height (m above sea level) on the planet, from this
  // envelope's sea-level temperature and the standard profile.
  float temperature_at(float h_msl_m, int planet) const;
};

// Files and peers copy the record whole: 44 four-byte fields.
static_assert(sizeof(wxr_envelope_class) == 44 * 4);

// The weather of a fresh region on a planet (0 Earth, 1 Mars).
wxr_envelope_class wxr_start_env(int planet);

// An angle brought into 0..360 by whole turns; 360 itself stays 360.
float wxr_wrap_360(float degrees);
