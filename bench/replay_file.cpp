// Saving and loading a replay of 50,000 samples of one aircraft: bytes of
// file per second each way.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "prefs/pref_class.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "utl/geoid.h"

namespace {

// Times pref.IO_sta writing a synthetic recording in snap[0] to a file, and reading one back. Both
// benchmarks first build a bench_folder, which points the globals at a scratch folder, and then
// fill the recording; the load case also writes the file once before its loop starts. The size of
// the file on disk, read after the loop, gives the bytes per second.
constexpr int sample_count = 50000;
const std::string replay_file = out_path + "replays/bench.rep";

// A flight whose lead values, time and first bytes change every sample and
// whose other bytes change now and then, like a recorded flight.
void fill_recording()
{
  snap[0].zero_path();
  for (int k = 0; k < sample_count; ++k) {
    shot_struct s;
    for (int i = 0; i < shot_lead_count; ++i) s.lead[i] = std::sin(static_cast<float>(k + i) * 0.01f) * 1000.0f;
    s.flts[0] = static_cast<float>(k) * 0.1f;
    // Value i holds for 1 + i % 50 samples and wraps at 97: i = 49 changes once in 50 samples,
    // while i = 50 can change with each one.
    for (int i = 1; i < shot_flt_count; ++i) s.flts[i] = static_cast<float>((k / (1 + i % 50)) % 97);
    for (int i = 0; i < shot_byt_count; ++i) s.byts[i] = static_cast<std::uint8_t>(k / (1 + i));
    // Shorts at multiples of five stay zero; the rest climb by 1 to 4 a sample, wrapping at 65536.
    for (int i = 0; i < shot_sho_count; ++i) s.shos[i] = static_cast<std::uint16_t>(k * (i % 5));
    snap[0].append(s);
  }
}

struct bench_folder {
  bench_folder()
  {
    folder = std::filesystem::temp_directory_path() / ("zv_replay_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / out_path / "replays");
    app_path = folder.string() + "/";
    stg.num_acf = 1;
    stg.save_preferences = 1;
    geoid.radius = 6378145.0;
  }
  // The replay goes with the folder, so its size has to be read while the fixture still lives.
  ~bench_folder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

void BM_save_replay(benchmark::State& state)
{
  bench_folder f;
  fill_recording();
  for (auto _ : state)
    if (pref.IO_sta(pref_replay, 1, replay_file.c_str()) != 1) state.SkipWithError("save failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(f.folder / replay_file)));
}
BENCHMARK(BM_save_replay)->Unit(benchmark::kMillisecond);

void BM_load_replay(benchmark::State& state)
{
  bench_folder f;
  fill_recording();
  pref.IO_sta(pref_replay, 1, replay_file.c_str());
  for (auto _ : state)
    if (pref.IO_sta(pref_replay, 0, replay_file.c_str()) != 1 || snap[0].size() != sample_count)
      state.SkipWithError("load failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(f.folder / replay_file)));
}
BENCHMARK(BM_load_replay)->Unit(benchmark::kMillisecond);

}  // namespace
