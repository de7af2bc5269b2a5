// 200 textures of 256 x 256 requested at once from the worker pool, as a
// scenery tile coming into view asks for its textures: the time from the
// first request until every one of them is drawable.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/thread_wrapper.h"
#include "support/bench_window.h"
#include "tex/png_write.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/threadpool.h"

namespace {

// Times a burst of asynchronous texture loads from PNG files written beforehand. Each iteration
// requests all the slots, then the calling thread helps the pool until every slot reports loaded.
// The slots are unloaded with the clock stopped, so the next iteration has to load them again.
constexpr int texture_count = 200;
constexpr int first_slot = 400;

std::vector<std::string> write_sample_pngs()
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zv_bench_textures";
  std::filesystem::create_directories(folder);
  std::vector<unsigned char> rgba(256 * 256 * 4);
  std::vector<std::string> paths;
  for (int i = 0; i < texture_count; ++i) {
    // The cast keeps the low eight bits: byte 40 of image 3 is 283, stored as 27. As i stays below
    // 256, no two images are alike.
    for (std::size_t p = 0; p < rgba.size(); ++p) rgba[p] = static_cast<unsigned char>(p * 7 + i);
    TEX_image_desc desc;
    desc.format = 0x1908;  // GL_RGBA
    desc.width = 256;
    desc.height = 256;
    const std::string path = (folder / ("t" + std::to_string(i) + ".png")).string();
    TEX_save_png(path, desc, rgba.data());
    paths.push_back(path);
  }
  return paths;
}

void BM_200_textures_from_workers(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  tman.TEX_init();
  // A pool left by an earlier run is kept, and the waiting loop below needs one to exist.
  if (!g_threadpool) THREAD_make_workers();
  const std::vector<std::string> paths = write_sample_pngs();
  for (auto _ : state) {
    for (int i = 0; i < texture_count; ++i)
      tman.load_texture(tex_fail_quiet, first_slot + i, 0x202, tex_load_async, paths[i]);
    // Slots are waited for in order, but one that finished early is passed at once.
    for (int i = 0; i < texture_count; ++i)
      while (!tman.tex_loaded(first_slot + i)) g_threadpool->help_a_bit();
    state.PauseTiming();
    for (int i = 0; i < texture_count; ++i) tman.unload_texture(first_slot + i);
    TEX_obj::delete_some_texes();
    state.ResumeTiming();
  }
  state.counters["loader_contexts"] = glExt.threaded_avail;
}
// Wall-clock time is used because much of the work runs on other threads, which the calling
// thread's CPU time would miss.
BENCHMARK(BM_200_textures_from_workers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
