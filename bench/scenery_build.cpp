// Scenery building: draping 20k triangles over a 100k-triangle terrain
// bucket grid, and inflating one cell of 50k object placements: the
// worker's share (placing, instancing, finishing) and the main thread's
// sink_objects into the layer quadtrees.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "obj/obj_commands.h"
#include "obj/obj_registry.h"
#include "scenery/ren_extrude.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "utl/threadpool.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

namespace {

// 224 x 224 cells of 40 m, two triangles each: 100352 triangles.
constexpr int cells = 224;
constexpr float cell = 40.0f, size = cells * cell;

// b takes the address of pool as it is constructed, so pool must stay declared before it.
struct terrain {
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  terrain()
  {
    std::vector<float> v;
    std::vector<int> idx;
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i) {
        const float x = i * cell, z = j * cell;
        v.insert(v.end(), {x, 40.0f * std::sin(x * 0.001f) + 25.0f * std::cos(z * 0.0013f), z});
      }
    auto at = [](int i, int j) { return j * (cells + 1) + i; };
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i)
        idx.insert(idx.end(), {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    // The heights stay within 65 of zero, inside the -100 to 100 range given here, and the sides
    // match the mesh exactly at 8960 m.
    b.reset(10, 0, -100, 0, size, 100, size);
    b.add_tris_indexed(v.data(), static_cast<int>(v.size() / 3), idx.data(), static_cast<int>(idx.size()), 1, 5);
  }
};

// A patch sink that keeps only the last buffer it handed out.
struct scratch_sink : REN_extrude_patch {
  std::vector<float> v;
  std::vector<int> i;
  long long vertices = 0;
  void extrude_patch(int, int, float*, float*, float*, float*, float*, int, float, float) override {}
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** idx, int* base, int* stride, float, float) override
  {
    // assign clears the whole buffer on each call, so nothing from the previous patch remains. The
    // pointers handed out below are good only until the next call.
    v.assign(static_cast<std::size_t>(vc) * 8, 0.0f);
    i.assign(static_cast<std::size_t>(ic), 0);
    vertices += vc;
    *xyz = v.data();
    if (n) *n = v.data() + 3;
    if (s1) *s1 = v.data() + 6;
    *idx = i.data();
    *base = 0;
    *stride = 8;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

void BM_drape_tris_20k(benchmark::State& state)
{
  // The library may enter this function several times while choosing an iteration count; the
  // static terrain is built only on the first and is kept until the process ends.
  static const terrain* t = new terrain;
  std::mt19937 rng(7);
  // Centres keep 100 m from the edge, while corners reach at most 25 m plus 3 m of jitter, so each
  // triangle lies wholly over the terrain.
  std::uniform_real_distribution<float> u(100.0f, size - 100.0f), d(-30.0f, 30.0f);
  std::vector<float> tris;
  for (int k = 0; k < 20000; ++k) {
    const float cx = u(rng), cz = u(rng);
    for (int c = 0; c < 3; ++c) {
      // Counter-clockwise corners as the mesh is wound.
      const float ang = c * 2.0943951f;
      const float x = cx + 25.0f * std::cos(ang) + d(rng) * 0.1f, z = cz + 25.0f * std::sin(ang);
      // Eight floats a corner: position, an upward normal at offset 3 and texture coordinates at
      // offset 6, matching the 8, 3 and 6 passed to drape_tris.
      tris.insert(tris.end(), {x, 0, z, 0, 1, 0, x / 100.0f, z / 100.0f});
    }
  }
  scratch_sink sink;
  for (auto _ : state) {
    // Triangles go in batches of 200, which is 600 corners, over 100 calls. At 24 floats a
    // triangle, the second batch starts at float 4800.
    for (int k = 0; k < 20000; k += 200)
      drape_tris(tris.data() + k * 24, 600, 8, 3, 6, 8, &t->b, nullptr, &sink, 0, -1, nullptr, 0, 0);
    benchmark::DoNotOptimize(sink.vertices);
  }
  state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_drape_tris_20k)->Unit(benchmark::kMillisecond);

// Placed objects: one kind drawn as instance clusters (one large level),
// one drawn singly (two levels).
struct scenery_objects {
  obj_mod_struct inst, single;
  std::vector<std::unique_ptr<obj_lod_struct>> keep;
  scenery_objects()
  {
    add(inst, {2000});
    add(single, {1000, 4000});
  }
  void add(obj_mod_struct& o, std::vector<float> fars)
  {
    o.sphere[3] = 8.0f;
    // link is the slot that the next level's address goes into: first the object's head, then each
    // level's next. The list thus keeps the order of fars, nearest first.
    obj_lod_struct** link = &o.lods;
    for (float f : fars) {
      auto l = std::make_unique<obj_lod_struct>();
      l->far_sqr = f * f;
      vec_act_struct c;
      c.cmd = obj_cmd_tris;
      c.set_argi(1, 600);
      l->cmds.push_back(c);
      *link = l.get();
      link = &l->next;
      // keep owns the levels and the list holds bare pointers. Moving the unique_ptr leaves the
      // level at its address, so the links stay good as the vector grows.
      keep.push_back(std::move(l));
    }
  }
};

// The REN_extrude from build is given pointers to tile and objs, so the fixture must outlive it.
struct cell_fixture {
  REN_degree tile;
  scenery_objects objs;
  std::vector<float> xz;
  cell_fixture()
  {
    const float e[6] = {0, 28000, 0, 0, 0, 28000};
    std::copy(std::begin(e), std::end(e), tile.extent);
    std::mt19937 rng(11);
    // Positions cover a quarter of the tile's side each way. The fixed seed repeats them for each
    // share, so the runs differ only in the mix of objects.
    std::uniform_real_distribution<float> u(0.0f, 7000.0f);
    for (int k = 0; k < 50000; ++k) xz.insert(xz.end(), {u(rng), u(rng)});
  }
  std::unique_ptr<REN_extrude> build(double single_share)
  {
    auto ex = std::make_unique<REN_extrude>(patch_grid_cells(), patch_grid_cells(), 0, 0, 28000, 28000, nullptr, 1,
                                            xdl_storage_sys, 0, &tile);
    obj_mod_struct* a[1] = {&objs.inst};
    obj_mod_struct* b[1] = {&objs.single};
    // The first placements are the single ones: a share of 0.1 gives 5000 of them and 45000
    // instanced. As positions are random, both kinds spread over the whole area.
    const int singles = static_cast<int>(50000 * single_share);
    for (int k = 0; k < 50000; ++k)
      ex->extrude_obj(xz[2 * k], 0, xz[2 * k + 1], 0, false, 0, k < singles ? b : a, 1, nullptr, nullptr, 2754, k);
    ex->ogl_extrusion(2754);
    return ex;
  }
};

void BM_inflate_cell_worker(benchmark::State& state)
{
  cell_fixture f;
  const double share = state.range(0) / 100.0;
  for (auto _ : state) {
    auto ex = f.build(share);
    benchmark::DoNotOptimize(ex->cluster_records.size());
    state.PauseTiming();
    // Freed while the clock is stopped, so only the building is counted.
    ex.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 50000);
}
BENCHMARK(BM_inflate_cell_worker)->Arg(0)->Arg(10)->Arg(100)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_sink_objects(benchmark::State& state)
{
  cell_fixture f;
  const double share = state.range(0) / 100.0;
  std::size_t filed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto ex = f.build(share);
    std::vector<extrude_result_t> o, p, c;
    state.ResumeTiming();
    ex->sink_objects(&o, &p, &c);
    state.PauseTiming();
    filed = o.size() + c.size();
    // The tile is emptied so that the next iteration files into fresh layers rather than on top of
    // these records.
    f.tile.kill_layers();
    f.tile.height_objects.clear();
    ex.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(filed);
}
BENCHMARK(BM_sink_objects)->Arg(0)->Arg(10)->Arg(100)->Iterations(10)->Unit(benchmark::kMillisecond);

// The same filing as the run loop does it in the simulator: a frame at a
// time under the per-frame budget; counters give the longest frame's share
// and the frames one layer takes.
void BM_sink_objects_per_frame(benchmark::State& state)
{
  cell_fixture f;
  const double share = state.range(0) / 100.0;
  UTL_threadpool idle(0);
  // The global points at a local pool, so it is set back to null before this function returns.
  g_threadpool = &idle;
  double worst = 0.0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto ex = f.build(share);
    std::vector<extrude_result_t> o, p, c;
    state.ResumeTiming();
    frames = 0;
    do {
      // Advanced before each call so that the filing sees a new frame each time round.
      ++xtim.frame_count;
      const auto t0 = std::chrono::steady_clock::now();
      ex->sink_objects(&o, &p, &c);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      // The worst time is kept over all iterations, whereas frames restarts with each and reports
      // the last one.
      if (ms > worst) worst = ms;
      ++frames;
    } while (ex->sink_pending());
    state.PauseTiming();
    f.tile.kill_layers();
    f.tile.height_objects.clear();
    ex.reset();
    state.ResumeTiming();
  }
  g_threadpool = nullptr;
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_sink_objects_per_frame)->Arg(10)->Arg(100)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
