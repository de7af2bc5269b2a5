#pragma once
// The box test and the traversal that the draping calls share: the nodes
// of a bucket tree whose cells overlap a shape's box, in tree order.
#include <algorithm>

#include "tiles/ren_ytest.h"

// A box of the bucket grid normalised to [0, 1] on both axes.
struct drape_box {
  float x_lo, z_lo, x_hi, z_hi;
};

// The normalised box of xz_pairs corners; an empty grid axis puts every
// value at its middle.
inline drape_box drape_shape_box(const REN_ytest_buckets& b, const float* xz_pairs, int corners)
{
  float x_lo = xz_pairs[0], x_hi = x_lo, z_lo = xz_pairs[1], z_hi = z_lo;
  for (int c = 1; c < corners; ++c) {
    x_lo = std::min(x_lo, xz_pairs[2 * c]);
    x_hi = std::max(x_hi, xz_pairs[2 * c]);
    z_lo = std::min(z_lo, xz_pairs[2 * c + 1]);
    z_hi = std::max(z_hi, xz_pairs[2 * c + 1]);
  }
  auto nx = [&](float v) { return b.x_max == b.x_min ? 0.5f : (1.0f / (b.x_max - b.x_min)) * (v - b.x_min); };
  auto nz = [&](float v) { return b.z_max == b.z_min ? 0.5f : (1.0f / (b.z_max - b.z_min)) * (v - b.z_min); };
  return {nx(x_lo), nz(z_lo), nx(x_hi), nz(z_hi)};
}

inline bool drape_enters(const REN_ytest_buckets& b, const drape_box& s)
{
  return s.x_lo < 1.0f && s.x_hi > 0.0f && s.z_lo < 1.0f && s.z_hi > 0.0f && ytest_load(b.root) != nullptr;
}

// Calls f(tri) for every slot of node and of its descendants whose cells
// overlap shape (strictly), children in index order; a true result from f
// ends the whole walk and is returned.
template <class F>
bool drape_walk(const REN_ytest_node* node, const drape_box& cell, const drape_box& shape, F&& f)
{
  for (const REN_ytest_item* it = ytest_load(node->items); it != nullptr; it = it->next)
    for (REN_ytest_tri* const& slot : it->tri)
      if (const REN_ytest_tri* t = ytest_load(slot); t != nullptr && f(t)) return true;
  const float mx = (cell.x_lo + cell.x_hi) * 0.5f, mz = (cell.z_lo + cell.z_hi) * 0.5f;
  const drape_box kids[4] = {{cell.x_lo, cell.z_lo, mx, mz},
                             {mx, cell.z_lo, cell.x_hi, mz},
                             {cell.x_lo, mz, mx, cell.z_hi},
                             {mx, mz, cell.x_hi, cell.z_hi}};
  for (int k = 0; k < 4; ++k) {
    const REN_ytest_node* kid = ytest_load(node->child[k]);
    const drape_box& c = kids[k];
    if (kid != nullptr && c.x_lo < shape.x_hi && shape.x_lo < c.x_hi && c.z_lo < shape.z_hi &&
        shape.z_lo < c.z_hi && drape_walk(kid, c, shape, f))
      return true;
  }
  return false;
}

// Side of p against u->w, in doubles: above 0 is the inner side of an
// edge of a triangle wound like the mesh.
inline double drape_side(double ux, double uz, double wx, double wz, double px, double pz)
{
  return (wx - ux) * (pz - wz) - (wz - uz) * (px - wx);
}
