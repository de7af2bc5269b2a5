// One frame's worth of data reference reads through the plug-in manager:
// 1,000 scalar gets and 200 eight-element array gets, as panels, object
// animations and plug-ins make them.
#include <benchmark/benchmark.h>

#include <vector>

#include "fm/flt.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"
#include "veh/veh_slots.h"

namespace {

void BM_dataref_frame(benchmark::State& state)
{
  veh_make_slots();
  ZVPInitializePlugins(ZV_INSTALL_DIR "/");
  std::vector<zvpm_dataref> scalars, arrays;
  for (const FunctionItem* item = gFunctionItems; item->name; ++item) {
    const zvpm_dataref h = zvpmFindDataRef(item->name);
    if (item->type == zvpm_type_float || item->type == zvpm_type_int) scalars.push_back(h);
    if (item->type == zvpm_type_float_array) arrays.push_back(h);
  }
  float values[8];
  for (auto _ : state) {
    float sum = 0.0f;
    for (int k = 0; k < 1000; ++k) sum += zvpmGetDataf(scalars[static_cast<size_t>(k) % scalars.size()]);
    for (int k = 0; k < 200; ++k) {
      zvpmGetDatavf(arrays[static_cast<size_t>(k) % arrays.size()], values, 0, 8);
      sum += values[0];
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_dataref_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
