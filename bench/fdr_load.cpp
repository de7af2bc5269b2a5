// Loading a flight data recorder file of one hour at ten samples a second
// (36,000 DATA lines) into the user's replay record.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "veh/veh.h"

namespace {

// The recording is written once, untimed, and each pass then reads the same file from disk again,
// so the time covers both reading and parsing.
void BM_fdr_load_hour(benchmark::State& state)
{
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zv_bench_fdr";
  std::filesystem::create_directories(dir);
  app_path = dir.string() + "/";
  std::ofstream out(dir / "hour.fdr");
  out << "I\n1 version\nTIME,10:00:00\n";
  // Sample k is stamped k * 0.1 seconds, so the last, k = 35999, falls at 3599.9 s, just short of
  // the hour.
  for (int k = 0; k < 36000; ++k)
    out << "DATA," << k * 0.1 << ",15," << -122.3 + 1e-5 * k << ",47.45,1000,500,0,0,0,2,0,160,120,0\n";
  // Closing flushes the stream's buffer; without it the size taken next, and the load, could miss
  // the last lines.
  out.close();
  const double file_mb = static_cast<double>(std::filesystem::file_size(dir / "hour.fdr")) / 1e6;

  // The vehicles must be in place before the link is taken: a later assign could leave veh_link
  // pointing at freed storage.
  veh.assign(flt.size(), veh_class{});
  flt[0].veh_link = &veh[0];
  geoid.radius = 6378145.0;
  geoid.set_center(-122.3f, 47.45f);
  for (auto _ : state) {
    flt[0].load_fdr_file("hour.fdr");
    benchmark::DoNotOptimize(snap[0].size());
  }
  // On Linux ru_maxrss is in kilobytes and is the peak of the whole process so far, including what
  // ran before this benchmark.
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  state.counters["samples"] = snap[0].size();
  state.counters["file_MB"] = file_mb;
  state.counters["peak_RSS_MB"] = static_cast<double>(use.ru_maxrss) / 1024.0;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_fdr_load_hour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
