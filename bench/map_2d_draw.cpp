// One drawing of the map window's 2-D map with 2,000 airports, navaids and
// fixes in view and one dense road tile (a 100 x 100 grid of crossings,
// about 20,000 chains): the world stage's projection and road lines, the
// symbol queue, and the sprite stage's icons, labels and navaid tags.
// Arguments: the chart (0 none, runways drawn; 3 sectional, roads) and ten
// times the map scale (labels and navaid tags show above 2).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/ogl_font.h"
#include "scenery/road_network.h"
#include "shell/interface_textures.h"
#include "support/bench_window.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "views/pmap.h"

namespace {

constexpr int airports = 500, navaids = 750, fixes = 750;
constexpr int crossings = 100;
constexpr float half_x = 28000.0f, half_z = 20000.0f;  // inside the view at map_scale 2.5

void latlon(float x, float z, float& lat, float& lon)
{
  double dlon = 0, dlat = 0, ele = 0;
  geoid.xyz_to_lle(x, 0, z, dlon, dlat, ele);
  lat = static_cast<float>(dlat);
  lon = static_cast<float>(dlon);
}

void fill_tables()
{
  geoid.planet = 0;
  geoid.radius = 6378145.0;
  geoid.set_center(-122.31f, 47.45f);
  geoid.x_min = -37600.0f;
  geoid.x_max = 37600.0f;
  geoid.z_min = -55560.0f;
  geoid.z_max = 55560.0f;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> dx(-half_x, half_x), dz(-half_z, half_z);
  vec_apt.clear();
  vec_nav.clear();
  vec_fix.clear();
  apt_lcl_to_wrl.clear();
  nav_lcl_to_wrl.clear();
  fix_lcl_to_wrl.clear();
  float lat = 0, lon = 0;
  for (int i = 0; i < airports; ++i) {
    latlon(dx(rng), dz(rng), lat, lon);
    vec_apt_struct a;
    std::snprintf(a.icao, sizeof a.icao, "A%03d", i);
    a.name = "Field " + std::to_string(i);
    a.apt_type = apt_type_land;
    vec_rwy_struct r;
    r.init_from_ctr(lat, lon, (i * 37) % 360, 1800.0);
    r.width_mtr = 45.0f;
    a.runways.push_back(r);
    apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_apt.size()));
    vec_apt.push_back(a);
  }
  for (int i = 0; i < navaids; ++i) {
    latlon(dx(rng), dz(rng), lat, lon);
    vec_nav_struct n;
    n.type = i % 3 == 0 ? nav_type_ndb : nav_type_vor;
    n.lat = lat;
    n.lon = lon;
    n.freq = n.type == nav_type_ndb ? 300 + i % 400 : 10800 + i % 1000;
    std::snprintf(n.id, sizeof n.id, "N%03d", i % 1000);
    n.name = "STATION " + std::to_string(i);
    nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_nav.size()));
    vec_nav.push_back(n);
  }
  for (int i = 0; i < fixes; ++i) {
    latlon(dx(rng), dz(rng), lat, lon);
    vec_fix_struct f;
    f.lat = lat;
    f.lon = lon;
    std::snprintf(f.id, sizeof f.id, "F%04d", i);
    fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_fix.size()));
    vec_fix.push_back(f);
  }
}

// A grid of two-point chains over the view, in the region's frame.
std::unique_ptr<REN_degree> dense_road_tile()
{
  auto tile = std::make_unique<REN_degree>();
  RoadDef_t def;
  RoadDef_t::RoadType& t = def.road_types[10];
  t.color[0] = 0.9f;
  t.color[1] = 0.5f;
  t.color[2] = 0.2f;
  tile->road_defs.push_back(std::move(def));
  auto grid = std::make_unique<road_grid>();
  const float step_x = 2 * half_x / crossings, step_z = 2 * half_z / crossings;
  for (int i = 0; i < crossings; ++i)
    for (int j = 0; j < crossings; ++j)
      for (int dir = 0; dir < 2; ++dir) {
        auto c = std::make_unique<road_chain>();
        c->type = 10;
        const float x = -half_x + i * step_x, z = -half_z + j * step_z;
        c->pts = {x, 0, z, x + (dir ? 0 : step_x), 0, z + (dir ? step_z : 0)};
        const int cell = (i * 16 / crossings) * 16 + j * 16 / crossings;
        grid->add_chain(cell, std::move(c));
      }
  tile->road_grids.push_back(std::move(grid));
  return tile;
}

void BM_map_2d_draw(benchmark::State& state)
{
  // One window for every run: a new one would hold none of the textures
  // the earlier runs loaded.
  static const bool window = open_bench_window();
  if (!window) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  TT_reset_font(tt_both);
  MACIBM_load_interface_textures();
  fill_tables();
  auto tile = dense_road_tile();
  master_region.degrees.push_back(tile.get());
  flt.assign(1, flt_class{});
  flt[0].update_type = 1;
  wins.cur_win = 15;
  pmap = pmap_class{};
  pmap.set_box(20, 20, 1000, 720);
  pmap.map_scale = static_cast<float>(state.range(1)) / 10.0f;  // labels above 2
  pmap.map_has_fix = 1;
  pmap.mapW_tab = static_cast<int>(state.range(0));
  glViewport(0, 0, 1024, 768);
  for (auto _ : state) {
    float x = 0, z = 0;
    pmap.plot_2d_map(&x, &z);
    glFinish();
  }
  state.counters["symbols"] = static_cast<double>(pmap.plot_items.size());
  // Overdraw: the fragments one frame writes per pixel of the map box (the
  // software renderer's work grows with it).
  // The charts draw no ground of their own without scenery: the frames
  // measured and saved start from a cleared window.
  glClear(GL_COLOR_BUFFER_BIT);
  if (glExt.occlude_avail) {
    GLuint q = 0;
    glExt.glGenQueriesARB(1, &q);
    glExt.glBeginQueryARB(GL_SAMPLES_PASSED_ARB, q);
    float x = 0, z = 0;
    pmap.plot_2d_map(&x, &z);
    glExt.glEndQueryARB(GL_SAMPLES_PASSED_ARB);
    GLuint samples = 0;
    glExt.glGetQueryObjectuivARB(q, GL_QUERY_RESULT_ARB, &samples);
    glExt.glDeleteQueriesARB(1, &q);
    state.counters["fills_per_px"] = static_cast<double>(samples) / (pmap.map_box_w * pmap.map_box_h);
  }
  // ZV_BENCH_FRAMES names a folder for the last frame's pixels (raw RGBA,
  // 1024 x 768, bottom row first), to compare a change's pictures.
  if (const char* dir = std::getenv("ZV_BENCH_FRAMES")) {
    std::vector<unsigned char> px(1024 * 768 * 4);
    glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    const std::string path = std::string(dir) + "/map_" + std::to_string(state.range(0)) + "_" +
                             std::to_string(state.range(1)) + ".rgba";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(px.data(), 1, px.size(), f);
      std::fclose(f);
    }
  }
  master_region.degrees.clear();
  flt.clear();
  wins.cur_win = 0;
}
BENCHMARK(BM_map_2d_draw)->Args({0, 25})->Args({3, 25})->Args({0, 19})->Unit(benchmark::kMillisecond);

}  // namespace
