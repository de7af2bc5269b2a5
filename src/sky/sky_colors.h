#pragma once
// The sky colours, sun glow and reflections of the planet flown on.
#include "utl/geoid.h"

inline constexpr int sky_set_earth = 0;
inline constexpr int sky_set_mars = 1;

class skyc_class {
 public:
  // Picks the image sets of the world frame's planet.
  void conditions_init() { image_set = geoid.planet == 1 ? sky_set_mars : sky_set_earth; }

  int image_set = -1;  // the set picked last; -1 before the first pick
  float sun_pitch_degrees = 0.0f;  // the sun's elevation above the horizon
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
  // How much the current sky scatters: Rayleigh (molecules), Mie (haze),
  // and the haze scale ("skyc/vis/haze_scale").
  float raleigh_scattering = 1.0f;
  float mie_scattering = 1.0f;
  float haze_scale = 1.0f;
};

inline skyc_class skyc;
