/*
 * Finds the ground triangle under a point and takes height and normal from its plane. y_for_mesh
 * tries the caller's hint first; on a miss, search walks the bucket quadtree from the root towards
 * one finest cell, testing the triangles held at each node on the way. The first hit ends the
 * walk.
 */
#include "tiles/ren_mesh_buckets.h"

#include <atomic>
#include <cmath>

#include "tiles/drape_geometry.h"

namespace {

constexpr int surface_code_mask = 0x7fff;

bool contains(const REN_ytest_tri& t, float x, float z)
{
  for (int e = 0; e < 3; ++e) {
    const float* a = t.v[e];
    const float* b = t.v[(e + 1) % 3];
    const float dx = b[0] - a[0], dz = b[2] - a[2];
    // A zero-length edge would give side 0 for every point and so accept them all.
    if (dx == 0.0f && dz == 0.0f) return false;
    const float side = (x - a[0]) * dz - (z - a[2]) * dx;
    // A NaN compares false with 0 and would pass as inside without its own test.
    if (side > 0.0f || std::isnan(side)) return false;
  }
  return true;
}

void plane_at(const REN_ytest_tri& t, float x, float z, float& y, float normal[3])
{
  tri_unit_normal(t.v[0], t.v[1], t.v[2], normal);
  y = y_from_tri_vec(t.v[0], t.v[1], t.v[2], x, z);
}

const REN_ytest_tri* search(float x, float z, const REN_ytest_buckets& g)
{
  const REN_ytest_node* node = ytest_load(g.root);
  if (node == nullptr || g.levels < 1 || g.levels > ytest_max_depth) return nullptr;
  const int n = 1 << (g.levels - 1);
  const float fc = std::floor((x - g.x_min) / (g.x_max - g.x_min) * static_cast<float>(n));
  const float fr = std::floor(static_cast<float>(n) * (z - g.z_min) / (g.z_max - g.z_min));
  // Written as a negated test so that a NaN, as from a zero-width box, is refused before the
  // integer casts. A point on the maximum edge gives n and is refused too.
  if (!(fc >= 0.0f && fc < static_cast<float>(n) && fr >= 0.0f && fr < static_cast<float>(n))) return nullptr;
  int col = static_cast<int>(fc), row = static_cast<int>(fr);
  for (int l = g.levels - 1;; --l) {
    for (const REN_ytest_item* b = ytest_load(node->items); b != nullptr; b = b->next)
      for (REN_ytest_tri* const& slot : b->tri) {
        const REN_ytest_tri* t = ytest_load(slot);
        if (t == nullptr) continue;
        if (contains(*t, x, z)) return t;
      }
    if (l == 0) return nullptr;
    // The top remaining bit of col and row picks the quarter. With 3 levels, col 2 and row 1 lead
    // to child 1, then child 2.
    node = ytest_load(node->child[(col >> (l - 1)) + 2 * (row >> (l - 1))]);
    if (node == nullptr) return nullptr;
    col &= (1 << (l - 1)) - 1;
    row &= (1 << (l - 1)) - 1;
  }
}

}  // namespace

int y_for_mesh(float x, float z, const REN_ytest_buckets& buckets, float& y, const REN_ytest_tri*& tri, int& code,
               float normal[3])
{
  if (tri != nullptr && contains(*tri, x, z)) {
    plane_at(*tri, x, z, y, normal);
    return 1;
  }
  const REN_ytest_tri* found = search(x, z, buckets);
  if (found == nullptr) return 0;
  code = static_cast<int>(found->codes & surface_code_mask);
  tri = found;
  plane_at(*found, x, z, y, normal);
  return 1;
}
