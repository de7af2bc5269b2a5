/*
 * Answers height queries from terrain triangles, trying the checker's cached triangle before it
 * searches the region's tiles. Triangles are cached in the region's frame, so one cache serves
 * both the local and the tile-frame calls; the latter convert the point, probe and convert the
 * answer back. The array of checkers has a fixed size and only the count of valid ones grows.
 */
#include "world/yter.h"

#include <atomic>
#include <cmath>
#include <string>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"
#include "world/yter_counters.h"
#include "world/yter_geometry.h"
#include "world/yter_sphere.h"

using namespace yter_geo;

yter_class yter;

// Room for every plug-in checker is reserved here, so entries never move while other threads use
// them.
yter_class::yter_class() : entries_(std::make_unique<yter_checker_entry[]>(yter_checkers + yter_max_plugin_checkers)) {}

bool yter_class::reject(int c) const
{
  // A negative number turns into a huge unsigned one and fails too, as does a plug-in number not
  // yet allocated.
  if (valid(c)) return false;
  // A bad handle is reported once, not once per frame.
  static std::atomic<bool> told{false};
  // The exchange lets just one thread write the message, and one flag covers all bad numbers.
  if (!told.exchange(true))
    xer_write("The terrain probe was asked with checker " + std::to_string(c) +
              ", which does not exist; it answers the sea-level sphere.\n");
  return true;
}

void yter_class::chek_yter_type(int c, int is_full) const
{
  const bool hi_speed = (c >= 2 && c <= 107) || (c >= 2732 && c <= 2786);
  // Plug-in checkers start at 2787 and count as full, so a hi-speed call with one raises this
  // alert.
  if (hi_speed != (is_full == 0))
    MACIBM_alert(0, "We are doing a full-check on a hi-speed enum or vice-versa!",
                 "A hi-speed probe sees no vessels, objects or overlays: on a carrier deck it records the sea.",
                 "A full probe on the same checker would reuse that triangle and its surface for the wheels.",
                 "So each checker serves one kind of probe only (checker " + std::to_string(c) + ").", t_crash);
}

int yter_class::allocate_new_checker()
{
  std::lock_guard<std::mutex> hold(allocate_lock_);
  const int c = count_.load(std::memory_order_relaxed);
  if (c >= yter_checkers + yter_max_plugin_checkers) {
    xer_write("No terrain probe is left for a plug-in: " + std::to_string(yter_max_plugin_checkers) +
              " are in use.\n");
    return -1;
  }
  entries_[c] = yter_checker_entry{};
  // The entry is reset before the count is released, so a thread that sees the new count also sees
  // the reset entry.
  count_.store(c + 1, std::memory_order_release);
  return c;
}

void yter_class::clear_all_checkers()
{
  const int n = checker_count();
  // A cached triangle is trusted without looking at its tile, so it has to be dropped when the
  // tile goes. The flags are plain integers, so no other thread may be probing meanwhile.
  for (int c = 0; c < n; ++c) entries_[c].checker_cached = 0;
}

int yter_class::find_in_reg(const REN_region& region, double x, double z, int c)
{
  if (reject(c)) return 0;
  yter_checker_entry& e = entries_[c];
  yter_count_add(yter_count_cache_try);
  const float* t = e.checker_tri;
  if (e.checker_cached == 1 && contains(t, t + 3, t + 6, x, z)) {
    yter_count_add(yter_count_cache_hit);
    e.checker_surface = e.checker_cached_surface;
    return 1;
  }
  for (const REN_degree* tile : region.degrees) {
    if (tile == nullptr) continue;
    // The height is not known yet; only x and z of the result are used.
    const vec3 tp = transform(tile->region_to_tile_f, x, 0.0, z);
    const REN_ytest_tri* found = nullptr;
    walk(tile->ytest_terrain, tp.x, tp.z, [&](const REN_ytest_tri& tri) {
      if (!contains(tri.v[0], tri.v[1], tri.v[2], tp.x, tp.z)) return false;
      found = &tri;
      return true;
    });
    if (found == nullptr) continue;
    // The corners are stored in the region's frame, so the next cache test needs no tile.
    for (int i = 0; i < 3; ++i) {
      const float* v = found->v[i];
      const vec3 w = transform(tile->tile_to_region, v[0], v[1], v[2]);
      e.checker_tri[3 * i] = static_cast<float>(w.x);
      e.checker_tri[3 * i + 1] = static_cast<float>(w.y);
      e.checker_tri[3 * i + 2] = static_cast<float>(w.z);
    }
    e.checker_surface = e.checker_cached_surface = code_of(found->codes);
    e.checker_cached = 1;
    return 1;
  }
  // On a miss the entry is left untouched and the caller falls back to the sphere.
  return 0;
}

