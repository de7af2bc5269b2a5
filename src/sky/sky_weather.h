#pragma once
// What the sky update reads of the weather at the camera, with the
// region's default weather while no envelope has been filled yet.

struct sky_weather {
  float visibility_sm = 50.0f;
  float cloud_type[3] = {};
  float cloud_base_msl_m[3] = {};
  float cloud_tops_msl_m[3] = {};
  float temperature_c = 15.0f;
  float dewpoint_c = 0.0f;
  float pressure_pa = 101325.0f;
  float precipitation = 0.0f;  // 0..1
  float in_cloud = 0.0f;       // 0 outside cloud, 1 inside
};

sky_weather sky_weather_at_camera();
