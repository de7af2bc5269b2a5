#pragma once
// The steps of the per-frame sky update that do not blend colours.
#include "sky/sky_colors.h"
#include "sky/sky_weather.h"

// Horizon distance, air density, visibility, fog, tile and clip distances.
void sky_visibility(skyc_class& s, const sky_weather& w);
// Time of day, sun and moon positions and the moon's brightness.
void sky_sun_and_moon(skyc_class& s);
// Shadow strength, dusk and the light switches from the sun's elevation.
void sky_light_switches(skyc_class& s, const sky_weather& w);

// The water's sky reflection texture, composed when its sources change.
void sky_reflection_texture(const skyc_class& s, const sky_weather& w);

// The solar hour at the user aircraft's longitude, 0 to 24.
float sky_solar_hour();
