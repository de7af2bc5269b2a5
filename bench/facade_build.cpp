// Facade building: 10k buildings of a version 800 facade with three levels
// of detail, and of a version 1000 facade whose segments have meshes for
// three levels of detail, each raised over a rectangle of varied size on
// flat ground into a sink that keeps nothing. Reported per building.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "scenery/facade_beach_defs.h"
#include "scenery/facade_build.h"
#include "scenery/facade_floors.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/fixed_tables.h"

namespace {

// Times REN_build_facade on the same 10,000 footprints for two kinds of facade definition. Each
// benchmark fills in a REN_facade by hand and passes it to run, which supplies the footprints and
// a sink and turns the totals into figures per building. The sink stands where a renderer would
// receive geometry: it lends out scratch memory, counts vertices and places no objects.
constexpr int buildings = 10000;

// One sink serves a whole run. Its buffers are reused, so pointers it hands out hold good just
// until the next indexed patch, and vertices keeps adding up over all iterations.
struct null_sink : REN_extrude_patch, REN_extrude_object {
  std::vector<float> buf;
  std::vector<int> idx;
  long vertices = 0;
  void extrude_patch(int, int count, float*, float*, float*, float*, float*, int, float, float) override
  {
    vertices += count;
  }
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** indices, int* base, int* stride, float, float) override
  {
    // Eight floats per vertex: position at 0, normal at 3, texture pair at 6, matching the stride
    // reported below. The normal of vertex 2 is thus at float 2 * 8 + 3 = 19.
    buf.resize(static_cast<std::size_t>(vc) * 8);
    idx.resize(static_cast<std::size_t>(ic));
    *xyz = buf.data();
    *n = buf.data() + 3;
    // The texture output is optional, so it is filled in only when asked for.
    if (s1 != nullptr) *s1 = buf.data() + 6;
    *indices = idx.data();
    *base = 0;
    *stride = 8;
    vertices += vc;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  obj_mod_struct* extrude_obj(float, float, float, float, bool, float, obj_mod_struct* const*, int, float*, float*, int,
                              int) override
  {
    // Null tells the caller that no object was made.
    return nullptr;
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

FacadeWall_t wall()
{
  FacadeWall_t w;
  w.max_width = 1000;
  w.scale_x = 12;
  w.scale_y = 28;
  w.s_pieces = {{0, 0.25f}, {0.25f, 0.75f}, {0.75f, 1.0f}};
  // The counts split the piece lists in order and add up to their lengths: 1 + 1 + 1 = 3 across,
  // and 1 + 2 + 1 = 4 upwards.
  w.left_count = w.center_count = w.right_count = 1;
  w.t_pieces = {{0, 0.125f}, {0.125f, 0.25f}, {0.25f, 0.375f}, {0.875f, 1.0f}};
  w.bottom_count = 1, w.middle_count = 2, w.top_count = 1;
  return w;
}

std::vector<std::vector<float>> footprints()
{
  std::vector<std::vector<float>> f;
  for (int i = 0; i < buildings; ++i) {
    const float x = static_cast<float>(i % 100) * 60, z = static_cast<float>(i / 100) * 60;
    // Widths run from 10 to 34 and depths from 8 to 20, below the spacing of 60, so buildings
    // never overlap. Number 123 has x = 1380, z = 60, w = 26 and d = 17.
    const float w = 10 + static_cast<float>(i % 7) * 4, d = 8 + static_cast<float>(i % 5) * 3;
    // Four corners as x, z pairs, starting at the one with low x and high z.
    f.push_back({x, z + d, x + w, z + d, x + w, z, x, z});
  }
  return f;
}

void run(benchmark::State& state, const REN_facade& f, int code)
{
  MACIBM_fill_randrat();
  const auto fps = footprints();
  null_sink sink;
  for (auto _ : state) {
    for (const auto& p : fps) {
      // The reference point is the footprint's first corner at height 0.
      const float ref[3] = {p[0], 0, p[1]};
      REN_build_facade(f, p, ref, nullptr, false, code, nullptr, &sink, &sink, 0, 1, 1, nullptr);
    }
    benchmark::DoNotOptimize(sink.vertices);
  }
  // The flags turn the count into seconds per building: an iteration of 50 ms gives 5
  // microseconds.
  state.counters["per_building"] =
      benchmark::Counter(buildings, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The sink's total spans all iterations, so it is divided by their number as well as by the
  // buildings.
  state.counters["vertices_per_building"] =
      static_cast<double>(sink.vertices) / static_cast<double>(buildings) / static_cast<double>(state.iterations());
}

void BM_PanelFacadesThreeLods(benchmark::State& state)
{
  REN_facade f;
  for (float far : {1000.0f, 3000.0f, 6000.0f}) {
    FacadeLOD_t l;
    // Near distances come to about 333, 1000 and 2000. The levels share one wall definition, so
    // they differ in distance alone.
    l.near = far / 3;
    l.far = far;
    l.walls = {wall()};
    l.has_roof = true;
    l.roof_len_s2 = l.roof_len_t2 = 100;
    l.roof_s2 = l.roof_t2 = 1;
    f.lods.push_back(l);
  }
  run(state, f, 6);
}
BENCHMARK(BM_PanelFacadesThreeLods)->Unit(benchmark::kMillisecond);

void BM_TemplateFacadesThreeLods(benchmark::State& state)
{
  REN_facade f;
  f.is_v1000 = true;
  REN_facade_template_t t;
  t.height = 4;
  t.width = 6;
  for (int lod : {0, 1000, 3000}) {
    // A face of two triangles and an awning of two.
    t.meshes.push_back({0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1,
                        0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1,
                        0, 0.7f, 1, 0, 1, 0, 0, 0, 0, 0.7f, 0, 0, 1, 0, 1, 0, 1, 0.6f, 0, 0, 1, 0, 1, 1,
                        0, 0.7f, 1, 0, 1, 0, 0, 0, 1, 0.6f, 0, 0, 1, 0, 1, 1, 1, 0.6f, 1, 0, 1, 0, 0, 1});
    // Ranges are 0 to 2000, 1000 to 3000 and 3000 to 5000, and their starts match lod_starts
    // below. The same mesh of twelve vertices is used at each level.
    t.mesh_lods.push_back({lod, lod + 2000.0f});
  }
  f.floors.emplace_back();
  REN_facade_floor_t& fl = f.floors.back();
  // The template is copied here, so its meshes have to be complete by now.
  fl.segments = {t};
  fl.curved_segments = {t};
  fl.lod_starts = {0, 1000, 3000};
  fl.roof_heights = {4};
  REN_facade_wall_t w;
  w.max_width = 1000;
  UTL_spelling_t one, two;
  // Tiles index the segments, of which there is just number 0. Widths repeat the template's 6, and
  // total is their sum: 6 for one tile, 12 for two.
  one.tiles = {0}, one.widths = {6}, one.total = 6;
  two.tiles = {0, 0}, two.widths = {6, 6}, two.total = 12;
  w.spellings = {one, two};
  fl.walls = {w};
  run(state, f, 0);
}
BENCHMARK(BM_TemplateFacadesThreeLods)->Unit(benchmark::kMillisecond);

}  // namespace
