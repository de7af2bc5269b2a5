// One panel pass of the airliner's EFIS moving map at its widest range
// (640 nm, map mode) over the install airports and 5,000 more navaids and
// fixes spread around KSEA: the projection, the layer walks and the symbol
// and label batch, the rose, the pointers and the heading readout.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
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
constexpr int extra_items = 5000;

// Navaids and fixes at random within 600 nm of the field.
void add_spread_items()
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> dlat(-10.0f, 10.0f), dlon(-14.0f, 14.0f);
  for (int k = 0; k < extra_items; ++k) {
    const float lat = 47.45f + dlat(rng), lon = -122.31f + dlon(rng);
    if (k % 2 == 0) {
      vec_nav_struct n;
      n.type = k % 4 == 0 ? 3 : 2;
      n.lat = lat;
      n.lon = lon;
      std::snprintf(n.id, sizeof n.id, "N%d", k % 1000);
      nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_nav.size()));
      vec_nav.push_back(n);
    } else {
      vec_fix_struct f;
      f.lat = lat;
      f.lon = lon;
      std::snprintf(f.id, sizeof f.id, "F%04d", k);
      fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_fix.size()));
      vec_fix.push_back(f);
    }
  }
}

int set_up()
{
  if (!open_bench_window()) return -1;
  // Each repetition starts from the same tables.
  vec_nav.clear();
  nav_freq_hash.clear();
  vec_fix.clear();
  vec_apt.clear();
  nav_lcl_to_wrl.clear();
  fix_lcl_to_wrl.clear();
  apt_lcl_to_wrl.clear();
  app_path = install;
  veh.assign(1, veh_class{});
  veh[0].veh_clear(0);
  veh[0].acf_path_rel = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";
  if (veh[0].IO_veh(0) != 1) return -1;
  add_reserved_panel_records(veh[0]);
  veh[0].init_panel();
  flt.assign(1, flt_class{});
  for (float& v : flt[0].bus_volts) v = 28.0f;
  if (!load_ksea_nav_data(install)) return -1;
  add_spread_items();
  xfms[0].clear_plan();
  flt[0].lat_deg = 47.449f;
  flt[0].lon_deg = -122.309f;
  navi.efis_map_mode = 2;
  navi.map_range_nm = 640.0f;
  for (std::size_t i = 0; i < veh[0].panl.size(); ++i)
    if (veh[0].panl[i].ins_type == inst_EFIS_map_t_HM) {
      inst.set_ins(static_cast<int>(i));
      inst.pass = panel_pass_panel;
      inst.draw_base = inst.draw_lit = 1;
      return static_cast<int>(i);
    }
  return -1;
}

void BM_efis_map_draw(benchmark::State& state)
{
  const int rec = set_up();
  if (rec < 0) {
    state.SkipWithError("no X display with OpenGL, or no install data");
    return;
  }
  for (auto _ : state) {
    // The map moves the drawing origin; the panel draw sets it per instrument.
    wins.org_x = veh[0].panl[static_cast<std::size_t>(rec)].ins_x;
    wins.org_y = veh[0].panl[static_cast<std::size_t>(rec)].ins_y;
    update_EFIS_map();
    glFinish();
  }
  state.counters["navaids_fixes_airports"] =
      static_cast<double>(nav_lcl_to_wrl.size() + fix_lcl_to_wrl.size() + apt_lcl_to_wrl.size());
  panel_free_views();
  veh.clear();
  flt.clear();
}
BENCHMARK(BM_efis_map_draw)->Unit(benchmark::kMillisecond);

}  // namespace
