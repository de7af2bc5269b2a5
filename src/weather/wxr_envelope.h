#pragma once
// The weather at one point, in the order of the global weather's fields.

class wxr_envelope_class {
 public:
  float visibility_sm = 0.0f;  // statute miles
  float cloud_type[3] = {};
  float cloud_base_msl_m[3] = {};
  float cloud_tops_msl_m[3] = {};
  float turbulence_percent = 0.0f;
  float wind_altitude_msl_m[3] = {};
  float wind_direction_degt[3] = {};
  float wind_speed_kt[3] = {};
  float shear_speed_kt[3] = {};
  float shear_direction_degt[3] = {};
  float turbulence[3] = {};
  float dewpoi_sealevel_c = 0.0f;
  float temperature_sealevel_c = 0.0f;
  float barometer_sealevel_pa = 0.0f;
  float rho_sealevel = 0.0f;  // kg/m3
  float rain_percent = 0.0f;
  float thunderstorm_percent = 0.0f;
  int runway_friction = 0;  // 0 clean and dry, 1 damp, 2 wet
  float spare = 0.0f;
  float thermal_percent = 0.0f;
  float thermal_rate_ms = 0.0f;
  float thermal_altitude_msl_m = 0.0f;
  int wave_dir = 0;
  float wave_amplitude = 0.0f;
  float wave_length = 0.0f;
  float wave_speed = 0.0f;

  // Everything to zero.
  void clear() { *this = wxr_envelope_class(); }

  // Ratios at a point (each 0 to 1): in cloud, cloud turbulence,
  // precipitation, and its rain, snow and hail shares.
  void get_wxr_rats(float lon, float lat, float ele_mtr, float ground_mtr, float* incloud, float* turbulence_rat,
                    float* precipitation, float* rain, float* snow, float* hail) const;
};
