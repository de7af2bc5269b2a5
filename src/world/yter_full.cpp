// The full probe: vessels, the plug-in ground override, objects and hard
// triangles, then the terrain with its overlays.
#include <cmath>

#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "world/yter.h"
#include "world/yter_counters.h"
#include "world/yter_geometry.h"
#include "world/yter_hits.h"
#include "world/yter_sphere.h"

using namespace yter_geo;

namespace {

// Lies far below real ground, so the first triangle found beats it on height.
constexpr double no_best_height = -9.9e9;
// Reach of the object search above and below the raised probe point.
constexpr float object_window = 3000.0f;
// Hard surfaces of animated objects rank above every hard triangle up to
// this layer.
constexpr unsigned animated_object_layer = 1960;
// The least vertical part a ground normal is divided by.
constexpr float min_normal_y = 0.01f;

void set3(float out[3], double x, double y, double z)
{
  out[0] = static_cast<float>(x);
  out[1] = static_cast<float>(y);
  out[2] = static_cast<float>(z);
}

// The best object or hard triangle found so far, over all tiles.
struct hard_best {
  // Kept in the local frame because each tile has its own; probe_tile_hard maps it into the tile
  // before comparing.
  double height = no_best_height;  // local frame
  unsigned layer = 0;
  bool found = false;
};

// The animated objects and hard triangles of one tile; true when they gave
// a better ground than the best so far.
bool probe_tile_hard(const REN_degree& tile, double x, double y, double z, hard_best& best, float point[3],
                     float normal[3], std::int32_t& surface)
{
  const double margin = yter_y_probe_error_margin.value;
  // The margin lets a surface slightly above the caller's y still count: with y = 10 and a margin
  // of 1, the search works from 11.
  const vec3 tp = transform(tile.region_to_tile_f, x, y + margin, z);
  // The best height seen from this tile; before any hit nothing is mapped,
  // since the far-down sentinel would carry the tile's tilt sideways.
  vec3 bp = {tp.x, no_best_height, tp.z};
  if (best.found) bp = transform(tile.region_to_tile_f, x, best.height, z);
  const double top = tp.y + object_window;
  // A best from an earlier tile lifts the bottom, so an object has to lie above it. With tp.y =
  // 101 and a best of 50, the window starts at 50 instead of -2899.
  const double bottom = std::max(bp.y, tp.y - object_window);

  // iterate_cull_node reads its node without a null test, so an empty tree has to be ruled out
  // here.
  if (bottom < top && tile.height_objects.root != nullptr) {
    object_ytest s;
    s.probe_x = static_cast<float>(tp.x);
    s.probe_z = static_cast<float>(tp.z);
    s.probe_y = static_cast<float>(tp.y);
    s.window_top = static_cast<float>(top);
    s.window_bottom = static_cast<float>(bottom);
    iterate_cull_node(tile.height_objects.root, s);
    if (s.hit) {
      const vec3 p = transform(tile.tile_to_region, s.point[0], s.point[1], s.point[2]);
      const vec3 n = rotate(tile.tile_to_region, s.normal[0], s.normal[1], s.normal[2]);
      set3(point, p.x, p.y, p.z);
      set3(normal, n.x, n.y, n.z);
      surface = s.surface;
      // The height is mapped back in the probe's own column, where the next tile will compare
      // against it.
      best.height = transform(tile.tile_to_region, bp.x, double(s.point[1]), bp.z).y;
      best.layer = animated_object_layer;
      best.found = true;
      // An animated hit settles this tile: its hard triangles are not looked at.
      return true;
    }
  }

  double b = bp.y;
  unsigned layer = best.layer;
  const REN_ytest_tri* accepted = nullptr;
  walk(tile.ytest_objects, tp.x, tp.z, [&](const REN_ytest_tri& t) {
    if (!contains(t.v[0], t.v[1], t.v[2], tp.x, tp.z)) return false;
    const unsigned l = layer_of(t.codes);
    if (l < layer) return false;
    const double h = plane_height(t.v[0], t.v[1], t.v[2], tp.x, tp.z);
    // A higher layer wins at any height; within a layer the higher triangle wins, and a tie goes
    // to the later one. After layer 5 at height 10, layer 5 at 12 replaces it, then layer 6 at 3
    // replaces that. A deck must also lie no higher than the raised probe point, so that a deck
    // overhead is not taken as ground.
    if ((h <= tp.y || !deck_of(t.codes)) && (l > layer || h >= b)) {
      b = h;
      layer = l;
      accepted = &t;
    }
    // Returning false keeps the walk going, since a better triangle may sit in a deeper node.
    return false;
  });
  // The outputs still hold the result of an earlier tile, or the caller's defaults.
  if (accepted == nullptr) return false;
  float w[3][3];
  for (int i = 0; i < 3; ++i) {
    const float* v = accepted->v[i];
    const vec3 p = transform(tile.tile_to_region, v[0], v[1], v[2]);
    set3(w[i], p.x, p.y, p.z);
  }
  // The corners are already in the local frame, so the normal needs no rotation. The point handed
  // back is the first corner, not the spot under the probe; full_probe extends the plane from
  // there.
  const vec3 n = unit_normal(w[0], w[1], w[2]);
  point[0] = w[0][0];
  point[1] = w[0][1];
  point[2] = w[0][2];
  set3(normal, n.x, n.y, n.z);
  surface = code_of(accepted->codes);
  best.height = transform(tile.tile_to_region, bp.x, b, bp.z).y;
  best.layer = layer;
  best.found = true;
  return true;
}

// The surface of the highest overlay piece under (x, z), if any.
void probe_overlays(const REN_region& region, double x, double z, std::int32_t& surface)
{
  // The strict comparison below means that layer 0 never matches and that the first of two equal
  // layers stays.
  unsigned best = 0;
  for (const REN_degree* tile : region.degrees) {
    if (tile == nullptr) continue;
    const vec3 tp = transform(tile->region_to_tile_f, x, 0.0, z);
    walk(tile->ytest_hard, tp.x, tp.z, [&](const REN_ytest_tri& t) {
      if (layer_of(t.codes) > best && contains(t.v[0], t.v[1], t.v[2], tp.x, tp.z)) {
        best = layer_of(t.codes);
        surface = code_of(t.codes);
      }
      return false;
    });
  }
}

}  // namespace

