// Reading the older object formats and writing objects built in code: a
// version-700 and a version-2 file of a few thousand primitives read
// through the loader, and a run-time object of 60 000 recorded vertices
// (each shared by two triangles) de-duplicated and written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "obj/obj_registry.h"
#include "obj/obj_write_v8.h"
#include "shell/shell_globals.h"

namespace {

constexpr int grid = 60;  // cells a side of the ground of each file

// A folder holding the files, written once per run and removed at exit;
// app_path points at it.
class obj_install {
 public:
  obj_install()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern + "/";
    app_path = folder_;
    std::filesystem::create_directories(folder_ + "objects");
    write_v7();
    write_v2();
  }
  ~obj_install() { std::filesystem::remove_all(folder_); }

  size_t v7_bytes = 0, v2_bytes = 0;

 private:
  // A grid of quads, a quad strip per row and a fan per cell corner.
  void write_v7()
  {
    std::string text = "I\n700\nOBJ\n\nground\n";
    char line[128];
    for (int i = 0; i < grid; ++i) {
      std::snprintf(line, sizeof line, "quad_strip %d\n", 2 * (grid + 1));
      text += line;
      for (int j = 0; j <= grid; ++j)
        for (int k = 0; k < 2; ++k) {
          std::snprintf(line, sizeof line, "%d %.3f %d %.4f %.4f\n", j, 0.01 * ((i + k) * j % 7), i + k,
                        j / double(grid), (i + k) / double(grid));
          text += line;
        }
      for (int j = 0; j < grid; ++j) {
        text += "quad_hard \t\n";
        for (const int c : {0, 1, 3, 2}) {
          std::snprintf(line, sizeof line, "%d 3.5 %d %d %d\n", j + c % 2, i + c / 2, c % 2, c / 2);
          text += line;
        }
      }
    }
    std::ofstream(folder_ + "objects/v7.obj", std::ios::binary) << text;
    v7_bytes = text.size();
  }

  void write_v2()
  {
    std::string text = "I\n2\nground\n";
    char line[160];
    for (int i = 0; i < grid; ++i) {
      std::snprintf(line, sizeof line, "-%d\n", grid + 1);
      text += line;
      for (int j = 0; j <= grid; ++j) {
        std::snprintf(line, sizeof line, "%d 0 %d  %d 0 %d  %.4f %.4f %.4f %.4f\n", j, i, j, i + 1,
                      j / double(grid), j / double(grid), i / double(grid), (i + 1) / double(grid));
        text += line;
      }
      for (int j = 0; j < grid; ++j) {
        text += "4 0 1 0 1\n";
        std::snprintf(line, sizeof line, "%d 2 %d\n%d 2 %d\n%d 2 %d\n%d 2 %d\n", j, i, j, i + 1, j + 1, i + 1,
                      j + 1, i);
        text += line;
      }
    }
    text += "99 \n";
    std::ofstream(folder_ + "objects/v2.obj", std::ios::binary) << text;
    v2_bytes = text.size();
  }

  std::string folder_;
};

obj_install& install()
{
  static obj_install folder;
  return folder;
}

void read_file(benchmark::State& state, const char* path, size_t bytes)
{
  for (auto _ : state) {
    obj_mod_struct* o = build_obs(path, 0, tex_load_later, tex_fail_quiet, load_geo_only);
    if (!o) {
      state.SkipWithError("the object was refused");
      return;
    }
    benchmark::DoNotOptimize(o->pool.indices.data());
    obj_release_kill(o);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_obj_read_v7(benchmark::State& state) { read_file(state, "objects/v7.obj", install().v7_bytes); }
BENCHMARK(BM_obj_read_v7)->Unit(benchmark::kMillisecond);

void BM_obj_read_v2(benchmark::State& state) { read_file(state, "objects/v2.obj", install().v2_bytes); }
BENCHMARK(BM_obj_read_v2)->Unit(benchmark::kMillisecond);

// 10 000 quads of a 100 x 100 grid, two triangles each, recorded vertex by
// vertex: 60 000 records of 10 201 distinct vertices.
void BM_obj_write_v8(benchmark::State& state)
{
  install();
  constexpr int cells = 100;
  for (auto _ : state) {
    OBJ_create w("objects/written.obj", "ground", nullptr, 1.0f);
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        const float x0 = static_cast<float>(j), z0 = static_cast<float>(i);
        const float corners[4][2] = {{x0, z0}, {x0 + 1, z0}, {x0 + 1, z0 + 1}, {x0, z0 + 1}};
        for (const int c : {0, 1, 2, 0, 2, 3})
          w.record_vert(corners[c][0], 0, corners[c][1], 0, 1, 0, corners[c][0] / cells, corners[c][1] / cells);
      }
  }
  state.SetItemsProcessed(state.iterations() * cells * cells * 6);
}
BENCHMARK(BM_obj_write_v8)->Unit(benchmark::kMillisecond);

}  // namespace
