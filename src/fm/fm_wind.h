#pragma once
// The wind and turbulence that one aircraft flies through.

class flt_class;
class veh_class;

// Indices of wind_class::wxr_rats.
enum wind_wxr_rat : int {
  wind_rat_incloud = 0,
  // Cloud turbulence as the weather gives it, then replaced by the
  // turbulence intensity at the aircraft (not clamped), which the
  // turbulence field of the local airflow scales with.
  wind_rat_turbulence = 1,
  wind_rat_precip = 2,      // "sim/weather/precipitation_on_aircraft_ratio"
  wind_rat_rain = 3,
  wind_rat_snow = 4,
  wind_rat_hail = 5,
  wind_rats = 6
};

class wind_class {
 public:
  flt_class* flt_link = nullptr;
  veh_class* veh_link = nullptr;

  // A microburst acting on this aircraft: running-time start and end (s),
  // the direction the horizontal burst first blows toward (deg), the
  // horizontal and vertical amplitudes (m/s, vertical negative down).
  int microburst_active = 0;
  float microburst_start = 0.0f, microburst_end = 0.0f;
  float microburst_dir = 0.0f;
  float microburst_hor_amp = 0.0f, microburst_ver_amp = 0.0f;
  float wake_turbulence = 0.0f;  // from other aircraft's wakes, summed by the pre-pass

  float wander_offset[3] = {};  // m, moves the turbulence sample point
  float wander_offset_target[3] = {};
  float wxr_rats[wind_rats] = {};

  float wind_now_x_msc = 0.0f, wind_now_y_msc = 0.0f, wind_now_z_msc = 0.0f;  // "sim/weather/wind_now_x_msc", m/s
  float gust_target = 0.0f, gust = 0.0f;      // m/s
  float wander_target = 0.0f, wander = 0.0f;  // deg of wind direction
  float ridge_lift = 0.0f;                    // m/s, lagged
  float air_displacement[3] = {};             // m, each within -1000..1000
  float turb_sample[3] = {};                  // m, origin of the turbulence field
  float turb_phase = 0.0f;                    // rad, 0..2 pi: the turbulence field's clock

  // Updates the wind and turbulence at the aircraft for one sub-step.
  void wind_per_frame_per_plane();
};
