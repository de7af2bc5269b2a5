// One panel pass over 400 generic instruments spread over every generic
// kind, each with two key frames, show conditions and a click area, with
// the pointer resting on the panel: the per-instrument work of the generic
// frame (conditions, driving value, key frames, clip, kind step).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/panel_build.h"
#include "panel/panel_draw.h"
#include "placement/veh_load_weights.h"
#include "shell/shell_globals.h"
#include "support/bench_window.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr int instruments = 400;
constexpr int columns = 20;
// Dealt out in turn, 400 instruments over 14 kinds make 28 full rounds and 8 more, so the first
// eight kinds appear 29 times and the others 28.
constexpr int kinds[] = {inst_gen_trigger,  inst_gen_rotary,  inst_gen_rheostat, inst_gen_radiofreq,
                         inst_gen_handle,   inst_gen_LED,     inst_gen_rolling,  inst_gen_needle,
                         inst_gen_pie,      inst_gen_tape,    inst_gen_rheostat_oneway, inst_gen_annun,
                         inst_gen_pointer,  inst_gen_text};

// Hands the scratch folder's path back through folder for tear_down to delete. The window is
// opened first, so a failure there returns before any folder exists.
bool set_up(std::string* folder)
{
  if (!open_bench_window()) return false;
  // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/zv_bench_gen_panel_XXXXXX";
  *folder = std::string(mkdtemp(tmpl)) + "/";
  app_path = *folder;
  veh.assign(1, veh_class{});
  flt.assign(1, flt_class{});
  veh_class& v = veh[0];
  v.acf_path_rel = "Aircraft/G/plane.acf";
  for (int i = 0; i < instruments; ++i) {
    veh_panl_class rec;
    rec.ins_type = kinds[i % std::size(kinds)];
    std::strncpy(rec.dataref_use, "sim/cockpit2/gauges/indicators/airspeed_kts_pilot", sizeof rec.dataref_use - 1);
    std::strncpy(rec.dataref_hi, "sim/cockpit/electrical/battery_on", sizeof rec.dataref_hi - 1);
    // Only the second key frame's input and output are set here; those of the first keep the
    // record's defaults.
    rec.kf_count = 2;
    rec.kf_input[1] = 200.0f;
    rec.kf_output[1] = 270.0f;
    rec.kf_power[0] = 1.0f;
    rec.click_rad = 15.0f;
    rec.digits = 4;
    // The number of kinds is even, so a kind's clip flag is the same in all its copies: kinds at
    // odd places in the list are clipped, the others not.
    rec.clip = i % 2;
    rec.is_draggable = 1;
    // Fills row by row on a 50-unit pitch: i = 45 is column 5, row 2, centred at (275, 125). The
    // 40-unit boxes leave gaps of 10, so a point lies in one box at most.
    rec.ins_x = 25.0f + 50.0f * static_cast<float>(i % columns);
    rec.ins_y = 25.0f + 50.0f * static_cast<float>(i / columns);
    rec.box_l = rec.ins_x - 20.0f;
    rec.box_r = rec.ins_x + 20.0f;
    rec.box_b = rec.ins_y - 20.0f;
    rec.box_t = rec.ins_y + 20.0f;
    v.panl.push_back(rec);
  }
  // Counts the 400 records pushed above, before the reserved ones are added; init_panel comes
  // after both.
  v.panel_inst_3d = instruments;
  add_reserved_panel_records(v);
  v.init_panel();
  wins.log_l = wins.log_b = 0.0f;
  wins.log_r = 1024.0f;
  wins.log_t = 768.0f;
  wins.draw_dy = 768;
  mbar.open_menu = -1;
  // In the grid's coordinates this point is inside the box of instrument 150 (column 10, row 7,
  // centred at 525, 375).
  mnw.mouse_x = 512.0f;
  mnw.mouse_y = 384.0f;
  return true;
}

void tear_down(const std::string& folder)
{
  panel_free_views();
  veh.clear();
  flt.clear();
  std::filesystem::remove_all(folder);
}

void BM_generic_panel_pass(benchmark::State& state)
{
  std::string folder;
  if (!set_up(&folder)) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  for (auto _ : state) APP_update_panel(panel_pass_panel, 0);
  // Called once after the loop rather than in each pass, so passes are not charged for waiting on
  // OpenGL, and queued drawing is finished before tear_down.
  glFinish();
  state.SetItemsProcessed(state.iterations() * instruments);
  tear_down(folder);
}
BENCHMARK(BM_generic_panel_pass)->Unit(benchmark::kMillisecond);

}  // namespace