float yter_class::ret_ter_y_full(double x, double y, double z, int c)
{
  float point[3], normal[3], velocity[3];
  return ret_ter_y_full(x, y, z, c, point, normal, velocity);
}

float yter_class::ret_ter_y_full(double x, double y, double z, int c, float point[3], float normal[3],
                                 float velocity[3])
{
  yter_count_add(yter_count_total_full);
  // Sea-level ground, an upright normal and no motion are set first, so that each path that finds
  // nothing still returns usable outputs.
  set3(point, x, yter_sphere_height(x, z), z);
  set3(normal, 0.0, 1.0, 0.0);
  set3(velocity, 0.0, 0.0, 0.0);
  if (reject(c)) return point[1] + surfaces_.bumps(yter_none, x, z);
  chek_yter_type(c, 1);
  return full_probe(x, y, z, c, point, normal, velocity);
}

// Sources are tried in a fixed order and the first that answers decides, even if a later one lies
// higher. Answers other than terrain clear checker_cached, because they do not come from the
// entry's stored triangle.
float yter_class::full_probe(double x, double y, double z, int c, float point[3], float normal[3], float velocity[3])
{
  yter_checker_entry& e = entries_[c];
  // Solves the plane through point for the height at (x, z), then adds the bumps. With point (0,
  // 10, 0), normal (0.6, 0.8, 0) and x = 4, the plane gives 10 + 0.6 * (0 - 4) / 0.8 = 7. It reads
  // point, normal and checker_surface when called, so these must be set before.
  const auto height = [&] {
    // Only the divisor is limited, keeping its sign: 0.002 becomes 0.01, while the caller's normal
    // stays as it was.
    float ny = normal[1];
    if (ny >= 0.0f && ny <= min_normal_y) ny = min_normal_y;
    else if (ny < 0.0f && ny >= -min_normal_y) ny = -min_normal_y;
    const double h = point[1] + (double(normal[0]) * (point[0] - x) + double(normal[2]) * (point[2] - z)) / ny;
    return static_cast<float>(h + surfaces_.bumps(e.checker_surface, x, z));
  };

  for (int slot : yter_vessel_slots) {
    // A miss leaves the outputs untouched, so the sea-level defaults survive for the steps below.
    if (hit_one_obj(yter_vessel_at(slot), x, y, z, point, normal, velocity, &e.checker_surface)) {
      e.checker_cached = 0;
      return height();
    }
  }

  if (ren.override_groundplane != 0) {
    e.checker_surface = yter_surface_table::surface_code_for_plugin_type(plg.surface_texture_type);
    for (int i = 0; i < 3; ++i) {
      point[i] = ren.plugin_ground_center[i];
      normal[i] = ren.plugin_ground_slope_normal[i];
      velocity[i] = ren.plugin_ground_terrain_velocity[i];
    }
    e.checker_cached = 0;
    return height();
  }

  // Shared by all tiles, since a later tile may hold a higher layer or a higher surface.
  hard_best best;
  std::int32_t surface = 0;
  for (const REN_degree* tile : master_region.degrees)
    if (tile != nullptr) probe_tile_hard(*tile, x, y, z, best, point, normal, surface);
  if (best.found) {
    yter_count_add(yter_count_cannot_cache);
    e.checker_surface = surface;
    e.checker_cached = 0;
    return height();
  }

  // On a miss, point and normal are still the sea-level defaults, so the height is the sphere's
  // plus the bumps of yter_none.
  if (!find_in_reg(master_region, x, z, c)) {
    e.checker_surface = yter_none;
    e.checker_cached = 0;
    return height();
  }
  // Nine floats: three corners of x, y and z.
  const float* t = e.checker_tri;
  const vec3 n = unit_normal(t, t + 3, t + 6);
  set3(normal, n.x, n.y, n.z);
  point[0] = t[0];
  point[1] = t[1];
  point[2] = t[2];
  // An overlay changes the surface code but not the plane. It must come before height(), which
  // takes the bumps from that code.
  probe_overlays(master_region, x, z, e.checker_surface);
  return height();
}
