/*
 * Paints the globe's colour and relief from a grid of shoreline levels. The levels are first
 * reduced to wet or dry, which gives the distance to the nearest shore, and to a mask of
 * ice-covered land. One loop then picks colour and height from latitude, shore distance and noise;
 * normals come last because they need neighbouring heights.
 */
#include "earth_maps.h"

#include <cmath>

#include "coast_distance.h"
#include "ice_sheets.h"
#include "map_colour.h"
#include "relief_normals.h"
#include "shore_levels.h"
#include "sphere_noise.h"

namespace planet_maps {

namespace {

constexpr colour deep_sea{12, 34, 82};
constexpr colour open_sea{22, 62, 122};
constexpr colour shelf_sea{40, 110, 150};
constexpr colour lake{34, 78, 128};
constexpr colour rain_forest{34, 86, 36};
constexpr colour savanna{128, 128, 64};
constexpr colour desert{214, 182, 128};
constexpr colour steppe{150, 140, 92};
constexpr colour temperate{70, 112, 52};
constexpr colour boreal{48, 78, 46};
constexpr colour tundra{118, 116, 96};
constexpr colour ice{236, 241, 246};
constexpr colour pack_ice{214, 226, 236};
constexpr colour rock{118, 100, 82};

// Land colour by latitude band, with the subtropical deserts only far
// from the sea, where the rain does not reach.
colour land_colour(double lat, float coast_deg, double n)
{
  // Noise shifts the band edges off the parallels: at 33 degrees with n at 0.75, a is 35 and the
  // texel falls in the band below 52.
  const double a = std::abs(lat) + (n - 0.5) * 8.0;
  const double inland = smoothstep(2.0, 7.0, coast_deg);
  const colour dry = blend(savanna, desert, inland);
  // Each band ends on the colour the next one starts from, here the 0.6 mix reached at 10, so
  // changing one end alone leaves a visible seam.
  if (a < 10.0) return blend(rain_forest, savanna, smoothstep(6.0, 10.0, a) * 0.6);
  if (a < 18.0) return blend(blend(rain_forest, savanna, 0.6), dry, smoothstep(10.0, 18.0, a));
  if (a < 34.0) return blend(dry, blend(temperate, steppe, inland), smoothstep(28.0, 34.0, a));
  if (a < 52.0) return blend(blend(temperate, steppe, inland), boreal, smoothstep(46.0, 52.0, a));
  if (a < 66.0) return blend(boreal, tundra, smoothstep(60.0, 66.0, a));
  return blend(tundra, ice, smoothstep(72.0, 78.0, a));
}

colour sea_colour(double lat, float coast_deg, double n)
{
  const colour sea = blend(shelf_sea, blend(open_sea, deep_sea, smoothstep(1.5, 6.0, coast_deg)),
                           smoothstep(0.0, 0.8, coast_deg));
  // Polar pack ice, ragged at its edge.
  const double edge = std::abs(lat) - (lat > 0 ? 80.0 : 72.0) + (n - 0.5) * 6.0;
  return blend(sea, pack_ice, smoothstep(0.0, 2.0, edge));
}

}  // namespace

earth_maps make_earth_maps(const globe_grid<std::uint8_t>& levels)
{
  const int w = levels.width, h = levels.height;
  globe_grid<std::uint8_t> wet(w, h);
  // Lakes count as water too, so distances run from lake shores as well as from the sea coast.
  for (size_t i = 0; i < wet.values.size(); ++i) wet.values[i] = is_water(levels.values[i]) ? 1 : 0;
  const globe_grid<float> coast = distance_to_other(wet);
  const globe_grid<std::uint8_t> ice_land = ice_sheet_land(levels);

  globe_grid<float> height(w, h);
  earth_maps maps{rgba_picture(w, h), rgba_picture(w, h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double lon = levels.lon(x), lat = levels.lat(y);
      const sphere_point p = on_sphere(lon, lat);
      const double n = fractal_noise(p, 6.0, 5, 11);
      const float d = coast.at(x, y);
      const int level = levels.at(x, y);
      colour c;
      // Stays 0 for water, which relief_normals takes as the sign to keep the texel level.
      float metres = 0.0f;
      if (is_water(level)) {
        c = level == 0 ? sea_colour(lat, d, n) : lake;
      } else {
        // Mountains where a broad noise rises, ridged by a finer one.
        const double range = smoothstep(0.45, 0.7, fractal_noise(p, 4.0, 3, 23));
        // Folds the noise into crests: 1 where it passes 0.5, falling to 0 at 0 and 1.
        const double ridge = 1.0 - std::abs(2.0 * fractal_noise(p, 24.0, 4, 37) - 1.0);
        if (ice_land.at(x, y)) {
          // An ice sheet climbs steeply from its coast to a flat plateau.
          metres = static_cast<float>(1500.0 * (1.0 - std::exp(-d / 1.0)));
          c = blend(ice, pack_ice, n * 0.5);
        } else {
          // Far inland, with ridge 1, range 0 and n 0.5, this gives about 300 + 390 + 100 = 790
          // metres; a range of 1 adds 2600.
          metres = static_cast<float>(300.0 * (1.0 - std::exp(-d / 3.0)) + (0.15 + range) * ridge * 2600.0 + n * 200.0);
          c = blend(land_colour(lat, d, n), rock, smoothstep(1500.0, 3000.0, metres) * 0.45);
        }
      }
      height.at(x, y) = metres;
      c = shade(c, 0.92 + 0.16 * value_noise(p, 160.0, 5));
      maps.colour.set(x, y, packed(c));
    }
  maps.normal = relief_normals(height);
  return maps;
}

}  // namespace planet_maps
