#pragma once
// The wind and turbulence that one aircraft flies through.

class flt_class;
class veh_class;

class wind_class {
 public:
  flt_class* flt_link = nullptr;
  veh_class* veh_link = nullptr;

  float wind_now_x_msc = 0.0f, wind_now_y_msc = 0.0f, wind_now_z_msc = 0.0f;  // "sim/weather/wind_now_x_msc", m/s
  float wake_x = 0.0f, wake_y = 0.0f, wake_z = 0.0f;  // wake turbulence of the other aircraft, m/s

  // Updates the wind and turbulence at the aircraft for one sub-step.
  void wind_per_frame_per_plane();
};
