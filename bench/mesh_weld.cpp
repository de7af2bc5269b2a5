// Welding a large draped-triangle soup into an indexed mesh, at two sizes
// so that the growth with the vertex count can be read off.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ogl/ogl_mesh_utils.h"

namespace {

constexpr int stride = 8;  // position, normal, s, t

// Triangles of a jittered grid listed corner by corner, so every inner
// grid point appears about six times, as a triangle list does.
std::vector<float> triangle_soup(int vertex_count)
{
  std::vector<float> out;
  out.reserve(std::size_t(vertex_count) * stride);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> jitter(-0.25f, 0.25f);
  const int side = 1024;
  std::vector<float> heights(std::size_t(side + 1) * (side + 1));
  for (float& h : heights) h = jitter(rng);
  auto put = [&](int i, int j) {
    const float y = heights[std::size_t(j) * (side + 1) + i];
    const float v[stride] = {float(i), y, float(j), 0, 1, 0, i / float(side), j / float(side)};
    out.insert(out.end(), v, v + stride);
  };
  for (int cell = 0; int(out.size()) / stride < vertex_count; ++cell) {
    const int i = cell % side, j = (cell / side) % side;
    const int corners[6][2] = {{i, j}, {i + 1, j}, {i, j + 1}, {i, j + 1}, {i + 1, j}, {i + 1, j + 1}};
    for (const auto& c : corners)
      if (int(out.size()) / stride < vertex_count) put(c[0], c[1]);
  }
  return out;
}

void BM_weld(benchmark::State& state)
{
  const int count = int(state.range(0));
  std::vector<float> soup = triangle_soup(count);
  std::vector<float*> verts;
  std::vector<int> indices;
  for (auto _ : state) {
    OGL_index(soup.data(), count, stride, stride, verts, indices);
    benchmark::DoNotOptimize(verts.data());
    benchmark::DoNotOptimize(indices.data());
  }
  state.counters["welded"] = double(verts.size());
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_weld)->Arg(62500)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
