#pragma once
// What the precipitation streaks around the camera look like for the rain,
// snow and hail ratios at the camera and the camera's speed: only the
// strongest kind is drawn.

enum class precip_kind { none, rain, snow, hail };

struct precip_look {
  precip_kind kind = precip_kind::none;
  float intensity = 0.0f;   // alpha scale, 0 draws nothing
  float fall_msc = 0.0f;    // fall speed of the drops, m/s
  float colour_scale = 0.0f;
  float streak = 0.0f;      // stretch of the motion into a streak
  float layer_alpha[3] = {};
};

precip_look precip_look_for(float rain, float snow, float hail, float speed_msc);
