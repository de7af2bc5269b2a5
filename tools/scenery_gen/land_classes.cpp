#include "land_classes.h"

namespace scenery_gen {

land_class choose_land_class(const ground_sample& g, double slope, bool shore)
{
  const double h = g.elevation_m;
  // Permanent snow begins lower on the shaded, wetter slopes: let the
  // variety noise move the line by a few hundred metres.
  if (h > 2100.0 + 500.0 * g.variety) return lc_snow;
  if (slope > 0.35) return lc_rock_slopes;
  if (h > 1750.0 + 300.0 * g.variety) return lc_rock_gray;
  if (g.airport > 0.5) return lc_grass;
  if (shore && h < 12.0) return lc_sand;
  if (g.urban > 0.45 && h < 300.0) return lc_urban;
  if (h > 1400.0) return lc_grass_dry;
  if (h < 250.0 && g.variety > 0.62) return lc_farmland;
  if (h < 200.0 && g.variety < 0.3) return lc_grass;
  return lc_forest;
}

}  // namespace scenery_gen
