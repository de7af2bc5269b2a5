// The flight model's cost: one frame of twenty default airliners in flight,
// on the main thread alone and spread over pools of workers, at one and at
// ten sub-steps a frame, with the heap allocations made inside the step;
// and the force of one element of the airliner's main wing. On a shared
// machine a frame on workers now and then waits milliseconds for a thread
// the system has put aside, so the median and 90th-percentile frame are
// reported besides the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "fm/flit_per_frame.h"
#include "fm/flt.h"
#include "shell/fixed_tables.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "support/allocation_counter.h"
#include "utl/geoid.h"
#include "utl/threadpool.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

namespace {

constexpr int aircraft = 20;
constexpr int frames_per_flight = 600;
constexpr int main_wing_right = 9;

// Twenty airliners, every slot loaded (slot 0 as the user's aircraft, the
// rest computer-flown) and set loose in level flight at staggered heights;
// the state they start in, to put them back in the air.
struct airliner_fleet {
  airliner_fleet()
  {
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    MACIBM_fill_trig_tables();
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.gm = 3.986e14f;
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    geoid.lon_ctr = 0.0f;
    geoid.lat_ctr = 0.0f;
    veh_make_slots();
    for (int p = 0; p < aircraft; ++p) {
      veh_class& v = veh[static_cast<std::size_t>(p)];
      v.acf_path_rel = acf_path_def;
      v.load_veh(3, 0);
      flt_class& f = flt[static_cast<std::size_t>(p)];
      loaded = loaded && f.update_type == (p == 0 ? 1 : 3);
      f.local_y = 2000.0 + 50.0 * p;
      f.local_vz = -140.0f;
      f.gear_handle_down = 0;
      f.parkbrake = 0.0f;
    }
    stg.num_acf = aircraft;
    stg.ai_flies_aircraft = 0;
    xtim.frame_period = 1.0f / 60.0f;
    what.recording_flag = 1;
    start = flt;
  }

  void replace() { flt = start; }

  // Still well clear of the ground, so a flight measures airborne frames.
  static bool airborne()
  {
    for (int p = 0; p < aircraft; ++p)
      if (!(flt[static_cast<std::size_t>(p)].local_y > 1000.0)) return false;
    return true;
  }

  std::vector<flt_class> start;
  bool loaded = true;
};

airliner_fleet& fleet()
{
  static airliner_fleet f;
  return f;
}

void BM_flit_per_frame(benchmark::State& state)
{
  airliner_fleet& f = fleet();
  if (!f.loaded) {
    state.SkipWithError("the airliner did not load");
    return;
  }
  const int sub_steps = static_cast<int>(state.range(0));
  const int workers = static_cast<int>(state.range(1));
  std::unique_ptr<UTL_threadpool> pool;
  if (workers > 0) pool = std::make_unique<UTL_threadpool>(workers);
  g_threadpool = pool.get();
  stg.fms_per_frame = sub_steps;
  f.replace();

  allocations = 0;
  long long frames = 0;
  int in_flight = 0;
  std::vector<double> frame_ms;
  frame_ms.reserve(1 << 16);
  for (auto _ : state) {
    if (in_flight == frames_per_flight) {
      state.PauseTiming();
      if (!f.airborne()) {
        state.SkipWithError("an aircraft came down during a flight");
        break;
      }
      f.replace();
      in_flight = 0;
      state.ResumeTiming();
    }
    ++xtim.frame_count;
    const auto began = std::chrono::steady_clock::now();
    counting = true;
    flit_per_frame();
    counting = false;
    frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    ++in_flight;
    ++frames;
  }
  g_threadpool = nullptr;

  // One iteration is one frame: the reported time is the time per frame.
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations.load()) / static_cast<double>(frames) : 0.0;
  if (!frame_ms.empty()) {
    std::sort(frame_ms.begin(), frame_ms.end());
    state.counters["median_ms"] = frame_ms[frame_ms.size() / 2];
    state.counters["p90_ms"] = frame_ms[frame_ms.size() * 9 / 10];
  }
}
BENCHMARK(BM_flit_per_frame)
    ->ArgNames({"sub_steps", "workers"})
    ->ArgsProduct({{1, 10}, {0, 1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One element half-way out along the right main wing, in the flow the
// airliner flies in after a second of flight.
void BM_get_el_force(benchmark::State& state)
{
  airliner_fleet& fl = fleet();
  if (!fl.loaded) {
    state.SkipWithError("the airliner did not load");
    return;
  }
  g_threadpool = nullptr;
  stg.fms_per_frame = 1;
  fl.replace();
  for (int i = 0; i < 60; ++i) {
    ++xtim.frame_count;
    flit_per_frame();
  }
  flt_class& f = flt[1];
  const int element = veh[1].wing[main_wing_right].els / 2;
  float lift = 0.0f, drag = 0.0f, moment = 0.0f;
  for (auto _ : state) {
    f.get_el_force(main_wing_right, element, 0, 0.0f, 0.0f, 0.0f, 0.0f, &lift, &drag, &moment, 0.0f, 0.0f, 0.0f);
    benchmark::DoNotOptimize(lift);
    benchmark::DoNotOptimize(drag);
    benchmark::DoNotOptimize(moment);
  }
  if (!(lift > 0.0f)) state.SkipWithError("the element carries no lift");
}
BENCHMARK(BM_get_el_force)->Unit(benchmark::kNanosecond);

}  // namespace
