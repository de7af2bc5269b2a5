// The instrument drawing primitives as an instrument family calls them each
// frame: a six-digit number, a twelve-character text, an unrotated and a
// rotated layer image, on one instrument of a built panel.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "acdraw/panel_paths.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/panel_build.h"
#include "panel/text_plot.h"
#include "placement/veh_load_weights.h"
#include "support/bench_window.h"
#include "tex/png_write.h"
#include "veh/veh.h"

namespace {

// Builds a panel of one instrument from three flat PNG images, then times four plotting calls on
// it per pass. The calls name no record: set_up() picks it through the global inst, and that
// choice must hold until the loop ends. tear_down() is for a set_up() that returned true.
constexpr int airspeed = 36;

void write_png(const std::string& path, int w, int h)
{
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Every channel is 200, alpha included, so the images are not fully opaque.
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4, 200);
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = w;
  d.height = h;
  TEX_save_png(path, d, px.data());
}

// A one-instrument panel in a temporary folder, made current; false
// without a display.
bool set_up(std::string* folder)
{
  // Leaves before the folder is made or veh is filled, so a false return needs no tear_down().
  if (!open_bench_window()) return false;
  char tmpl[] = "/tmp/zv_bench_prims_XXXXXX";
  *folder = std::string(mkdtemp(tmpl)) + "/";
  std::string base = *folder + "Aircraft/B/cockpit/" + ins_path[airspeed];
  base = base.substr(0, base.size() - 4);
  write_png(base + "-1.png", 64, 64);
  write_png(base + "-3.png", 212, 16);
  write_png(base + "-4.png", 160, 40);
  app_path = *folder;
  veh.assign(1, veh_class{});
  veh_class& v = veh[0];
  v.acf_path_rel = "Aircraft/B/plane.acf";
  veh_panl_class rec;
  rec.ins_type = airspeed;
  rec.ins_x = 200.0f;
  rec.ins_y = 200.0f;
  v.panl.push_back(rec);
  v.panel_inst_3d = 1;
  add_reserved_panel_records(v);
  // Comes after the images, app_path and the records, since the build works from them.
  v.init_panel();
  inst.pass = panel_pass_day_tex;
  inst.draw_lit = 0;
  // The same point as rec.ins_x and rec.ins_y; change them together.
  wins.org_x = wins.org_y = 200.0f;
  inst.set_ins(0);
  return true;
}

void tear_down(const std::string& folder)
{
  // Moves inst off index 0 before veh.clear() destroys the record there.
  inst.set_ins(-1);
  panel_free_views();
  veh.clear();
  std::filesystem::remove_all(folder);
}

void BM_instrument_primitives(benchmark::State& state)
{
  std::string folder;
  if (!set_up(&folder)) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  float value = 0.0f;
  for (auto _ : state) {
    NUM_plot_number(0.0f, 20.0f, value, 6, 1, 0, 4.0f, 0, 0.0f);
    TEXT_plot_string(-30.0f, -20.0f, "ALT 12500 FT", 0.0f, 2.0f, 0);
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 0);
    plot_ins_overlay(0.0f, 0.0f, value, 0.0f, 1.0f, 0, 1, 0);
    // The number and the second overlay get a new value in each pass: 0, 1.25, 2.5 and so on.
    value += 1.25f;
  }
  // Stands outside the loop, so the passes are timed without a full wait for GL in each.
  glFinish();
  state.SetItemsProcessed(state.iterations() * 4);
  tear_down(folder);
}
BENCHMARK(BM_instrument_primitives)->Unit(benchmark::kMicrosecond);

}  // namespace
