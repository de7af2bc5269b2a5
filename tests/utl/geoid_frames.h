#pragma once
// Frames for the tests of the local geodetic frame. The planet model is
// normally set by the planet selection; the tests fill it in directly.
#include "utl/geoid.h"

inline void set_planet_model(UTL_geoid& g, int planet)
{
  g.planet = planet;
  g.radius = planet == 0 ? 6378145.0 : 3396200.0;
  g.gm = planet == 0 ? 3.986012e14f : 4.2845e13f;
  g.nm_per_deg = static_cast<float>(60.0 * g.radius / 6378145.0);
  g.mtr_per_deg = g.nm_per_deg * 1852.0f;
  g.deg_per_mtr = 1.0f / g.mtr_per_deg;
}

inline UTL_geoid frame_at(float lon, float lat, int planet = 0, int width = 3, int height = 2)
{
  UTL_geoid g;
  set_planet_model(g, planet);
  g.width = width;
  g.height = height;
  g.set_center(lon, lat);
  return g;
}
