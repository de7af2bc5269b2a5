// One panel pass of the install trainer with its 430-class unit on the
// moving map at 50 nm over 5,000 navaids and fixes around the aircraft,
// against the same pass on the unit's navigation page: the difference is
// the map's draw.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/ogl_back_tex.h"
#include "panel/g430.h"
#include "panel/panel_build.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "placement/veh_load_weights.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/bench_window.h"
#include "systems/navi_geo.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr int items = 5000;
constexpr double lat0 = 47.45, lon0 = -122.31;

bool set_up()
{
  if (!open_bench_window()) return false;
  veh.assign(1, veh_class{});
  veh[0].veh_clear(0);
  veh[0].acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
  if (veh[0].IO_veh(0) != 1) return false;
  add_reserved_panel_records(veh[0]);
  veh[0].init_panel();
  OGL_make_back_tex();
  flt.assign(1, flt_class{});
  flt[0].flt_clear(0);
  flt[0].avionics_on = 1;
  for (float& v : flt[0].bus_volts) v = 28.0f;
  geoid.planet = 0;
  geoid.radius = 6378145.0;
  geoid.set_center(static_cast<float>(lon0), static_cast<float>(lat0));
  geoid.nm_per_deg = 60.0f;
  geoid.mtr_per_deg = 60.0f * 1852.0f;
  geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
  flt[0].lat_deg = static_cast<float>(lat0);
  flt[0].lon_deg = static_cast<float>(lon0);
  navi_local_xyz(lat0, lon0, 500.0, &flt[0].local_x, &flt[0].local_y, &flt[0].local_z);
  // Half navaids, half fixes, spread over two degrees around the aircraft
  // so most fall on the map and some outside it.
  vec_nav.assign(items / 2, vec_nav_struct{});
  vec_fix.assign(items / 2, vec_fix_struct{});
  nav_lcl_to_wrl.clear();
  fix_lcl_to_wrl.clear();
  for (int i = 0; i < items / 2; ++i) {
    const float a = static_cast<float>((i * 7919) % 1000) / 1000.0f - 0.5f;
    const float b = static_cast<float>((i * 104729) % 1000) / 1000.0f - 0.5f;
    vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
    n.type = i % 2 == 0 ? nav_type_vor : nav_type_ndb;
    n.lat = static_cast<float>(lat0) + 2.0f * a;
    n.lon = static_cast<float>(lon0) + 2.0f * b;
    std::snprintf(n.id, sizeof n.id, "N%03d", (i % 1000 + 1000) % 1000);
    vec_fix_struct& x = vec_fix[static_cast<std::size_t>(i)];
    x.lat = static_cast<float>(lat0) + 2.0f * b;
    x.lon = static_cast<float>(lon0) + 2.0f * a;
    std::snprintf(x.id, sizeof x.id, "F%05d", i % 10000);
    nav_lcl_to_wrl.push_back(i);
    fix_lcl_to_wrl.push_back(i);
  }
  // Past the start-up screen.
  xtim.total_running_time = 100.0f;
  return true;
}

void tear_down()
{
  panel_free_views();
  veh.clear();
  flt.clear();
  vec_nav.clear();
  vec_fix.clear();
  nav_lcl_to_wrl.clear();
  fix_lcl_to_wrl.clear();
}

void panel_pass(benchmark::State& state, int page)
{
  if (!set_up()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  g430_state[0].main_mode = g430_nav;
  g430_state[0].page = page;
  g430_state[0].g_zoom = 5;
  g430_state[0].clutter = 2;
  for (auto _ : state) APP_update_panel(panel_pass_panel, 0);
  glFinish();
  tear_down();
}

void BM_g430_map_50nm_panel(benchmark::State& state) { panel_pass(state, 2); }
void BM_g430_nav_page_panel(benchmark::State& state) { panel_pass(state, 1); }
BENCHMARK(BM_g430_map_50nm_panel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_g430_nav_page_panel)->Unit(benchmark::kMillisecond);

}  // namespace
