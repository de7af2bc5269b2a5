// The terrain probe: a hi-speed call answered from the checker's cached
// triangle, one that has to search the tile, a full probe, and hi-speed
// hits from eight threads on their own checkers.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/ground_mesh.h"
#include "tiles/ren_region.h"
#include "world/yter.h"

namespace {

// A 100 km tile of 512 x 512 cells: a grid walk nine levels deep.
constexpr double half_width = 50000.0;
constexpr int grid_levels = 10;

ground_mesh& ground()
{
  static ground_mesh* g = [] {
    auto* m = new ground_mesh(half_width, grid_levels);
    m->shape(120.0f, yter_asphalt);
    master_region.degrees.push_back(&m->tile);
    return m;
  }();
  return *g;
}

void BM_hs_cache_hit(benchmark::State& state)
{
  ground();
  const int c = yter_checker_general;
  double x = 10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(yter.ret_ter_y_hs(x, 20.0, c));
    x = x < 30.0 ? x + 0.01 : 10.0;  // within one triangle
  }
}
BENCHMARK(BM_hs_cache_hit);

void BM_hs_miss_with_tile_search(benchmark::State& state)
{
  ground();
  const int c = yter_checker_general;
  bool east = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(yter.ret_ter_y_hs(east ? 20000.0 : -20000.0, 1000.0, c));
    east = !east;  // alternates between far triangles: every call searches
  }
}
BENCHMARK(BM_hs_miss_with_tile_search);

void BM_full_probe(benchmark::State& state)
{
  ground();
  const int c = yter_checker_acf;
  float p[3], n[3], v[3];
  double x = 10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(yter.ret_ter_y_full(x, 125.0, 20.0, c, p, n, v));
    x = x < 30.0 ? x + 0.01 : 10.0;
  }
}
BENCHMARK(BM_full_probe);

void BM_hs_cache_hit_threads(benchmark::State& state)
{
  ground();
  const int c = yter_checker_worker + state.thread_index();
  double x = 10.0 + state.thread_index() * 100.0;
  const double x0 = x;
  for (auto _ : state) {
    benchmark::DoNotOptimize(yter.ret_ter_y_hs(x, 20.0, c));
    x = x < x0 + 20.0 ? x + 0.01 : x0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_hs_cache_hit_threads)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
