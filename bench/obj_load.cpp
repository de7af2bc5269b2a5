// Loading 1,000 generated version-800 objects of about 2,000 vertices
// each (a rolling 45 x 45 grid of triangle vertices), every one with three
// levels of detail, a rotating and a sliding part, lights and a draped
// skirt, read as scenery reads them (buffers deferred) and released again
// so the next pass reads the files anew: ms per object, with the fast and
// the slow bounding sphere, and without bounds.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "obj/obj_registry.h"
#include "shell/shell_globals.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kSide = 45;  // vertices per grid side: 2,025 in all

std::string object_text(int n)
{
  std::string s = "I\n800\nOBJ\n\n";
  const int quads = (kSide - 1) * (kSide - 1);
  const int indices = quads * 6;
  char line[200];
  std::snprintf(line, sizeof line, "POINT_COUNTS %d 0 0 %d\n", kSide * kSide, indices);
  s += line;
  for (int z = 0; z < kSide; ++z)
    for (int x = 0; x < kSide; ++x) {
      const float h = 2.0f * std::sin(0.3f * static_cast<float>(x + n)) * std::cos(0.2f * static_cast<float>(z));
      std::snprintf(line, sizeof line, "VT %d %.3f %d 0 1 0 %.4f %.4f\n", x - kSide / 2, h, z - kSide / 2,
                    static_cast<float>(x) / kSide, static_cast<float>(z) / kSide);
      s += line;
    }
  std::vector<int> idx;
  for (int z = 0; z + 1 < kSide; ++z)
    for (int x = 0; x + 1 < kSide; ++x) {
      const int p = z * kSide + x;
      idx.insert(idx.end(), {p, p + 1, p + kSide, p + 1, p + kSide + 1, p + kSide});
    }
  size_t i = 0;
  for (; i + 10 <= idx.size(); i += 10) {
    s += "IDX10";
    for (size_t k = i; k < i + 10; ++k) {
      s += ' ';
      s += std::to_string(idx[k]);
    }
    s += "\n";
  }
  for (; i < idx.size(); ++i) {
    std::snprintf(line, sizeof line, "IDX %d\n", idx[i]);
    s += line;
  }
  const int third = (indices / 3) / 6 * 6;
  s += "ATTR_LOD 0 1000\n";
  s += "ATTR_draped\nTRIS 0 600\nATTR_no_draped\n";
  std::snprintf(line, sizeof line, "TRIS 600 %d\n", third - 600);
  s += line;
  s += "ANIM_begin\nANIM_rotate 0 1 0 0 90 0 1 sim/flightmodel/controls/flaprqst\n";
  std::snprintf(line, sizeof line, "TRIS %d %d\nANIM_end\n", third, third);
  s += line;
  s += "ANIM_begin\nANIM_trans 0 0 0 0 3 0 0 1 sim/flightmodel/controls/flaprqst\n";
  std::snprintf(line, sizeof line, "TRIS %d %d\nANIM_end\n", 2 * third, indices - 2 * third);
  s += line;
  s += "LIGHT_CUSTOM 0 5 0 1 1 1 1 0.5 0 0 1 1 NULL\n";
  std::snprintf(line, sizeof line, "ATTR_LOD 1000 4000\nTRIS 600 %d\nATTR_LOD 4000 12000\nTRIS 600 %d\n",
                indices / 2, indices / 8);
  s += line;
  return s;
}

// The generated objects, in a temporary install folder that app_path
// points at for the rest of the run.
const std::vector<std::string>& object_paths()
{
  static std::vector<std::string> paths = [] {
    char dir[] = "/tmp/zv_bench_obj_XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    app_path = std::string(dir) + "/";
    std::filesystem::create_directories(app_path + "objects");
    xer.open(app_path + "Log.txt");
    std::vector<std::string> out;
    for (int n = 0; n < kObjects; ++n) {
      const std::string rel = "objects/o" + std::to_string(n) + ".obj";
      if (std::FILE* f = std::fopen((app_path + rel).c_str(), "w")) {
        const std::string text = object_text(n);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
      }
      out.push_back(rel);
    }
    std::atexit([] {
      if (const char* keep = std::getenv("ZV_BENCH_KEEP"); !keep) std::filesystem::remove_all(app_path);
    });
    return out;
  }();
  return paths;
}

void BM_obj_load(benchmark::State& state)
{
  const std::vector<std::string>& paths = object_paths();
  const int32_t flags = static_cast<int32_t>(state.range(0));
  std::vector<obj_mod_struct*> loaded(paths.size());
  double load_ms = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < paths.size(); ++i) loaded[i] = build_obs(paths[i], 0, tex_load_async, tex_fail_scene, flags);
    load_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    bool all_loaded = true;
    for (obj_mod_struct* o : loaded) {
      if (o) obj_release_kill(o);
      all_loaded = all_loaded && o;
    }
    if (!all_loaded) {
      state.SkipWithError("an object failed to load: see Log.txt");
      break;
    }
    state.ResumeTiming();
  }
  const double objects = static_cast<double>(state.iterations()) * static_cast<double>(paths.size());
  state.SetItemsProcessed(static_cast<int64_t>(objects));
  state.counters["ms_per_object"] = load_ms / objects;
}
// Geometry only (no bounds or distances) is the reader's own share.
BENCHMARK(BM_obj_load)
    ->Arg(load_defer_build_vbos | load_geo_only)
    ->Arg(load_defer_build_vbos)
    ->Arg(load_defer_build_vbos | load_slow_bounding_sphere)
    ->Unit(benchmark::kMillisecond);

}  // namespace
