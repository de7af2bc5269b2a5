// Conversions between latitude, longitude, elevation and the local frame,
// over a spread of points around a frame at 47 N.
#include <benchmark/benchmark.h>

#include <vector>

#include "utl/geoid.h"

namespace {

// Centred on the points both benchmarks use, which run from 9 to 12 degrees east and 46 to 48
// north.
UTL_geoid bench_frame()
{
  UTL_geoid g;
  g.radius = 6378145.0;
  g.nm_per_deg = 60.0f;
  g.width = 3;
  g.height = 2;
  g.set_center(10.5f, 47.0f);
  return g;
}

// Must stay a power of two: the loops wrap their index with a mask, 1023 + 1 giving 1024 & 1023 =
// 0.
constexpr int point_count = 1024;

void BM_lle_to_xyz(benchmark::State& state)
{
  const UTL_geoid g = bench_frame();
  std::vector<double> lon(point_count), lat(point_count);
  for (int i = 0; i < point_count; ++i) {
    lon[i] = 9.0 + 3.0 * i / point_count;
    // As 7 and 1024 share no factor, each latitude step is used exactly once, but out of step with
    // longitude: i = 147 gives 1029 % 1024 = 5, so 46 + 10/1024.
    lat[i] = 46.0 + 2.0 * ((i * 7) % point_count) / point_count;
  }
  int i = 0;
  for (auto _ : state) {
    float x, y, z;
    g.lle_to_xyz(lon[i], lat[i], 300.0, x, y, z);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    benchmark::DoNotOptimize(z);
    i = (i + 1) & (point_count - 1);
  }
}
BENCHMARK(BM_lle_to_xyz);

void BM_xyz_to_lle(benchmark::State& state)
{
  const UTL_geoid g = bench_frame();
  // The local points are worked out before timing starts, so the loop measures only the way back.
  std::vector<float> x(point_count), y(point_count), z(point_count);
  for (int i = 0; i < point_count; ++i)
    g.lle_to_xyz(9.0 + 3.0 * i / point_count, 46.0 + 2.0 * ((i * 7) % point_count) / point_count,
                 300.0, x[i], y[i], z[i]);
  int i = 0;
  for (auto _ : state) {
    double lon, lat, ele;
    g.xyz_to_lle(x[i], y[i], z[i], lon, lat, ele);
    benchmark::DoNotOptimize(lon);
    benchmark::DoNotOptimize(lat);
    benchmark::DoNotOptimize(ele);
    i = (i + 1) & (point_count - 1);
  }
}
BENCHMARK(BM_xyz_to_lle);

}  // namespace
