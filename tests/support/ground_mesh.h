#pragma once
// A tile whose terrain is a regular grid of triangle pairs over a square
// of the local frame, following the sea-level sphere raised by an
// elevation, all of one surface. Each pair sits at the finest node of the
// tile's terrain grid, as a real mesh's small triangles do. Header-only so
// that the probe benchmarks use the same ground as the tests.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tiles/ren_degree.h"
#include "world/yter.h"
#include "world/yter_sphere.h"

struct ground_mesh {
  REN_degree tile;
  double half;
  int levels;
  std::vector<float> verts;  // (n + 1)^2 grid points
  std::vector<REN_ytest_tri> tris;
  std::vector<REN_ytest_item> blocks;
  std::vector<REN_ytest_node> nodes;

  ground_mesh(double half_width, int grid_levels) : half(half_width), levels(grid_levels)
  {
    const int n = 1 << (levels - 1);
    verts.resize(static_cast<std::size_t>((n + 1) * (n + 1)) * 3);
    tris.resize(static_cast<std::size_t>(n) * n * 2);
    blocks.resize(static_cast<std::size_t>(n) * n);
    // Every level of the quadtree, root first; a level's nodes row by row.
    std::vector<std::size_t> first(static_cast<std::size_t>(levels));
    std::size_t total = 0;
    for (int k = 0; k < levels; ++k) {
      first[static_cast<std::size_t>(k)] = total;
      total += std::size_t{1} << (2 * k);
    }
    nodes.assign(total, REN_ytest_node{});
    for (int k = 0; k + 1 < levels; ++k) {
      const int side = 1 << k;
      for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x)
          for (int q = 0; q < 4; ++q) {
            const int cx = 2 * x + (q & 1), cz = 2 * z + (q >> 1);
            nodes[first[static_cast<std::size_t>(k)] + static_cast<std::size_t>(z * side + x)].child[q] =
                &nodes[first[static_cast<std::size_t>(k + 1)] + static_cast<std::size_t>(cz * 2 * side + cx)];
          }
    }
    const std::size_t finest = first[static_cast<std::size_t>(levels - 1)];
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        const std::size_t cell = static_cast<std::size_t>(z * n + x);
        REN_ytest_tri& t1 = tris[2 * cell];
        REN_ytest_tri& t2 = tris[2 * cell + 1];
        t1.v[0] = vert(x, z), t1.v[1] = vert(x + 1, z), t1.v[2] = vert(x, z + 1);
        t2.v[0] = vert(x + 1, z), t2.v[1] = vert(x + 1, z + 1), t2.v[2] = vert(x, z + 1);
        blocks[cell] = REN_ytest_item{nullptr, {&t1, &t2, nullptr, nullptr}};
        nodes[finest + cell].items = &blocks[cell];
      }
    tile.ytest_terrain.root = &nodes[0];
    tile.ytest_terrain.x_min = tile.ytest_terrain.z_min = static_cast<float>(-half);
    tile.ytest_terrain.x_max = tile.ytest_terrain.z_max = static_cast<float>(half);
    tile.ytest_terrain.levels = levels;
  }

  float* vert(int x, int z)
  {
    const int n = 1 << (levels - 1);
    return &verts[static_cast<std::size_t>((z * (n + 1) + x) * 3)];
  }

  // Lays the grid on the sphere raised by the elevation; the probe forgets
  // its cached triangles.
  void shape(float elevation, int surface)
  {
    const int n = 1 << (levels - 1);
    const double r = yter_sphere_radius(), re = r + elevation;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x) {
        float* v = vert(x, z);
        const double px = -half + 2.0 * half * x / n, pz = -half + 2.0 * half * z / n;
        v[0] = static_cast<float>(px);
        v[1] = static_cast<float>(std::sqrt(std::max(re * re - px * px - pz * pz, 0.0)) - r);
        v[2] = static_cast<float>(pz);
      }
    for (REN_ytest_tri& t : tris) t.codes = static_cast<std::uint32_t>(surface);
    yter.clear_all_checkers();
  }
};
