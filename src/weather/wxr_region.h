#pragma once
// The weather region: the weather settings around the user aircraft, a
// grid of cells plus the cell at the aircraft, and region-wide values.
#include <array>
#include <cstdint>

class wxr_envelope_class;

// One weather cell. Lengths in metres MSL unless named otherwise.
struct wxr_cell {
  float visibility_sm = 50.0f;  // statute miles
  // Per-layer values the cloud code keeps ahead of the cloud bases.
  std::array<float, 3> layer_code = {3.0f, 3.0f, 2.0f};
  std::array<float, 3> cloud_base_msl_m = {3048.0f, 5486.4f, 7315.2f};
  std::array<float, 3> cloud_tops_msl_m = {4267.2f, 6096.0f, 7315.2f};
  float wind_turbulence_percent = 0.0f;
  std::array<float, 3> wind_altitude_msl_m = {609.6f, 2438.4f, 5486.4f};
  // Per-layer values the wind code keeps between altitudes and speeds.
  std::array<float, 3> wind_layer_extra = {0.0f, 0.0f, 0.0f};
  std::array<float, 3> wind_speed_kt = {5.0f, 5.0f, 5.0f};
  std::array<float, 3> shear_speed_kt = {10.0f, 10.0f, 10.0f};
  std::array<float, 3> shear_direction_degt = {30.0f, 30.0f, 30.0f};
  std::array<float, 3> turbulence = {0.0f, 0.0f, 0.0f};
  float dewpoi_sealevel_c = 0.0f;
  float temperature_sealevel_c = 15.0f;
  float pressure_sealevel_pa = 101325.0f;
  float rho_sea_level = 1.225f;  // kg/m^3
  float rain_percent = 0.0f;
  float thunderstorm_percent = 0.0f;
  float thermal_percent = 0.0f;
  std::int32_t runway_friction = 0;
  float thermal_rate_ms = 500.0f;
  float thermal_altitude_msl_m = 10000.0f;
  float wave_dir = 0.0f;
  float wave_amplitude = 1.2192f;
  float wave_length = 12.192f;
  float wave_speed = 1.2192f;
};

// The weather of a fresh region on planet 0 (Earth) or another planet.
wxr_cell wxr_default_cell(std::int32_t planet);
// Copies a cell's weather into an envelope, field by field.
void wxr_cell_to_envelope(const wxr_cell& c, wxr_envelope_class& env);

inline constexpr int wxr_grid_size = 17;

class wxr_region_class {
 public:
  wxr_region_class() = default;
  // The start-up state: every cell at the defaults for the planet
  // (0 Earth), a random seed of its own.
  explicit wxr_region_class(std::int32_t planet);

  std::array<wxr_cell, wxr_grid_size * wxr_grid_size> cells{};
  wxr_cell current{};  // the cell at the aircraft, which the data references read

  std::int32_t use_real_weather = 0;  // "sim/weather/use_real_weather_bool"
  std::int32_t seed = 0;
  // Region values the weather code owns.
  std::array<float, 7> region_half = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  std::array<float, 8> region_zero{};

  // Set after the weather changed underneath the region; the weather's
  // per-frame step rebuilds from them and clears them.
  std::int32_t changed = 0;
  std::int32_t changed_clouds = 0;
  // Set when the region's weather was regenerated; the next "STAT" carries
  // it to the networked machines, which then rebuild theirs.
  std::int32_t regenerated = 0;

  // Settings of the rendering-options and weather windows, kept in the
  // preferences under "_" and the same names.
  float cloud_pref_alpha = 1.0f;  // opacity of cloud puffs
  float cloud_pref_number = 1.0f;  // number of cloud puffs
  float cloud_pref_radius = 1.0f;  // size of cloud puffs
  // 0 uniform, 1 random, 2 painted with the mouse, 3 real weather from the
  // net, 4 from the master machine.
  std::int32_t wxr_init_type = 0;
  float coverage_rat = 0.5f;  // random weather sliders
  float intensity_rat = 0.5f;
  float temperature_rat = 0.5f;
  float cell_size_rat = 0.5f;
  float random_rat = 0.5f;
  std::int32_t rwx_download_selected = 0;  // fetch "METAR.rwx" from the net

  // Fills env with the weather at the point (degrees).
  void get_env_in_region(float lon, float lat, wxr_envelope_class& env) const;
};

// The reference copy the weather code and its data references read.
inline wxr_region_class wxr_region_master_reference;
// The copy the weather display keeps for cloud work on worker threads.
inline wxr_region_class wxr_region_threaded_access;
