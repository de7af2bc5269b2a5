// One frame of the program through the frame pump with no world and no
// window open: the fixed cost every frame pays for events, time, the
// interface step and the buffer swap. Reports the median frame besides the
// mean, since the swap's cost varies with the display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "fm/flt.h"
#include "shell/event_proc.h"
#include "support/bench_window.h"

namespace {

void BM_empty_frame(benchmark::State& state)
{
  if (!open_bench_window()) {
    state.SkipWithError("no X display with OpenGL");
    return;
  }
  // No aircraft: the frame skips the world's step, which would advance
  // and draw a world that was never loaded.
  flt.clear();
  for (int i = 0; i < 10; ++i) MACIBM_event_proc();
  std::vector<double> frames_us;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    MACIBM_event_proc();
    frames_us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames_us.begin(), frames_us.end());
  state.counters["median_us"] = frames_us[frames_us.size() / 2];
}
BENCHMARK(BM_empty_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
