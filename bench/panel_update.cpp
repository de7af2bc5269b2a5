// One screen draw of a 300-instrument panel: the per-instrument work of the
// panel draw (placement test, context, help, dispatch to the families)
// over a spread of instrument types, on a built panel.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/panel_build.h"
#include "panel/panel_draw.h"
#include "placement/veh_load_weights.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "support/bench_window.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/cockpit_pass.h"

namespace {

constexpr int instruments = 300;
constexpr int columns = 20;
constexpr int icon_side = 64;
constexpr int icon_flags = 0x202;

bool set_up(std::string* folder)
{
  if (!open_bench_window()) return false;
  char tmpl[] = "/tmp/zv_bench_panel_XXXXXX";
  *folder = std::string(mkdtemp(tmpl)) + "/";
  app_path = *folder;
  veh.assign(1, veh_class{});
  flt.assign(1, flt_class{});
  veh_class& v = veh[0];
  v.acf_path_rel = "Aircraft/B/plane.acf";
  v.acf_num_engn = 2;
  v.acf_num_prop = 2;
  v.acf_num_batteries = 1;
  int type = 1;
  for (int i = 0; i < instruments; ++i) {
    veh_panl_class rec;
    // Every third type, so the panel spreads over all the families.
    if (type == inst_ins_group) type += 3;
    rec.ins_type = type;
    type = (type + 3) % ins_enum_count;
    rec.ins_x = 25.0f + 50.0f * static_cast<float>(i % columns);
    rec.ins_y = 25.0f + 50.0f * static_cast<float>(i / columns);
    rec.box_l = rec.ins_x - 20.0f;
    rec.box_r = rec.ins_x + 20.0f;
    rec.box_b = rec.ins_y - 20.0f;
    rec.box_t = rec.ins_y + 20.0f;
    v.panl.push_back(rec);
  }
  v.panel_inst_3d = instruments;
  add_reserved_panel_records(v);
  v.init_panel();
  // Loading an aircraft renders its plan-view icon, which the globe
  // instruments draw; this one is a plain white square of the same size.
  auto* icon = static_cast<unsigned char*>(std::malloc(icon_side * icon_side * 4));
  std::memset(icon, 255, icon_side * icon_side * 4);
  tman.load_texture_mem_idx(acf_icon_plan_tex, icon_flags, icon, icon_side, icon_side, "icon top");
  wins.log_l = wins.log_b = 0.0f;
  wins.log_r = 1024.0f;
  wins.log_t = 768.0f;
  stg.show_descrips = 1;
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

void BM_APP_update_panel(benchmark::State& state)
{
  std::string folder;
  if (!set_up(&folder)) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  for (auto _ : state) APP_update_panel(panel_pass_panel, 0);
  glFinish();
  state.SetItemsProcessed(state.iterations() * instruments);
  tear_down(folder);
}
BENCHMARK(BM_APP_update_panel)->Unit(benchmark::kMicrosecond);

}  // namespace
