// The FFT water step of one frame: the four 256 x 256 bands queued on the
// worker pool and collected, as the frame does (the collection normally
// happens one frame later; here it is waited for at once so each
// iteration is one whole step). Arguments: the number of workers.
#include <benchmark/benchmark.h>

#include <memory>

#include "render/ren_water.h"
#include "render/water_fft.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "utl/threadpool.h"

namespace {

void BM_fft_water_step(benchmark::State& state)
{
  auto pool = std::make_unique<UTL_threadpool>(static_cast<int>(state.range(0)));
  g_threadpool = pool.get();
  for (int i = 0; i < water_wave_bands; ++i) {
    water_fft_band(i)->per_frame(true);
    water_fft_band(i)->collect();
  }
  for (auto _ : state) {
    xtim.total_running_time += 0.02f;
    for (int i = 0; i < water_wave_bands; ++i) water_fft_band(i)->per_frame(false);
    for (int i = 0; i < water_wave_bands; ++i) water_fft_band(i)->collect();
  }
  g_threadpool = nullptr;
  pool.reset();
}
BENCHMARK(BM_fft_water_step)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
