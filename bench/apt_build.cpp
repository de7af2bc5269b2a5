// Airport scenery on a worker: the rendered-airport record of the default
// airport and of a large generated one (100 curved pavement polygons with
// lines and lights, 2,000 lights in strings, 300 signs), and draping the
// large one's pavement, runway tiles and shoulders over a terrain grid in
// every layer it asks for, and placing its lights.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_layout.h"
#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/scenery_packages.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_extrude.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_layers.h"
#include "scenery/apt_lights.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_inflatable.h"
#include "shell/shared_constants.h"
#include "support/bench_window.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "world/world_textures.h"
#include "world/yter_sphere.h"

namespace {

constexpr double lat0 = 47.0, lon0 = -122.0;

// Rows of one generated airport: four runways, 100 aprons of 12 curved
// nodes with edge lines and lights, 20 lit centre lines, 300 signs.
std::string large_airport()
{
  std::string s = "I\n1000 Generated\n1 300 1 0 XBIG Generated large\n";
  char b[512];
  // Four parallel north-south runways 0.01 degrees of longitude apart, each 0.04 degrees of
  // latitude or about 4.4 km long. r % 2 + 1 alternates the surface code between 1 and 2.
  for (int r = 0; r < 4; ++r) {
    const double lon = lon0 - 0.02 + 0.01 * r;
    std::snprintf(b, sizeof b,
                  "100 45 %d 1 0.25 1 3 1 %02dL %.6f %.6f 0 0 3 8 1 1 %02dR %.6f %.6f 0 0 3 8 1 1\n",
                  r % 2 + 1, 16, lat0 + 0.02, lon, 34, lat0 - 0.02, lon);
    s += b;
  }
  for (int p = 0; p < 100; ++p) {
    // p / 10 is the row and p % 10 the column of a 10 by 10 grid: apron 37 sits in row 3, column
    // 7, with its centre at 46.9928, -121.9698.
    const double cy = lat0 - 0.018 + 0.0036 * (p / 10), cx = lon0 + 0.005 + 0.0036 * (p % 10);
    std::snprintf(b, sizeof b, "110 %d 0.25 %d Apron %d\n", p % 2 + 1, p * 7 % 360, p);
    s += b;
    for (int k = 0; k < 12; ++k) {
      // Twelve nodes 30 degrees apart. The factor 1.4 below widens the longitude radius to nearly
      // make up for the shorter degree at latitude 47; the ring of nodes is then 0.00336 degrees
      // wide, within the grid step of 0.0036.
      const double a = k * M_PI / 6, r = 0.0012;
      const double y = cy + r * std::sin(a), x = cx + r * 1.4 * std::cos(a);
      // The control point lies along the tangent, anticlockwise: node 0, due east of the centre,
      // gets one 0.0003 degrees north of it.
      const double hy = y + 0.0003 * std::cos(a), hx = x - 0.0004 * std::sin(a);
      // Row code 114 closes the ring at the last node; the others are 112.
      std::snprintf(b, sizeof b, "%d %.7f %.7f %.7f %.7f 3 102\n", k == 11 ? 114 : 112, y, x, hy, hx);
      s += b;
    }
  }
  // Centre lines 800 m long with lights every 8 m: 20 x 100 lights.
  for (int l = 0; l < 20; ++l) {
    const double x = lon0 - 0.025 + 0.0005 * l;
    s += "120 Centre line\n";
    for (int k = 0; k < 4; ++k) {
      std::snprintf(b, sizeof b, "111 %.7f %.7f 1 101\n", lat0 - 0.0036 + 0.0024 * k, x);
      s += b;
    }
    std::snprintf(b, sizeof b, "115 %.7f %.7f\n", lat0 + 0.0036, x);
    s += b;
  }
  // g % 10 and g % 7 repeat together after 70 signs, so the 300 signs carry 70 different texts.
  for (int g = 0; g < 300; ++g) {
    std::snprintf(b, sizeof b, "20 %.7f %.7f %d 0 2 {@Y}A%d{@L}B%d\n", lat0 - 0.015 + 0.0001 * g, lon0 - 0.015,
                  g % 360, g % 10, g % 7);
    s += b;
  }
  return s + "99\n";
}

// Holds what the benchmarks share: textures, light and pavement definitions, the two airports and
// the terrain grid. If no window opens, the constructor returns at once and leaves big and ksea at
// -1, which the benchmarks test before they use the rest.
struct fixture {
  std::filesystem::path dir;
  int big = -1, ksea = -1;
  UTL_geoid frame;
  REN_degree tile;
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  std::vector<float> grid;

