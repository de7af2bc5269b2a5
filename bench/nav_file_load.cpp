// Loading a full-size navaid and fix file pair, and the area lookup that
// ATC route building and the map make over the loaded fixes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/nav_hash.h"
#include "files/navaid_file.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"

namespace {

constexpr int fix_count = 75'000;
constexpr int nav_count = 25'000;

// Dense like a continent's data rather than spread over the whole planet,
// so that a query's cells are well filled.
constexpr double south = 25.0, lat_span = 25.0;
constexpr double west = -125.0, lon_span = 55.0;

double random_between(double lo, double span) { return lo + span * (std::rand() / (RAND_MAX + 1.0)); }

// An install folder holding the two files, written once per run and
// removed at exit; app_path points at it.
class nav_install {
 public:
  nav_install()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern + "/";
    app_path = folder_;
    geoid.planet = 0;
    const std::string data = folder_ + data_path;
    std::filesystem::create_directories(data);
    std::srand(11);
    write_fixes(data + "earth_fix.dat");
    write_navaids(data + "earth_nav.dat");
  }
  ~nav_install() { std::filesystem::remove_all(folder_); }

 private:
  static void write_fixes(const std::string& path)
  {
    std::ofstream out(path, std::ios::binary);
    out << "I\n600 Version - benchmark\n";
    char line[96];
    for (int i = 0; i < fix_count; ++i) {
      const int n = std::snprintf(line, sizeof line, " %11.6f %12.6f F%04d\n", random_between(south, lat_span),
                                  random_between(west, lon_span), i % 10000);
      out.write(line, n);
    }
    out << "99\n";
  }

  static void write_navaids(const std::string& path)
  {
    static const int types[] = {2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
    std::ofstream out(path, std::ios::binary);
    out << "I\n810 Version - benchmark\n";
    char line[160];
    for (int i = 0; i < nav_count; ++i) {
      const int type = types[i % 10];
      const double hdg = type == 6 ? 300000.0 + random_between(0.0, 360.0) : random_between(0.0, 360.0);
      const int n = std::snprintf(line, sizeof line, "%d %11.8f %12.8f %8.0f %8d %5.0f %7.3f %4s %s %d\n", type,
                                  random_between(south, lat_span), random_between(west, lon_span),
                                  random_between(0.0, 5000.0), 10800 + (i % 200) * 5, 25.0 + (i % 100), hdg,
                                  "NAV", "SYNTHETIC NAVAID", i);
      out.write(line, n);
    }
    out << "99\n";
  }

  std::string folder_;
};

const nav_install& install()
{
  static const nav_install folder;
  return folder;
}

void BM_nav_file_load(benchmark::State& state)
{
  install();
  for (auto _ : state) {
    // As the planet load does: room for a full table before reading.
    vec_fix.reserve(fix_count);
    vec_nav.reserve(nav_count);
    benchmark::DoNotOptimize(IO_fix(nav_io_read));
    benchmark::DoNotOptimize(IO_nav(nav_io_read));
  }
  if (vec_fix.size() != fix_count || vec_nav.size() != nav_count + ship_nav_count)
    state.SkipWithError("the synthetic files did not load whole");
}
BENCHMARK(BM_nav_file_load)->Unit(benchmark::kMillisecond);

void BM_fix_range_query_60nm(benchmark::State& state)
{
  install();
  if (vec_fix.size() != fix_count) IO_fix(nav_io_read);
  std::vector<int> out;
  for (auto _ : state) {
    out.clear();
    get_fixs_in_geo_range(37.5, -97.3, 60.0f, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["fixes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_fix_range_query_60nm)->Unit(benchmark::kMicrosecond);

}  // namespace