float yter_class::ret_ter_y_hs(double x, double z, int c)
{
  yter_count_add(yter_count_total_hs);
  if (reject(c)) return static_cast<float>(yter_sphere_height(x, z));
  chek_yter_type(c, 0);
  if (find_in_reg(master_region, x, z, c)) {
    const float* t = entries_[c].checker_tri;
    return static_cast<float>(plane_height(t, t + 3, t + 6, x, z));
  }
  entries_[c].checker_cached = 0;
  return static_cast<float>(yter_sphere_height(x, z));
}

float yter_class::ret_ter_y_hs(double x, double z, int c, float normal[3])
{
  yter_count_add(yter_count_total_hs);
  // Straight up is the answer for each return that finds no triangle.
  normal[0] = 0.0f;
  normal[1] = 1.0f;
  normal[2] = 0.0f;
  if (reject(c)) return static_cast<float>(yter_sphere_height(x, z));
  chek_yter_type(c, 0);
  if (!find_in_reg(master_region, x, z, c)) return static_cast<float>(yter_sphere_height(x, z));
  const float* t = entries_[c].checker_tri;
  const vec3 n = unit_normal(t, t + 3, t + 6);
  normal[0] = static_cast<float>(n.x);
  normal[1] = static_cast<float>(n.y);
  normal[2] = static_cast<float>(n.z);
  return static_cast<float>(plane_height(t, t + 3, t + 6, x, z));
}

float yter_class::degree_ret_ter_y_hs(const REN_degree* tile, double x, double z, int c)
{
  if (tile == nullptr || reject(c)) return 0.0f;
  chek_yter_type(c, 0);
  const vec3 w = transform(tile->tile_to_region, x, 0.0, z);
  const double h = ret_ter_y_hs(w.x, w.z, c);
  return static_cast<float>(transform(tile->region_to_tile_f, w.x, h, w.z).y);
}

float yter_class::degree_ret_ter_y_hs(const REN_degree* tile, double x, double z, int c, float normal[3])
{
  if (tile == nullptr || reject(c)) {
    normal[0] = normal[2] = 0.0f;
    normal[1] = 1.0f;
    return 0.0f;
  }
  chek_yter_type(c, 0);
  const vec3 w = transform(tile->tile_to_region, x, 0.0, z);
  float n[3];
  const double h = ret_ter_y_hs(w.x, w.z, c, n);
  // A normal is a direction, so it is rotated without the frame's offset.
  const vec3 tn = rotate(tile->region_to_tile_f, n[0], n[1], n[2]);
  normal[0] = static_cast<float>(tn.x);
  normal[1] = static_cast<float>(tn.y);
  normal[2] = static_cast<float>(tn.z);
  return static_cast<float>(transform(tile->region_to_tile_f, w.x, h, w.z).y);
}

float yter_class::ret_ele_with_lonlat_hs(double lon, double lat, int c)
{
  if (reject(c)) return 0.0f;
  chek_yter_type(c, 0);
  const double r = yter_sphere_radius();
  // Only the sine and cosine of the longitude difference are used, so 190 and -170 degrees give
  // the same point.
  const double phi = lat * geoid_deg_to_rad, dl = lon * geoid_deg_to_rad - geoid.lon_rad;
  const float x = static_cast<float>(r * std::cos(phi) * std::sin(dl));
  const float z = static_cast<float>(r * (geoid.sin_lat * std::cos(phi) * std::cos(dl) - geoid.cos_lat * std::sin(phi)));
  const double h = ret_ter_y_hs(x, z, c);
  // The sphere's centre is r below the local origin, so elevation is the distance from there less
  // r. At x = z = 0 a height of 150 gives 150. The squares are taken in double because float would
  // lose the metres.
  return static_cast<float>(std::sqrt(double(x) * x + (h + r) * (h + r) + double(z) * z) - r);
}
