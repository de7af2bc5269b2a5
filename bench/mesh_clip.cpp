// Clipping a welded terrain mesh of 200,000 triangles against 32 bounded
// planes, as the scenery triangle optimiser does with a tile's cut-outs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "ogl/ogl_mesh_clip.h"
#include "utl/lazy_mempool.h"

namespace {

constexpr int vertex_size = 8;
constexpr int plane_count = 32;

struct terrain {
  std::vector<float> data;
  std::vector<int> indices;
};

// side x side squares over a 10 km square, two triangles each.
terrain make_terrain(int side)
{
  terrain t;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> bump(-5.0f, 5.0f);
  const float cell = 10000.0f / side;
  for (int j = 0; j <= side; ++j)
    for (int i = 0; i <= side; ++i) {
      const float v[vertex_size] = {i * cell, bump(rng), j * cell, 0, 1, 0, i / float(side), j / float(side)};
      t.data.insert(t.data.end(), v, v + vertex_size);
    }
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const int b = j * (side + 1) + i, n = b + side + 1;
      t.indices.insert(t.indices.end(), {b, b + 1, n, n, b + 1, n + 1});
    }
  return t;
}

// Planes through random points in random directions, each reaching a
// kilometre around its point.
std::vector<float> make_planes()
{
  std::vector<float> out;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> spot(1000.0f, 9000.0f), turn(0.0f, 6.2831853f);
  for (int k = 0; k < plane_count; ++k) {
    const float cx = spot(rng), cz = spot(rng), angle = turn(rng);
    const float a = std::cos(angle), c = std::sin(angle);
    out.insert(out.end(), {a, 0.0f, c, -(a * cx + c * cz), cx, 0.0f, cz, 1000.0f * 1000.0f});
  }
  return out;
}

void BM_clip(benchmark::State& state)
{
  const terrain t = make_terrain(317);  // 2 * 317^2 = 200,978 triangles
  const std::vector<float> planes = make_planes();
  std::vector<float> data;
  std::size_t triangles_out = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data = t.data;
    std::vector<float*> verts;
    for (std::size_t v = 0; v < data.size(); v += vertex_size) verts.push_back(&data[v]);
    std::vector<int> indices = t.indices;
    state.ResumeTiming();
    UTL_lazy_mempool pool(lazy_mempool_chunk_size);
    clip_mesh(verts, vertex_size, indices, planes.data(), plane_count, pool);
    triangles_out = indices.size() / 3;
    benchmark::DoNotOptimize(verts.data());
  }
  state.counters["triangles_in"] = double(t.indices.size() / 3);
  state.counters["triangles_out"] = double(triangles_out);
}

BENCHMARK(BM_clip)->Unit(benchmark::kMillisecond);

}  // namespace