  fixture()
  {
    if (!open_bench_window()) return;
    tman.TEX_init();
    for (const world_texture_load& t : world_textures())
      if (t.slot >= 5 && t.slot <= 250) tman.load_texture(t.fail, t.slot, t.flags, tex_load_now, bmp_path + t.path);
    DSF_ScanSceneryFolder();
    REN_airport_load_lights();
    REN_airport_load_curved_defs();
    xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
    dir = std::filesystem::temp_directory_path() / ("zv_bench_apt_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "apt.dat") << large_airport();
    std::set<std::int32_t> keys;
    vec_apt.clear();
    IO_apt((dir / "apt.dat").string(), keys);
    IO_apt(app_path + "Resources/default scenery/default apt dat/Earth nav data/apt.dat", keys);
    // The indices are positions in vec_apt, so they are looked up after both files are read. A
    // missing airport keeps -1.
    for (std::size_t i = 0; i < vec_apt.size(); ++i) {
      if (std::string(vec_apt[i].icao) == "XBIG") big = static_cast<int>(i);
      if (std::string(vec_apt[i].icao) == "KSEA") ksea = static_cast<int>(i);
    }
    frame.radius = yter_sphere_radius();
    frame.width = frame.height = 1;
    frame.set_center(static_cast<float>(lon0), static_cast<float>(lat0));
    // The tile gets its own copy of the frame, so this follows set_center.
    tile.frame = frame;
    // 6 km square of 64 x 64 cells, two triangles each, at sea level.
    const int n = 64;
    // A cell is 6000 / 64 = 93.75 m wide.
    const float half = 3000.0f, step = 2 * half / n;
    tile.ytest_terrain = REN_ytest_buckets(&pool, nullptr);
    tile.ytest_terrain.reset(7, -half, -100, -half, half, 100, half);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const float x0 = -half + i * step, z0 = -half + j * step, x1 = x0 + step, z1 = z0 + step;
        // The two triangles share the diagonal from (x1, z0) to (x0, z1) and together cover the
        // cell, which makes 8,192 triangles in the grid.
        const float a[9] = {x0, 0, z0, x1, 0, z0, x0, 0, z1}, c[9] = {x1, 0, z0, x1, 0, z1, x0, 0, z1};
        tile.ytest_terrain.add_tri(a, 4, 5);
        tile.ytest_terrain.add_tri(c, 4, 5);
      }
  }
  ~fixture()
  {
    // dir is still empty if no window opened, and then there is no folder to remove.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
};

fixture& setup()
{
  // Built on the first call and destroyed at program exit, so the costly set-up runs once and
  // stays outside the timed loops.
  static fixture f;
  return f;
}

// Takes the place of a real mesh: the extruder gets scratch memory to write into, and the vertex
// count is what is kept.
struct counting_sink : REN_extrude_patch {
  std::vector<float> buf;
  std::vector<int> idx;
  long vertices = 0;
  void extrude_patch(int, int, float*, float*, float*, float*, float*, int, float, float) override {}
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float** c, float** s1, float** s2,
                             int** indices, int* base, int* stride, float, float) override
  {
    // Floats per vertex: 3 for the position plus those of the outputs the caller asked for with a
    // non-null pointer. With n, s1 and s2 that is 3 + 3 + 2 + 2 = 10, with s1 at offset 6 and s2
    // at 8.
    const int s = 3 + (n ? 3 : 0) + (c ? 4 : 0) + (s1 ? 2 : 0) + (s2 ? 2 : 0);
    // The same memory serves the next patch, so the pointers handed out hold until the next call,
    // which may move the buffer.
    buf.resize(static_cast<std::size_t>(vc * s));
    idx.resize(static_cast<std::size_t>(ic));
    vertices += vc;
    *stride = s;
    *base = 0;
    *xyz = buf.data();
    if (n) *n = buf.data() + 3;
    if (c) *c = buf.data() + 6;
    if (s1) *s1 = buf.data() + 6;
    if (s2) *s2 = buf.data() + 8;
    if (indices) *indices = idx.data();
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

void BM_build_record(benchmark::State& state, bool large)
{
  fixture& f = setup();
  const int apt = large ? f.big : f.ksea;
  if (apt < 0) {
    state.SkipWithError("no display or no airport");
    return;
  }
  vec_apt_more layout;
  REN_airport_t rec;
  // layout and rec are declared outside the loop so that the counters below can read the last
  // build.
  for (auto _ : state) {
    REN_build_airport(apt, layout, rec, flatten_follow, &f.frame);
    benchmark::DoNotOptimize(rec.runways.data());
  }
  state.counters["pavements"] = static_cast<double>(rec.curved_pavements.size());
  state.counters["lights_chains"] = static_cast<double>(rec.lights.size());
  state.counters["signs"] = static_cast<double>(layout.signs.size());
}

void BM_drape_all_layers(benchmark::State& state)
{
  fixture& f = setup();
  if (f.big < 0) {
    state.SkipWithError("no display or no airport");
    return;
  }
  vec_apt_more layout;
  REN_airport_t rec;
  // The record and its layers are built before the loop, so the time covers the draping alone.
  REN_build_airport(f.big, layout, rec, flatten_follow, &f.frame);
  std::vector<REN_layer*> layers;
  std::vector<int> flags;
  REN_build_airport_layers(&f.tile, rec, layers, flags);
  long vertices = 0;
  for (auto _ : state) {
    // A new sink for each iteration makes the counter show the vertices of one pass, not a sum
    // that grows with the iterations.
    counting_sink sink;
    for (REN_layer* l = f.tile.layers; l != nullptr; l = l->next)
      REN_extrude_parts(layout, rec, l, &sink, &f.tile.ytest_terrain, flatten_follow, &f.tile, &f.frame,
                        inflate_probe_slot(0));
    vertices = sink.vertices;
  }
  state.counters["layers"] = static_cast<double>(layers.size());
  state.counters["vertices"] = static_cast<double>(vertices);
}

// Counts the lights placed through extrude_obj and answers with the first model offered, as if it
// had been placed. Placement by longitude and latitude is not counted and returns null.
struct counting_objects : REN_extrude_object {
  long placed = 0;
  obj_mod_struct* extrude_obj(float, float, float, float, bool, float, obj_mod_struct* const* m, int, float*, float*,
                              int, int) override
  {
    ++placed;
    return m[0];
  }
  obj_mod_struct* extrude_obj_lonlat(double, double, float, float, obj_mod_struct* const*, int, float*, float*, int,
                                     int) override
  {
    return nullptr;
  }
};

void BM_lights(benchmark::State& state)
{
  fixture& f = setup();
  if (f.big < 0) {
    state.SkipWithError("no display or no airport");
    return;
  }
  vec_apt_more layout;
  REN_airport_t rec;
  REN_build_airport(f.big, layout, rec, flatten_follow, &f.frame);
  long placed = 0;
  for (auto _ : state) {
    counting_objects sink;
    REN_extrude_airport_lights(layout, rec, &sink, &f.tile.ytest_terrain, nullptr, nullptr, flatten_follow, &f.tile,
                               &f.frame, inflate_probe_slot(0));
    placed = sink.placed;
  }
  state.counters["lights"] = static_cast<double>(placed);
}

// The last argument is bound to large, so one function gives two benchmarks: false picks KSEA,
// true the generated airport.
BENCHMARK_CAPTURE(BM_build_record, ksea, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_build_record, large, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_drape_all_layers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lights)->Unit(benchmark::kMillisecond);

}  // namespace
