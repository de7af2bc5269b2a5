/*
 * Chooses a place on open water for each slot, or only for those near the region's edge when all
 * is 0. Of 50 candidates drawn from a fixed table of ratios, it keeps the one nearest the local
 * origin that passes the water and sea level tests. The result goes into the shared boat array,
 * and a slot with no suitable candidate keeps its old position.
 */
#include "weapons/boat_place.h"

#include <cmath>

#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"
#include "weapons/boat.h"
#include "world/yter.h"

namespace {

constexpr float edge_margin_m = 2500.0f;
constexpr int candidates = 50;
constexpr float open_water_half_m = 2000.0f;
constexpr float open_water_step_m = 500.0f;
constexpr float sea_level_tolerance_m = 100.0f;
constexpr int first_checker = 7;

bool near_edge(const boat_class& b)
{
  return b.x < geoid.x_min + edge_margin_m || b.x > geoid.x_max - edge_margin_m || b.z < geoid.z_min + edge_margin_m ||
         b.z > geoid.z_max - edge_margin_m;
}

// The sea lies on the planet's sphere, which drops away from the frame's
// level plane with distance from its origin (some 400 m at 70 km): its
// height is measured from the sphere, not from the plane.
bool near_sea_level(float x, float y, float z)
{
  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
  return std::fabs(ele) < sea_level_tolerance_m;
}

// Probes a 4 km square every 500 m, 81 points in all, and stops at the first dry one.
bool open_water(float x, float z, int checker)
{
  for (float dx = -open_water_half_m; dx <= open_water_half_m; dx += open_water_step_m)
    for (float dz = -open_water_half_m; dz <= open_water_half_m; dz += open_water_step_m)
      if (yter.terrain_is_wet(x + dx, z + dz, checker) == 0) return false;
  return true;
}

}  // namespace

void boat_place_on_water(int all)
{
  if (geoid.planet != 0) return;
  for (int i = 0; i < boat_count; ++i) {
    boat_class& b = boat[static_cast<std::size_t>(i)];
    if (all == 0 && !near_edge(b)) continue;
    const int checker = first_checker + 5 * i;
    float best = 9.9e9f, best_x = 0.0f, best_z = 0.0f;
    bool found = false;
    for (int k = 100 * i; k < 100 * i + candidates; ++k) {
      // The factor 0.75 draws candidates in toward the origin. Slot 2 takes entries 200 to 249 for
      // x and 250 to 299 for z, wrapped to the table's size.
      const float x = 0.75f * (geoid.x_min + (geoid.x_max - geoid.x_min) * randrat[k % randrat_size]);
      const float z = 0.75f * (geoid.z_min + (geoid.z_max - geoid.z_min) * randrat[(k + candidates) % randrat_size]);
      const float d = std::sqrt(x * x + z * z);
      // The cheap distance test comes first, so a candidate that cannot win skips the 81 probes.
      if (d >= best || !open_water(x, z, checker)) continue;
      const float surface = yter.ret_ter_y_hs(x, z, checker);
      // Turns down water that lies well above or below sea level, such as a mountain lake.
      if (!near_sea_level(x, surface, z)) continue;
      best = d;
      best_x = x;
      best_z = z;
      found = true;
    }
    b.afloat = found;
    if (!found) continue;
    b.x = best_x;
    b.z = best_z;
    b.y = yter.ret_ter_y_hs(best_x, best_z, checker);
  }
}
