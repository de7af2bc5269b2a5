// Rebuilding the atmospheric optical-depth table at its default size
// (256 x 128 rays of 50 samples): the processor's part of a rebuild, which
// happens on a change of the scale heights, never per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "shaders/ogl_optical_depth.h"
#include "shaders/ogl_optical_depth_table.h"

namespace {

void BM_optical_depth_rebuild(benchmark::State& state)
{
  constexpr int nx = 256, ny = 128;
  std::vector<float> texels(static_cast<size_t>(nx) * ny * 4);
  for (auto _ : state) {
    OGL_fill_optical_depth(texels.data(), nx, ny, od_planet_radius, od_atmosphere_radius, planet_r_depth.value,
                           planet_k_depth.value, od_table_rules{});
    benchmark::DoNotOptimize(texels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_optical_depth_rebuild)->Unit(benchmark::kMillisecond);

}  // namespace
