#pragma once
// The ground-height grids of a tile: quadtrees of triangle buckets over a
// box of the tile frame, searched by the terrain probe. The tile owns the
// nodes, blocks, triangles and vertices; these records only point at them.
#include <cstdint>

struct REN_ytest_tri {
  const float* v[3];   // vertices x, y, z in the tile frame
  std::uint32_t word;  // surface code bits 0-14, deck flag bit 15, layer bits 16-31
};

// Up to four triangles; a null pointer ends the block early.
struct REN_ytest_block {
  REN_ytest_block* next;
  REN_ytest_tri* tris[4];
};

struct REN_ytest_node {
  REN_ytest_node* kids[4];  // index: x bit + 2 * z bit
  REN_ytest_block* blocks;
};

// A triangle sits at the smallest node that covers it; the finest level
// has 2^(levels - 1) cells per side.
struct REN_ytest_buckets {
  REN_ytest_node* root = nullptr;
  float x_min = 0.0f, x_max = 0.0f, z_min = 0.0f, z_max = 0.0f;
  int levels = 0;
};
