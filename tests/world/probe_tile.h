#pragma once
// A hand-made scenery tile for probe tests: triangles given by their
// vertices and surface words go into one of the tile's three ground grids,
// each at the node of a chosen level that covers its first vertex. The tile
// joins the loaded region for the fixture's life.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"

class probe_tile {
 public:
  // Grids cover [-half, half] in x and z of the tile frame.
  explicit probe_tile(float half = 10000.0f, int levels = 3) : half_(half), levels_(levels)
  {
    for (REN_ytest_buckets* g : {&tile.ytest_terrain, &tile.ytest_hard, &tile.ytest_objects}) {
      g->x_min = g->z_min = -half;
      g->x_max = g->z_max = half;
      g->levels = levels;
      g->root = node();
    }
    master_region.degrees.push_back(&tile);
  }
  ~probe_tile()
  {
    auto& d = master_region.degrees;
    d.erase(std::remove(d.begin(), d.end(), &tile), d.end());
  }
  probe_tile(const probe_tile&) = delete;
  probe_tile& operator=(const probe_tile&) = delete;

  static std::uint32_t word(int surface, unsigned layer = 0, bool deck = false)
  {
    return static_cast<std::uint32_t>(surface) | (deck ? 0x8000u : 0u) | (layer << 16);
  }

  // Adds a triangle (vertices x, y, z) at the given level (0: the root).
  REN_ytest_tri& add(REN_ytest_buckets& grid, std::initializer_list<float> xyz9, std::uint32_t w, int level = 0)
  {
    std::vector<float>& v = verts_.emplace_back(xyz9);
    REN_ytest_tri& t = tris_.emplace_back(REN_ytest_tri{nullptr, {&v[0], &v[3], &v[6]}, w});
    REN_ytest_node* n = grid.root;
    const int cells = 1 << (levels_ - 1);
    const int cx = std::clamp(static_cast<int>((v[0] + half_) / (2 * half_) * cells), 0, cells - 1);
    const int cz = std::clamp(static_cast<int>((v[2] + half_) / (2 * half_) * cells), 0, cells - 1);
    for (int k = levels_ - 1; k > levels_ - 1 - level; --k) {
      REN_ytest_node*& kid = n->child[((cx >> (k - 1)) & 1) + 2 * ((cz >> (k - 1)) & 1)];
      if (kid == nullptr) kid = node();
      n = kid;
    }
    REN_ytest_item** b = &n->items;
    while (*b != nullptr && (*b)->tri[3] != nullptr) b = &(*b)->next;
    if (*b == nullptr) *b = &blocks_.emplace_back(REN_ytest_item{});
    *std::find((*b)->tri, (*b)->tri + 4, nullptr) = &t;
    return t;
  }

  // Two triangles covering the square [-half, half] at height y, sloping
  // by dy_dx along x.
  void ground(REN_ytest_buckets& grid, float y, std::uint32_t w, float dy_dx = 0.0f)
  {
    const float h = half_, lo = y - dy_dx * h, hi = y + dy_dx * h;
    add(grid, {-h, lo, -h, h, hi, -h, -h, lo, h}, w);
    add(grid, {h, hi, -h, h, hi, h, -h, lo, h}, w);
  }

  // Moves the tile frame by (dx, dy, dz) in the local frame.
  void translate(float dx, float dy, float dz)
  {
    tile.tile_to_region[12] = tile.tile_to_region_f[12] = dx;
    tile.tile_to_region[13] = tile.tile_to_region_f[13] = dy;
    tile.tile_to_region[14] = tile.tile_to_region_f[14] = dz;
    tile.region_to_tile_f[12] = -dx;
    tile.region_to_tile_f[13] = -dy;
    tile.region_to_tile_f[14] = -dz;
  }

  REN_degree tile;

 private:
  REN_ytest_node* node() { return &nodes_.emplace_back(REN_ytest_node{}); }

  float half_;
  int levels_;
  std::deque<std::vector<float>> verts_;
  std::deque<REN_ytest_tri> tris_;
  std::deque<REN_ytest_item> blocks_;
  std::deque<REN_ytest_node> nodes_;
};
