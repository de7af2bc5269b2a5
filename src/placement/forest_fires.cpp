/*
 * Chooses where the region's fires stand and decides whether they show. place_forest_fires keeps
 * the shared fire record in stuf, and forest_fires_burning reads the fire_found flag left there.
 * The region bounds and the terrain must be in place before fires are sited.
 */
#include "placement/forest_fires.h"

#include <cstdlib>

#include "fm/flt.h"
#include "sim/stuf.h"
#include "utl/geoid.h"
#include "world/yter.h"

namespace {

constexpr float edge_margin_m = 2500.0f;
constexpr int site_samples = 100;
constexpr float rand_to_unit = 4.656613e-10f;  // rand() / 2^31
constexpr float site_shrink = 0.75f;           // samples keep to the middle of the region

// A lit fire closer than 2500 m to an edge counts as outside.
bool burns_in_region(int i)
{
  const float* p = stuf.fire_pts[i];
  return stuf.fire_on[i] != 0 && p[0] >= geoid.x_min + edge_margin_m && p[0] <= geoid.x_max - edge_margin_m &&
         p[2] >= geoid.z_min + edge_margin_m && p[2] <= geoid.z_max - edge_margin_m;
}

float unit_rand() { return static_cast<float>(std::rand()) * rand_to_unit; }

}  // namespace

void place_forest_fires(int full)
{
  bool inside = false;
  for (int i = 0; i < stuf_fire_points; ++i) inside = inside || burns_in_region(i);
  stuf.fire_found = inside ? 1 : 0;
  if (inside && !full) return;
  float best = 0.0f;
  for (int s = 0; s < site_samples; ++s) {
    // The shrink scales the coordinate itself: bounds of -80000 and 80000 m give samples from
    // -60000 to 60000.
    const float x = (geoid.x_min + (geoid.x_max - geoid.x_min) * unit_rand()) * site_shrink;
    const float z = (geoid.z_min + (geoid.z_max - geoid.z_min) * unit_rand()) * site_shrink;
    float normal[3];
    const float y = yter.ret_ter_y_hs(x, z, yter_checker_drop, normal);
    if (yter.terrain_is_wet(x, z, yter_checker_drop) != 0) continue;
    // Fires take hold on slopes: the steepest dry sample wins.
    const float steep = normal[0] * normal[0] + normal[2] * normal[2];
    // Flat ground scores 0 and cannot beat the starting 0, so without a dry slope the fire points
    // stay as they were.
    if (steep <= best) continue;
    best = steep;
    for (int i = 0; i < stuf_fire_points; ++i) {
      stuf.fire_on[i] = 1;
      stuf.fire_pts[i][0] = x;
      stuf.fire_pts[i][1] = y;
      stuf.fire_pts[i][2] = z;
    }
    stuf.fire_found = 1;
  }
}

bool forest_fires_burning()
{
  constexpr float min_temp_c = 15.0f, max_precip = 0.1f;
  if (stuf.draw_fire_ball == 0 || stuf.fire_found == 0 || flt.empty()) return false;
  return flt[0].temperature_ambient_c > min_temp_c && flt[0].precip_ratio < max_precip;
}
