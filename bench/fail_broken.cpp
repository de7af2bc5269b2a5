// The failure test as the flight-model tasks call it: a plain failure
// flag, and an electrical item whose power is checked, from one thread and
// from eight, each with its own aircraft as the tasks have.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

struct aircraft {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  aircraft()
  {
    v->acf_num_buses = 2;
    v->acf_red_lo_bat_volt = 20.0f;
    v->acf_esys_bus_bit_add[124] = 3;  // nav lights on buses 1 and 2
    v->acf_esys_amperage[124] = 2.0f;
    f->veh_link = v.get();
    f->avionics_on = 1;
    f->bus_volts[1] = 28.0f;
  }
};

void BM_broken(benchmark::State& state)
{
  aircraft a;  // one per thread
  const flt_class& f = *a.f;
  const int kind = static_cast<int>(state.range(0));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.broken(kind, 124, 0));
    benchmark::DoNotOptimize(f.broken(kind, 262, i & 7));
    ++i;
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_broken)->Arg(0)->Arg(1)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
