// One screen draw of a panel of 60 engine gauges on a four-engine
// aircraft: round, drum, all-engine, bar, glass round and filled-sector
// gauges, each reading its engine, mapping it through its scale and
// drawing its live range arcs, ticks and labels.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/inst_specs.h"
#include "panel/panel_build.h"
#include "panel/panel_draw.h"
#include "placement/veh_load_weights.h"
#include "shell/shell_globals.h"
#include "support/bench_window.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Builds one aircraft and its panel in memory, without loading an aircraft file, and times
// APP_update_panel over it. The set-up fills the global veh, flt, wins and scale tables that the
// draw works from, and the benchmark clears veh and flt again afterwards. The window has to be
// open before anything else is prepared.
constexpr int gauges = 60;
// Twelve columns make five rows. At a spacing of 80 the gauge centres run from 40 to 920 across
// and 40 to 360 up, inside the 1024 by 768 area set below.
constexpr int columns = 12;
constexpr int kinds[] = {inst_eng_rnd_N1, inst_eng_rnd_N2, inst_eng_rnd_EPR, inst_eng_rnd_EGT, inst_eng_rnd_FF,
                         inst_eng_dig_N1, inst_eng_dig_EGT, inst_eng_all_N1, inst_eng_rnd_oilT_oilP,
                         inst_eng_rnd_oilP, inst_eng_rnd_oilT, inst_eng_dig_FF, inst_eng_lin_N1,
                         inst_ECAM_rnd_N2, inst_ECAM_pie_EGT, inst_ECAM_lin_EPR, inst_eng_rnd_vac};

// Returns false before touching the globals or folder if no window opens, so the caller has
// nothing to undo.
bool set_up(std::string* folder)
{
  if (!open_bench_window()) return false;
  char tmpl[] = "/tmp/zv_bench_eng_XXXXXX";
  *folder = std::string(mkdtemp(tmpl)) + "/";
  // Points the program at a new, empty folder that the benchmark deletes at the end.
  app_path = *folder;
  veh.assign(1, veh_class{});
  flt.assign(1, flt_class{});
  veh_class& v = veh[0];
  v.acf_path_rel = "Aircraft/B/plane.acf";
  v.acf_num_engn = 4;
  v.engn.resize(4);
  for (auto& e : v.engn) e.type = 5;
  v.acf_max_EGT = 900;
  v.acf_EPR_max = 1.6f;
  v.acf_green_lo_N1 = 20, v.acf_green_hi_N1 = 95, v.acf_red_hi_N1 = 104;
  v.acf_green_lo_EGT = 300, v.acf_green_hi_EGT = 750, v.acf_yel_hi_EGT = 1, v.acf_red_hi_EGT = 850;
  for (int i = 0; i < 4; ++i) {
    // N1 is 80 to 83 percent over the four engines, within the green range of 20 to 95, and the
    // EGT of 600 lies within 300 to 750.
    flt[0].engn[static_cast<std::size_t>(i)].N1_percent = 80.0f + static_cast<float>(i);
    flt[0].engn[static_cast<std::size_t>(i)].EGT_deg_C = 600.0f;
  }
  for (int i = 0; i < gauges; ++i) {
    veh_panl_class rec;
    // The 17 kinds repeat in order. Since 60 = 3 * 17 + 9, the first nine appear four times and
    // the others three.
    rec.ins_type = kinds[static_cast<std::size_t>(i) % std::size(kinds)];
    rec.ins_size = 1.0f;
    rec.ins_x = 40.0f + 80.0f * static_cast<float>(i % columns);
    rec.ins_y = 40.0f + 80.0f * static_cast<float>(i / columns);
    rec.box_l = rec.ins_x - 35.0f;
    rec.box_r = rec.ins_x + 35.0f;
    rec.box_b = rec.ins_y - 35.0f;
    rec.box_t = rec.ins_y + 35.0f;
    v.panl.push_back(rec);
  }
  // Equals the number of records pushed so far, before the reserved ones are added.
  v.panel_inst_3d = gauges;
  add_reserved_panel_records(v);
  v.init_panel();
  // Scale radii of the instrument spec files, so every dial draws its scale live.
  for (const int t : kinds) {
    // Indexed by instrument type, so gauges of one kind share these values.
    cus_dat_3[static_cast<std::size_t>(t)] = 30.0f;
    cus_dat_4[static_cast<std::size_t>(t)] = 22.0f;
  }
  wins.log_l = wins.log_b = 0.0f;
  wins.log_r = 1024.0f;
  wins.log_t = 768.0f;
  return true;
}

void BM_engine_gauge_panel(benchmark::State& state)
{
  std::string folder;
  if (!set_up(&folder)) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  for (auto _ : state) APP_update_panel(panel_pass_panel, 0);
  // Runs after the timed loop, so the time is that of issuing the draws, and the GL work is
  // finished before the views are freed.
  glFinish();
  state.SetItemsProcessed(state.iterations() * gauges);
  panel_free_views();
  veh.clear();
  flt.clear();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_engine_gauge_panel)->Unit(benchmark::kMillisecond);

}  // namespace
