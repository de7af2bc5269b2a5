#pragma once
// Geometry of the terrain probe: triangles seen from above, their planes,
// the walk of a ground-height grid and tile-frame transforms.
#include <cmath>
#include <cstdint>

#include "tiles/ren_ytest.h"
#include "world/yter_surfaces.h"

namespace yter_geo {

struct vec3 {
  double x, y, z;
};

// Whether (x, z) lies in the triangle seen from above, edges included. Only
// triangles wound so that the edge terms are negative inside match; a
// triangle of no area seen from above matches nothing, so no plane without
// a vertical part is ever used for a height.
inline bool contains(const float* p0, const float* p1, const float* p2, double x, double z)
{
  const double area = (double(p2[2]) - p0[2]) * (double(p1[0]) - p0[0]) - (double(p2[0]) - p0[0]) * (double(p1[2]) - p0[2]);
  if (area == 0.0) return false;
  const float* e[3][2] = {{p0, p1}, {p1, p2}, {p2, p0}};
  for (const auto& ab : e) {
    const float* a = ab[0];
    const float* b = ab[1];
    if ((x - a[0]) * (double(b[2]) - a[2]) - (z - a[2]) * (double(b[0]) - a[0]) > 0.0) return false;
  }
  return true;
}

// (p2 - p0) x (p1 - p0): points up for every triangle that can contain a point.
inline vec3 up_cross(const float* p0, const float* p1, const float* p2)
{
  const double ax = double(p2[0]) - p0[0], ay = double(p2[1]) - p0[1], az = double(p2[2]) - p0[2];
  const double bx = double(p1[0]) - p0[0], by = double(p1[1]) - p0[1], bz = double(p1[2]) - p0[2];
  return {ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
}

// The unit normal, or (0, 1, 0) when the triangle has no area.
inline vec3 unit_normal(const float* p0, const float* p1, const float* p2)
{
  const vec3 n = up_cross(p0, p1, p2);
  const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (len == 0.0) return {0.0, 1.0, 0.0};
  return {n.x / len, n.y / len, n.z / len};
}

// Height of the triangle's plane at (x, z); p0's height when the plane has
// no vertical part.
inline double plane_height(const float* p0, const float* p1, const float* p2, double x, double z)
{
  const vec3 n = up_cross(p0, p1, p2);
  if (n.y == 0.0) return p0[1];
  return p0[1] + (n.x * (p0[0] - x) + n.z * (p0[2] - z)) / n.y;
}

// Column-major M * (x, y, z, 1) and the rotation part alone.
template <class M>
inline vec3 transform(const M* m, double x, double y, double z)
{
  return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
          m[2] * x + m[6] * y + m[10] * z + m[14]};
}
template <class M>
inline vec3 rotate(const M* m, double x, double y, double z)
{
  return {m[0] * x + m[4] * y + m[8] * z, m[1] * x + m[5] * y + m[9] * z, m[2] * x + m[6] * y + m[10] * z};
}

// Deepest grid level walked; a grid claiming more is damaged.
inline constexpr int max_grid_levels = 24;

// Calls f(tri) for every triangle on the path from the root to the deepest
// node covering (tx, tz) of the tile frame, block by block in chain order,
// until f returns true.
template <class F>
inline void walk(const REN_ytest_buckets& g, double tx, double tz, F&& f)
{
  const REN_ytest_node* node = ytest_load(g.root);
  if (node == nullptr || g.levels < 1 || g.levels > max_grid_levels) return;
  const double w = double(g.x_max) - g.x_min, d = double(g.z_max) - g.z_min;
  if (!(w > 0.0) || !(d > 0.0)) return;
  const int n = 1 << (g.levels - 1);
  const double fx = std::floor((tx - g.x_min) / w * n), fz = std::floor((tz - g.z_min) / d * n);
  if (!(fx >= 0.0 && fx < n && fz >= 0.0 && fz < n)) return;
  int cx = static_cast<int>(fx), cz = static_cast<int>(fz);
  for (int k = g.levels - 1;; --k) {
    for (const REN_ytest_item* b = ytest_load(node->items); b != nullptr; b = b->next)
      for (REN_ytest_tri* const& slot : b->tri) {
        const REN_ytest_tri* t = ytest_load(slot);
        if (t == nullptr) continue;
        if (f(*t)) return;
      }
    if (k == 0) return;
    const REN_ytest_node* kid = ytest_load(node->child[((cx >> (k - 1)) & 1) + 2 * ((cz >> (k - 1)) & 1)]);
    if (kid == nullptr) return;
    cx &= (1 << (k - 1)) - 1;
    cz &= (1 << (k - 1)) - 1;
    node = kid;
  }
}

inline int code_of(std::uint32_t word) { return static_cast<int>(word & yter_surface_code_mask); }
inline unsigned layer_of(std::uint32_t word) { return word >> yter_surface_layer_shift; }
inline bool deck_of(std::uint32_t word) { return (word & yter_surface_deck_bit) != 0; }

}  // namespace yter_geo
