// One draw of the airliner's navigation-display map layer over the install
// data around KSEA (every airport, navaid and fix in the nearby lists), at
// the 20 nm range, on a map record like the one the airliner had: projection, the route and nearby walks and the symbol
// and label batch.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "fm/flt.h"
#include "panel/gen_map.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "panel/panel_build.h"
#include "placement/veh_load_weights.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "support/bench_window.h"
#include "support/ksea_nav_data.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

const std::string install = std::string(ZV_INSTALL_DIR) + "/";

int set_up()
{
  if (!open_bench_window()) return -1;
  app_path = install;
  veh.assign(1, veh_class{});
  veh[0].veh_clear(0);
  veh[0].acf_path_rel = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";
  if (veh[0].IO_veh(0) != 1) return -1;
  // The heading-up map of the airports, navaids, fixes, traffic and weather
  // ahead that the airliner's navigation display once was.
  veh_panl_class nd;
  nd.ins_type = inst_gen_map_nav;
  nd.ins_x = 1175.0f;
  nd.ins_y = 290.0f;
  nd.ins_size = 1.0f;
  nd.bus_src = 1;
  nd.lighting_mode = 2;
  std::snprintf(nd.pngfile, sizeof nd.pngfile, "nd");
  nd.map_orientation = map_heading_up;
  nd.map_layer = map_layer_apt | map_layer_vor | map_layer_ndb | map_layer_fix | map_layer_tcas | map_layer_wxr;
  nd.offset = -55.0f;
  nd.clip = 1;
  veh[0].panl.insert(veh[0].panl.begin(), nd);
  ++veh[0].panel_inst_3d;
  add_reserved_panel_records(veh[0]);
  veh[0].init_panel();
  flt.assign(1, flt_class{});
  for (float& v : flt[0].bus_volts) v = 28.0f;
  if (!load_ksea_nav_data(install)) return -1;
  xfms[0].clear_plan();
  flt[0].lat_deg = 47.449f;
  flt[0].lon_deg = -122.309f;
  navi.map_range_nm = 20.0f;
  for (std::size_t i = 0; i < veh[0].panl.size(); ++i)
    if (veh[0].panl[i].ins_type == inst_gen_map_nav) {
      inst.set_ins(static_cast<int>(i));
      inst.pass = panel_pass_panel;
      inst.draw_base = inst.draw_lit = 1;
      wins.org_x = veh[0].panl[i].ins_x;
      wins.org_y = veh[0].panl[i].ins_y;
      return static_cast<int>(i);
    }
  return -1;
}

void BM_gen_map_draw(benchmark::State& state)
{
  if (set_up() < 0) {
    state.SkipWithError("no X display with OpenGL, or no install data");
    return;
  }
  for (auto _ : state) {
    update_gen_map(0.0f);
    glFinish();
  }
  state.counters["navaids_fixes_airports"] =
      static_cast<double>(nav_lcl_to_wrl.size() + fix_lcl_to_wrl.size() + apt_lcl_to_wrl.size());
  panel_free_views();
  veh.clear();
  flt.clear();
}
BENCHMARK(BM_gen_map_draw)->Unit(benchmark::kMillisecond);

}  // namespace
