// Road networks: laying a dense generated network (200k chains on a
// 316 x 316 grid of crossings) onto a 100k-triangle terrain with
// ProcessChainsDraped (time and the process's peak memory), extruding all
// its cells with ExtrudeArea as the build jobs' workers do, and stepping
// 20k cars over nine tiles' networks for one simulated frame.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "obj/obj_registry.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/road_network.h"
#include "shell/fixed_tables.h"
#include "tiles/ren_degree.h"
#include "utl/lazy_mempool.h"

namespace {

// Times three stages of the road code over synthetic data. The draping case times
// ProcessChainsDraped on a network rebuilt for each iteration, while the extrusion case drapes
// once untimed and then times ExtrudeArea into a sink that only counts. Both take their terrain
// and chains from the same helpers; the traffic case lays its own smaller networks and drives the
// cars through a schedule ordered by time. Cars point at chains, so they are deleted before their
// network is cleared.
constexpr int crossings = 316;  // 2 x 316 x 315 = 199080 chains
constexpr float spacing = 28.0f, size = crossings * spacing;
constexpr int terrain_cells = 224;

// The default network's kinds in small: a virtual road of a draped, a
// banked and a bridge type.
RoadDef_t dense_def()
{
  RoadDef_t d;
  d.shaders.resize(2);
  d.shader_offsets = {3, 0};
  d.shader_variants = {1, 1};
  for (int t : {10, 11, 12}) {
    RoadDef_t::RoadType& r = d.road_types[t];
    r.width = 9;
    r.half_left = r.half_right = 4.5f;
    r.length = 24;
    RoadDef_t::SegPart p;
    // Type 10 is draped and uses shader 0; types 11 and 12 share shader 1 and, not being draped,
    // get upward normals at both edges.
    p.shader = t == 10 ? 0 : 1;
    p.far_lod = 12000;
    p.x_left = -4.5f;
    p.x_right = 4.5f;
    p.s_right = 0.5f;
    p.draped = t == 10 ? 1 : 0;
    if (!p.draped) p.n_up_left = p.n_up_right = 1;
    r.segments.push_back(p);
    r.cars.push_back({2.25f, 16, 0, 0.45f, 0, 1});
    r.cars.push_back({-2.25f, 16, 1, 0.45f, 0, 1});
  }
  // fill_network lays its chains with this key, 100, so draping works from the virtual type; the
  // traffic case names real type 10 directly.
  RoadDef_t::RoadDrape& v = d.virtual_types[100];
  v.real_types = {10, 11, 12};
  v.thresholds = {0, 2, 6};
  v.half_left = v.half_right = 4.5f;
  v.param_a = 0.08f;
  d.car_types.resize(1);
  return d;
}

void fill_terrain(REN_degree& tile)
{
  std::vector<float> v;
  std::vector<int> idx;
  // 316 crossings at 28 m make 8848 m, so a terrain cell is 39.5 m wide.
  const float cell = size / terrain_cells;
  // Both loops include the far edge: 224 cells need 225 vertices a side, which is also the row
  // length used by the index lambda below.
  for (int j = 0; j <= terrain_cells; ++j)
    for (int i = 0; i <= terrain_cells; ++i) {
      const float x = i * cell, z = j * cell;
      v.insert(v.end(), {x, 40.0f * std::sin(x * 0.001f) + 25.0f * std::cos(z * 0.0013f), z});
    }
  auto at = [](int i, int j) { return j * (terrain_cells + 1) + i; };
  for (int j = 0; j < terrain_cells; ++j)
    for (int i = 0; i < terrain_cells; ++i)
      idx.insert(idx.end(), {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
  // The box reaches 10 m past the mesh on all four sides, and its height range of -100 to 100
  // holds the terrain, whose two waves add up to at most 65 either way.
  tile.ytest_terrain.reset(10, -10, -100, -10, size + 10, 100, size + 10);
  tile.ytest_terrain.add_tris_indexed(v.data(), static_cast<int>(v.size() / 3), idx.data(),
                                      static_cast<int>(idx.size()), 1, 5);
}

// The grid of crossings, each chain with one shape point in its middle.
void fill_network(road_grid& g)
{
  // Ids start at 1 and run along each row, so node(0, 1) is 317. Chains meeting at a crossing pass
  // the same id for it.
  auto node = [](int i, int j) { return 1 + j * crossings + i; };
  auto pt = [](int i, int j, float out[3]) {
    out[0] = i * spacing, out[1] = 0, out[2] = j * spacing;
  };
  for (int j = 0; j < crossings; ++j)
    for (int i = 0; i < crossings; ++i) {
      float a[3], b[3], m[3];
      pt(i, j, a);
      // The last column has no neighbour to the right, nor the last row one beyond it, so each
      // direction gets 316 x 315 = 99540 chains.
      if (i + 1 < crossings) {
        pt(i + 1, j, b);
        road_chain* c = g.AddSimpleSegment(100, node(i, j), node(i + 1, j), a, b, false);
        // The middle point sits 1 m off the straight line, so the chain has a real bend there.
        m[0] = 0.5f * (a[0] + b[0]), m[1] = 0, m[2] = a[2] + 1.0f;
        g.AddShapePoint(c, 1, m);
      }
      if (j + 1 < crossings) {
        pt(i, j + 1, b);
        road_chain* c = g.AddSimpleSegment(100, node(i, j), node(i, j + 1), a, b, false);
        m[0] = a[0] + 1.0f, m[1] = 0, m[2] = 0.5f * (a[2] + b[2]);
        g.AddShapePoint(c, 1, m);
      }
    }
  // Runs after the last chain and shape point are added; both callers drape the network only after
  // this.
  g.ProcessChains(0, size, 0, size);
}

long peak_rss_kb()
{
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Linux reports this in kilobytes. It is the highest value the process has reached, so it never
  // falls when memory is freed.
  return u.ru_maxrss;
}

void BM_ProcessChainsDraped(benchmark::State& state)
{
  MACIBM_fill_randrat();
  const RoadDef_t def = dense_def();
  auto tile = std::make_unique<REN_degree>();
  fill_terrain(*tile);
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<road_grid>();
    fill_network(*g);
    // Growth counts only what draping adds above the earlier peak. If it fits within memory used
    // before, such as while building the network, the counter reads zero.
    const long before = peak_rss_kb();
    state.ResumeTiming();
    g->ProcessChainsDraped(def, &tile->ytest_terrain, nullptr);
    state.PauseTiming();
    state.counters["peak_rss_MB"] = static_cast<double>(peak_rss_kb()) / 1024.0;
    state.counters["peak_growth_MB"] = static_cast<double>(peak_rss_kb() - before) / 1024.0;
    g->clear();
    g.reset();
    state.ResumeTiming();
  }
  state.counters["chains"] = 2.0 * crossings * (crossings - 1);
}
BENCHMARK(BM_ProcessChainsDraped)->Unit(benchmark::kSecond)->Iterations(1);

// Counts what the builders hand over and keeps nothing.
struct null_sink : REN_extrude_patch {
  std::vector<float> scratch;
  std::vector<int> scratch_idx;
  long long vertices = 0;
  void extrude_patch(int, int count, float*, float*, float*, float*, float*, int, float, float) override
  {
    vertices += count;
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** st, float**,
                             int** idx, int* base, int* stride, float, float) override
  {
    vertices += vc;
    // Eight floats a vertex: position at 0, normal at 3, texture coordinates at 6. The buffers are
    // reused, so pointers from one call hold only until the next, which may reallocate them.
    scratch.resize(static_cast<std::size_t>(8 * vc));
    scratch_idx.resize(static_cast<std::size_t>(ic));
    *stride = 8;
    *base = 0;
    *xyz = scratch.data();
    // The caller may pass null for outputs it does not want, so these two are checked first.
    if (n) *n = scratch.data() + 3;
    if (st) *st = scratch.data() + 6;
    *idx = scratch_idx.data();
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

void BM_ExtrudeAreaAllCells(benchmark::State& state)
{
  MACIBM_fill_randrat();
  const RoadDef_t def = dense_def();
  auto tile = std::make_unique<REN_degree>();
  fill_terrain(*tile);
  road_grid g;
  fill_network(g);
  g.ProcessChainsDraped(def, &tile->ytest_terrain, nullptr);
  null_sink sink;
  for (auto _ : state) {
    for (int layer = 0; layer < static_cast<int>(def.shaders.size()); ++layer)
      for (int x = 0; x < road_cells_per_side; ++x)
        for (int z = 0; z < road_cells_per_side; ++z) g.ExtrudeArea(layer, def, x, z, &sink, nullptr, tile.get(), 0);
  }
  // The sink adds up over all iterations, so the total is divided back to one pass over the cells
  // and layers.
  state.counters["vertices"] = static_cast<double>(sink.vertices) / static_cast<double>(state.iterations());
  g.clear();
}
BENCHMARK(BM_ExtrudeAreaAllCells)->Unit(benchmark::kMillisecond)->Iterations(1);

// Nine networks of 40 x 40 crossings, 20k cars between them, stepped for
// one 1/60 s frame after they have spread out.
void BM_Traffic20kCars9Tiles(benchmark::State& state)
{
  MACIBM_fill_randrat();
  const RoadDef_t def = dense_def();
  obj_mod_struct car;
  car.sphere[3] = 2.5f;
  // The tree's traits point at this object's own pool, so a tile_cars must stay at one address and
  // is held by unique_ptr. With tree declared after pool, it is destroyed first.
  struct tile_cars {
    road_grid g;
    std::vector<road_chain*> chains;
    std::multimap<float, REN_car_instance*> schedule;
    UTL_lazy_mempool pool{lazy_mempool_chunk_size};
    REN_quadtree<scene_drive_traits> tree;
  };
  // The division truncates, so one is added: 2223 cars a tile, 20007 in all.
  constexpr int side = 40, cars_per_tile = 20000 / 9 + 1;
  std::vector<std::unique_ptr<tile_cars>> tiles;
  for (int t = 0; t < 9; ++t) {
    auto tc = std::make_unique<tile_cars>();
    tc->tree.traits.pool = &tc->pool;
    tc->tree.bounds = key_box{-100, -100, side * 200.0f + 100, side * 200.0f + 100};
    auto node = [](int i, int j) { return 1 + j * side + i; };
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) {
        const float a[3] = {i * 200.0f, 0, j * 200.0f};
        if (i + 1 < side) {
          const float b[3] = {(i + 1) * 200.0f, 0, j * 200.0f};
          tc->chains.push_back(tc->g.AddSimpleSegment(10, node(i, j), node(i + 1, j), a, b, false));
        }
        if (j + 1 < side) {
          const float b[3] = {i * 200.0f, 0, (j + 1) * 200.0f};
          tc->chains.push_back(tc->g.AddSimpleSegment(10, node(i, j), node(i, j + 1), a, b, false));
        }
      }
    tc->g.ProcessChains(0, side * 200.0f, 0, side * 200.0f);
    for (int k = 0; k < cars_per_tile; ++k) {
      auto* c = new REN_car_instance(&car);
      // A tile has 2 x 40 x 39 = 3120 chains, more than its 2223 cars, so each car starts on a
      // chain of its own.
      c->chain = tc->chains[static_cast<std::size_t>(k) % tc->chains.size()];
      // This points into def, which therefore has to outlive the cars.
      c->type = &def.road_types.at(10);
      c->spec_index = k % 2;
      c->backwards = k % 2;
      c->counter = k;
      if (REN_car_do_navigation(4000, 4000, 0, static_cast<float>(k % 97) / 97.0f, 0, c, tc->schedule, tc->tree, def,
                                0) != 0)
        REN_car_delete(c);
    }
    tiles.push_back(std::move(tc));
  }
  float now = 0;
  auto step_all = [&] {
    now += 1.0f / 60.0f;
    // Nothing here erases a schedule entry: the navigation call has to refile the car at a later
    // time or drop it, or this loop would not end. On a nonzero result the car is deleted, so its
    // entry must be gone by then.
    for (auto& tc : tiles)
      while (!tc->schedule.empty() && tc->schedule.begin()->first <= now) {
        REN_car_instance* c = tc->schedule.begin()->second;
        if (REN_car_do_navigation(4000, 4000, now, 0, 0, c, tc->schedule, tc->tree, def, 1) != 0) REN_car_delete(c);
      }
  };
  for (int f = 0; f < 600; ++f) step_all();  // ten seconds to spread out
  for (auto _ : state) step_all();
  std::size_t left = 0;
  for (auto& tc : tiles) left += tc->schedule.size();
  state.counters["cars"] = static_cast<double>(left);
  for (auto& tc : tiles) {
    // Leaving the tree comes before deletion so that the tree keeps no pointer to a freed car. The
    // schedule is not changed while it is walked.
    for (auto& [t, c] : tc->schedule) {
      REN_car_remove_from_tree(c, tc->tree);
      REN_car_delete(c);
    }
    tc->g.clear();
  }
}
BENCHMARK(BM_Traffic20kCars9Tiles)->Unit(benchmark::kMicrosecond);

}  // namespace
