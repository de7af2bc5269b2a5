// Packing and unpacking one flight snapshot of an aircraft in flight.
#include <benchmark/benchmark.h>

#include "fm/flt.h"
#include "support/snapshot_world.h"
#include "sim/snap_io.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

// Times packing an aircraft's state into a shot with snap_io, unpacking between two shots, and
// turning a shot into bytes. Each benchmark first rebuilds the same world with aircraft 3 posed in
// it, so a position moved by one run does not carry into the next. The fifth argument of snap_io
// sets the direction: 0 fills the shot, 1 writes back into the aircraft.
void set_up_world()
{
  set_up_snapshot_world();
  flt_class& f = flt[3];
  f.update_type = 1;
  f.local_x = 1500.0;
  f.local_y = 900.0;
  f.local_z = -2500.0;
  f.psi = 75.0f;
  f.engn[0].N1 = 85.0f;
}

void BM_snapshot_pack(benchmark::State& state)
{
  set_up_world();
  shot_struct s;
  for (auto _ : state) {
    snap_io(3, &s, &s, 0.0f, 0, snap_use_record);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_snapshot_pack);

void BM_snapshot_unpack(benchmark::State& state)
{
  set_up_world();
  shot_struct a, b;
  snap_io(3, &a, &a, 0.0f, 0, snap_use_record);
  // The aircraft moves from 1500 to 1530 between the packs, so a and b come from different
  // positions.
  flt[3].local_x += 30.0;
  snap_io(3, &b, &b, 0.0f, 0, snap_use_record);
  for (auto _ : state) {
    shot_struct lo = a;  // unpacking consumes the failure words
    snap_io(3, &lo, &b, 0.4f, 1, snap_use_record);
    benchmark::DoNotOptimize(flt[3].local_x);
  }
}
BENCHMARK(BM_snapshot_unpack);

// A hundred packs, the budget being half a millisecond.
void BM_snapshot_pack_100(benchmark::State& state)
{
  set_up_world();
  shot_struct s;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      snap_io(3, &s, &s, 0.0f, 0, snap_use_record);
      benchmark::DoNotOptimize(s);
    }
  }
}
BENCHMARK(BM_snapshot_pack_100)->Unit(benchmark::kMicrosecond);

void BM_snapshot_to_bytes(benchmark::State& state)
{
  set_up_world();
  shot_struct s;
  // Packed once before the loop, so only the byte conversion is timed.
  snap_io(3, &s, &s, 0.0f, 0, snap_use_record);
  shot_buffer out;
  for (auto _ : state) {
    shot_to_bytes(s, out.data());
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_snapshot_to_bytes);

}  // namespace
