// Ground-height buckets: filling them from an indexed mesh, height lookups
// at random points and along a path with a hint, and draping triangles
// onto a 500k-triangle mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "tiles/ren_mesh_buckets.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

namespace {

// A 500 x 500 cell grid of 20 m cells (500k triangles) on gentle hills.
constexpr int cells = 500;
constexpr float cell = 20.0f, size = cells * cell;

// Vertices are stored row by row along x, 501 per row, so at(1, 2) is 2 * 501 + 1 = 1003. The loop
// order in the constructor must match that formula. Each cell gives two triangles sharing a
// diagonal.
struct grid_mesh {
  std::vector<float> verts;
  std::vector<int> indices;
  grid_mesh()
  {
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i) {
        const float x = i * cell, z = j * cell;
        // Heights stay within 80 m of zero, inside the -100 to 100 passed to reset.
        verts.insert(verts.end(), {x, 50.0f * std::sin(x * 0.001f) + 30.0f * std::cos(z * 0.0013f), z});
      }
    auto at = [](int i, int j) { return j * (cells + 1) + i; };
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i)
        indices.insert(indices.end(),
                       {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
  }
};

const grid_mesh& mesh()
{
  static const grid_mesh m;
  return m;
}

// The buckets hold a pointer to the pool, so pool must stay declared first: it is then built
// before b and destroyed after it.
struct filled {
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  filled()
  {
    const grid_mesh& m = mesh();
    b.reset(10, 0, -100, 0, size, 100, size);
    b.add_tris_indexed(m.verts.data(), static_cast<int>(m.verts.size() / 3), m.indices.data(),
                       static_cast<int>(m.indices.size()), 1, 5);
  }
};

const filled& buckets()
{
  // Built once, shared by the lookup and draping benchmarks, and deliberately left undeleted.
  static const filled* f = new filled;
  return *f;
}

void BM_add_tris_indexed(benchmark::State& state)
{
  // Fetched before the loop so that building the mesh is not timed.
  const grid_mesh& m = mesh();
  int pool_bytes = 0;
  for (auto _ : state) {
    // Destroyed at the end of each iteration, so the time covers teardown as well as filling.
    filled f;
    benchmark::DoNotOptimize(f.b.root);
    pool_bytes = f.pool.allocated();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.indices.size() / 3));
  state.counters["pool_MB"] = pool_bytes / 1048576.0;
}
BENCHMARK(BM_add_tris_indexed)->Unit(benchmark::kMillisecond);

void BM_y_for_mesh_random(benchmark::State& state)
{
  const REN_ytest_buckets& b = buckets().b;
  std::mt19937 rng(3);
  // The upper bound keeps points just inside the far edge of the mesh.
  std::uniform_real_distribution<float> u(0.0f, size - 0.01f);
  std::vector<float> pts(8192);
  for (float& p : pts) p = u(rng);
  std::size_t k = 0;
  float y, n[3];
  int code;
  for (auto _ : state) {
    // Reset for each call, so no lookup starts from an earlier triangle.
    const REN_ytest_tri* t = nullptr;
    benchmark::DoNotOptimize(y_for_mesh(pts[k], pts[k + 1], b, y, t, code, n));
    // Points are x, z pairs; the even array size keeps k + 1 in range when k wraps.
    k = (k + 2) % pts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_y_for_mesh_random);

// A vehicle-like path: steps of 0.5 m, the last triangle as the hint.
void BM_y_for_mesh_hint(benchmark::State& state)
{
  const REN_ytest_buckets& b = buckets().b;
  // Declared outside the loop so it carries over between calls.
  const REN_ytest_tri* t = nullptr;
  float x = 10.0f, z = 10.0f, y, n[3];
  int code;
  for (auto _ : state) {
    benchmark::DoNotOptimize(y_for_mesh(x, z, b, y, t, code, n));
    x += 0.5f;
    z += 0.3f;
    // x and z wrap separately, and a wrap leaves the hint far from the new point.
    if (x > size - 10) x = 10.0f;
    if (z > size - 10) z = 10.0f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_y_for_mesh_hint);

// Draped triangles of about 60 m (a few mesh cells each) at random places;
// items are the triangles produced.
void BM_tri_split(benchmark::State& state)
{
  const REN_ytest_buckets& b = buckets().b;
  std::mt19937 rng(5);
  // The margin keeps whole triangles on the mesh: a corner reaches at most 9900 + 60 = 9960 of
  // 10000 m.
  std::uniform_real_distribution<float> u(100.0f, size - 100.0f);
  std::vector<float> corners(4096);
  for (float& c : corners) c = u(rng);
  std::vector<float> out;
  std::size_t k = 0;
  int64_t made = 0;
  for (auto _ : state) {
    const float x = corners[k], z = corners[k + 1];
    const float tri[6] = {x, z, x + 60.0f, z + 5.0f, x + 10.0f, z + 55.0f};
    // Clearing keeps the capacity, so later iterations seldom allocate.
    out.clear();
    b.tri_split(tri, out, nullptr);
    // Nine floats make one triangle, so 81 floats count as 9.
    made += static_cast<int64_t>(out.size() / 9);
    k = (k + 2) % corners.size();
  }
  state.SetItemsProcessed(made);
}
BENCHMARK(BM_tri_split);

}  // namespace
