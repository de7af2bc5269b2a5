#pragma once
// The sky colours, sun glow and reflections of the planet flown on.
#include "utl/geoid.h"

inline constexpr int sky_set_earth = 0;
inline constexpr int sky_set_mars = 1;

class skyc_class {
 public:
  // Picks the image sets of the world frame's planet.
  void conditions_init() { image_set = geoid.planet == 1 ? sky_set_mars : sky_set_earth; }
  // Computes this frame's sky, fog, clip distances and light. Until the
  // weather drives them, a clear day.
  void conditions_update_per_frame();
  // The lights' switches from the sun's elevation now.
  void update_light_switches();

  int image_set = -1;  // the set picked last; -1 before the first pick
  float sun_pitch_degrees = 0.0f;  // the sun's elevation above the horizon
  // The fog's second distance and the near and far clip planes, metres.
  float fog_dist2 = 0.0f;
  float near_clip = 0.5f;
  float far_clip = 0.0f;
  // The fog (the haze at the horizon) and the sky's colours: horizon red,
  // green, blue, then zenith red, green, blue.
  float fog_rgb[3] = {0.70f, 0.77f, 0.86f};
  float sky_rgb[6] = {0.70f, 0.77f, 0.86f, 0.24f, 0.42f, 0.75f};
  float sun_heading_degrees = 0.0f;  // the sun's true bearing
  // The visibility model's distances, metres: where fog starts and is
  // full, where scenery starts to fade and where it can no longer be seen.
  float fog_start = 0.0f;
  float fog_end = 0.0f;
  float scenery_fade_start = 0.0f;
  float scenery_vis_limit = 0.0f;
  // Colours of the sun's light, red, green and blue, 0 to 1.
  float sun_ambient_rgb[3] = {};
  float sun_diffuse_rgb[3] = {};
  // Nonzero when the cockpit's own night lighting shows over the outside
  // light, and the brightness factor of artificial lights for the outside
  // light ("sim/graphics/misc/light_attenuation").
  float use_cockpit_lights = 0.0f;
  float light_attenuation = 1.0f;
  // The gain the HDR picture is multiplied by before it is mapped to the
  // screen's range.
  float tone_ratio = 1.0f;
  // The sun's shadow strength, 0 to 1, from its elevation.
  float shadow_ratio = 0.0f;
  // 1.0 while the sun is low enough for artificial lights to be on.
  float lights_on = 0.0f;
  // Nonzero while airport lights burn: from a higher sun than other lights.
  int airport_lights_on = 0;
  // How many light billboards the scenery shows (the sky's light level).
  float light_billboard_level = 0.0f;
  // How much the current sky scatters: Rayleigh (molecules), Mie (haze),
  // and the haze scale ("skyc/vis/haze_scale").
  float raleigh_scattering = 1.0f;
  float mie_scattering = 1.0f;
  float haze_scale = 1.0f;
};

inline skyc_class skyc;
