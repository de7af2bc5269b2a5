// The panel build of a user aircraft with 250 instruments, as an aircraft
// load runs it: a 1024 x 768 panel with light overlays, a background and a
// day and lit layer image per instrument (half the layer images shared, as
// repeated gauges are), packed into the instrument atlas and uploaded.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "acdraw/panel_paths.h"
#include "panel/panel_build.h"
#include "placement/veh_load_weights.h"
#include "support/bench_window.h"
#include "tex/png_write.h"
#include "veh/veh.h"

namespace {

// Writes a temporary aircraft folder of generated PNG files, points app_path at it and times
// init_panel() on one aircraft whose instruments use those images. The files are written once,
// before the loop, while the records are made afresh in each pass with the clock paused. The
// globals veh and app_path carry the setup into the build, so the end empties the one and restores
// the other.
constexpr int instruments = 250;

// Each byte of a pixel first gets the same value, which starts at seed * 31 and steps by 7 per
// pixel: seed 2 gives 62, 69, 76. Equal sizes and seeds therefore give equal pixels.
void write_png(const std::string& path, int w, int h, std::uint32_t seed, unsigned format = GL_RGBA)
{
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const int bpp = format == GL_RGBA ? 4 : 1;
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * bpp);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>((i / bpp * 7 + seed * 31) & 0xff);
  if (bpp == 4)
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  TEX_image_desc d;
  d.format = format;
  d.width = w;
  d.height = h;
  TEX_save_png(path, d, px.data());
}

// Swaps the last four characters of the path, the length of ".png", for the suffix.
std::string own(const std::string& folder, int type, const std::string& suffix)
{
  std::string p = folder + "Aircraft/B/cockpit/" + ins_path[static_cast<std::size_t>(type)];
  return p.substr(0, p.size() - 4) + suffix;
}

void BM_panel_build_250_instruments(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  char tmpl[] = "/tmp/zv_bench_panel_XXXXXX";
  const std::string folder = std::string(mkdtemp(tmpl)) + "/";
  write_png(folder + "Aircraft/B/cockpit/-panels-/panel.png", 1024, 768, 1);
  for (int k = 1; k <= 4; ++k)
    write_png(folder + "Aircraft/B/cockpit/-panels-/panel-" + std::to_string(k) + ".png", 1024, 768, k, GL_ALPHA);
  for (int t = 0; t < instruments; ++t) {
    write_png(own(folder, t, ".png"), 64, 64, static_cast<std::uint32_t>(t));
    // Types 125 apart, such as 3 and 128, get equal pixels under two file names.
    write_png(own(folder, t, "-1.png"), 48, 48, static_cast<std::uint32_t>(t % 125));
    write_png(own(folder, t, "_LIT-1.png"), 48, 48, static_cast<std::uint32_t>(1000 + t % 125));
  }
  const std::string saved_app_path = app_path;
  app_path = folder;
  veh.assign(1, veh_class{});
  veh_class& v = veh[0];
  v.acf_path_rel = "Aircraft/B/plane.acf";
  auto make_records = [&v] {
    v.panl.clear();
    for (int t = 0; t < instruments; ++t) {
      veh_panl_class rec;
      rec.ins_type = t;
      // Sixteen columns: record 249 falls in column 9 of row 15, at x 598 and y 700, inside the
      // 1024 x 768 panel.
      rec.ins_x = static_cast<float>(40 + (t % 16) * 62);
      rec.ins_y = static_cast<float>(40 + (t / 16) * 44);
      v.panl.push_back(rec);
    }
    v.panel_inst_3d = instruments;
    add_reserved_panel_records(v);
  };
  for (auto _ : state) {
    state.PauseTiming();
    make_records();
    state.ResumeTiming();
    v.init_panel();
    // Waits for GL to finish the pass's work, so the upload is timed too.
    glFinish();
  }
  // Read before veh.clear(), because v refers to veh[0].
  state.counters["atlas_textures"] = static_cast<double>(v.tex_atlas.get_texture_count());
  panel_free_views();
  veh.clear();
  app_path = saved_app_path;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_panel_build_250_instruments)->Unit(benchmark::kMillisecond);

}  // namespace
