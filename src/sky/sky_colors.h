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
};

inline skyc_class skyc;
