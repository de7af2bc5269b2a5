// Recording 50,000 samples of one aircraft in flight: time, and memory per
// sample of the column store.
#include <benchmark/benchmark.h>

#include <cmath>

#include "fm/flt.h"
#include "support/snapshot_world.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr int sample_count = 50000;

void set_up_world()
{
  set_up_snapshot_world();
  veh[0].acf_path_rel = "Aircraft/Test/test.acf";
}

// The aircraft flies a slow turn with its engine and controls moving.
void fly(int k)
{
  flt_class& f = flt[0];
  const double t = k * 0.1;
  f.local_x = 2000.0 * std::sin(t * 0.01);
  f.local_y = 1000.0 + 0.5 * t;
  f.local_z = -2000.0 * std::cos(t * 0.01);
  f.psi = static_cast<float>(std::fmod(t * 0.573, 360.0));
  f.phi = 20.0f;
  f.yoke_roll_ratio = static_cast<float>(0.1 * std::sin(t));
  f.engn[0].N1 = static_cast<float>(85.0 + std::sin(t * 0.1));
  f.groundspeed = 60.0f;
  xtim.total_running_time = static_cast<float>(t);
}

void BM_record_50000_samples(benchmark::State& state)
{
  set_up_world();
  std::size_t bytes = 0;
  for (auto _ : state) {
    snap[0].zero_path();
    for (int k = 0; k < sample_count; ++k) {
      fly(k);
      shot_struct s;
      snap[0].snap_save(0, s, snap_use_record);
      snap[0].append(s);
    }
    bytes = snap[0].items.stored_bytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes_per_sample"] = static_cast<double>(bytes) / sample_count;
}
BENCHMARK(BM_record_50000_samples)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
