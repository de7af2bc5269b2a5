#pragma once
// The ground-height grids of a tile: quadtrees of triangle buckets over a
// box of the tile frame, searched by the terrain probe and the mesh height
// lookup. The buckets copy what they are given into the tile's pool; the
// records only point into it. Slots, blocks and child links are each set
// once with a compare-and-swap after what they point at is complete, so a
// search running beside an insertion sees a slot empty or whole.
#include <cstdint>

class UTL_lazy_mempool;

struct REN_ytest_tri {
  const float* v[3];   // corners P0, P1, P2: x, y, z in the tile frame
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

// The finest level has 2^(depth - 1) cells per side. A triangle hangs on
// the root-to-cell path of every cell its bounding box touches.
struct REN_ytest_buckets {
  REN_ytest_buckets() = default;
  // Memory comes from pool; counter (may be null) counts added triangles.
  REN_ytest_buckets(UTL_lazy_mempool* pool, int* counter) : pool(pool), counter(counter) {}

  // Empties the grid (the pool keeps the old records until it goes) and
  // sets its depth and box; the heights are not used.
  void reset(int depth, float x_lo, float y_lo, float z_lo, float x_hi, float y_hi, float z_hi);
  // Files a triangle with code1 in the low and code2 in the high 16 bits
  // of its word. Ignored without a pool, a box or with a corner not a
  // number. One inserting thread at a time (the pool has no lock).
  void add_tri(const float p0[3], const float p1[3], const float p2[3], std::uint16_t code1,
               std::uint16_t code2);

  REN_ytest_node* root = nullptr;
  float x_min = 0.0f, x_max = 0.0f, z_min = 0.0f, z_max = 0.0f;
  int depth = 0;
  UTL_lazy_mempool* pool = nullptr;
  int* counter = nullptr;
};

// Deepest grid a bucket set may have; a larger depth is refused.
inline constexpr int ytest_max_depth = 24;
