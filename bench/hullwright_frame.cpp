// The aircraft editor's frame with a fully populated design in its 3-D
// aircraft view: every one of the 95 parts present, the bodies at 20
// stations of 18 points, eight engines, drawn at the window's full size on
// the machine's OpenGL. And the weight-and-balance planner's widest plan:
// seven variable stations of span 10, walked as far as its cap allows.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>

#include "fm/flt.h"
#include "hwr_cg_plan.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "ogl/ogl_font.h"
#include "shell/fixed_tables.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "sim/app_update.h"
#include "support/bench_window.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr int full_stations = 20, full_points = 18, engines = 8;

bool set_up_once()
{
  static const bool ok = [] {
    if (!open_bench_window()) return false;
    MACIBM_fill_trig_tables();
    tman.TEX_init();
    TT_reset_font(tt_both);
    MACIBM_load_interface_textures();
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    xer.open(tmp / "bench_hullwright_frame_log.txt");
    veh.assign(2, veh_class{});
    flt.assign(2, flt_class{});
    veh_class& v = veh[0];
    v.veh_clear(0);
    v.init_veh();
    v.acf_num_engn = v.acf_num_prop = engines;
    for (int i = 8; i < veh_parts; ++i) {
      veh_part_class& b = v.part[static_cast<std::size_t>(i)];
      b.part_specs_eq = 1;
      if (i >= 56) {
        b.s_dim = full_stations;
        b.r_dim = full_points;
        set_base_body(-1, &b, 0);  // rings for the full grid
        b.part_x = static_cast<float>(i % 7) * 3.0f - 9.0f;
        b.part_z = static_cast<float>(i % 5) * 2.0f;
      }
    }
    v.build_veh_geo(1, 0, 0);
    hwr_stg = hwr_settings{};
    zoom.zoom_rat = 1.0;
    wins.cur_win = 0;
    return v.acf_size_tot > 0.0f;
  }();
  return ok;
}

void BM_editor_frame_full_aircraft(benchmark::State& state)
{
  if (!set_up_once()) {
    state.SkipWithError("no display, or the design did not build");
    return;
  }
  for (auto _ : state) {
    APP_update();
    glFinish();
  }
}
BENCHMARK(BM_editor_frame_full_aircraft)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_planner_widest_plan(benchmark::State& state)
{
  veh_class v;
  v.veh_clear(-1);
  v.cgpt[0] = {1500, 1500, 0, 0, 80, "empty craft"};
  for (int k = 1; k < veh_cgpts; ++k) v.cgpt[static_cast<std::size_t>(k)] = {0, 10, 0, 0, 40.0f + 15.0f * k, ""};
  for (auto _ : state) benchmark::DoNotOptimize(CGPLAN_enumerate(v).points.size());
}
BENCHMARK(BM_planner_widest_plan)->Unit(benchmark::kMillisecond);

}  // namespace
