// The plug-in host's hot paths: registering every data reference, finding
// references by name, get and set through the manager, and the navaid
// search plug-ins make over the whole navigation database.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "plugins/zvdatarefs.h"
#include "plugins/zvp_navigation.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"
#include "veh/veh_slots.h"

namespace {

// Times the data reference calls on the program's own table of references, and the navaid search
// on made-up navigation data. The data reference benchmarks each call load_manager() first, and
// its static initialiser makes the aircraft slots and then starts the plug-ins once per process,
// however many benchmarks run. They then step through names or handles in turn, so a figure is an
// average over many references and not the cost of one. The navaid benchmarks skip the manager and
// fill the global tables instead.
void load_manager()
{
  static const bool loaded = [] {
    veh_make_slots();
    ZVPInitializePlugins(ZV_INSTALL_DIR "/");
    return true;
  }();
  benchmark::DoNotOptimize(loaded);
}

// The table ends at an item with a null name. Types must match exactly, and only writable items
// are kept, so the get and set benchmarks run over the same handles. Callers index the result
// without a test for empty, so the table needs at least one such item.
std::vector<zvpm_dataref> handles_of_type(int type)
{
  std::vector<zvpm_dataref> out;
  for (const FunctionItem* item = gFunctionItems; item->name; ++item)
    if (item->type == type && item->writable) out.push_back(zvpmFindDataRef(item->name));
  return out;
}

void BM_register_every_dataref(benchmark::State& state)
{
  load_manager();
  for (auto _ : state) {
    // Only registering is timed. Each pass removes what the last one registered, and the final
    // pass leaves the references in place for the benchmarks that follow.
    state.PauseTiming();
    for (const FunctionItem* item = gFunctionItems; item->name; ++item)
      zvpmUnregisterDataAccessor(zvpmFindDataRef(item->name));
    state.ResumeTiming();
    benchmark::DoNotOptimize(ZVDataRefs_Register());
  }
}
BENCHMARK(BM_register_every_dataref)->Unit(benchmark::kMillisecond);

void BM_find_dataref(benchmark::State& state)
{
  load_manager();
  std::vector<std::string> names;
  for (const FunctionItem* item = gFunctionItems; item->name; ++item) names.emplace_back(item->name);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zvpmFindDataRef(names[k].c_str()));
    if (++k == names.size()) k = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_find_dataref);

void BM_get_scalar(benchmark::State& state)
{
  load_manager();
  const std::vector<zvpm_dataref> h = handles_of_type(zvpm_type_float);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zvpmGetDataf(h[k]));
    if (++k == h.size()) k = 0;
  }
}
BENCHMARK(BM_get_scalar);

void BM_set_scalar(benchmark::State& state)
{
  load_manager();
  const std::vector<zvpm_dataref> h = handles_of_type(zvpm_type_float);
  std::vector<float> was;
  // Read before the loop, so each reference is set to the value it already had.
  for (zvpm_dataref r : h) was.push_back(zvpmGetDataf(r));
  std::size_t k = 0;
  for (auto _ : state) {
    zvpmSetDataf(h[k], was[k]);
    if (++k == h.size()) k = 0;
  }
}
BENCHMARK(BM_set_scalar);

void BM_get_array8(benchmark::State& state)
{
  load_manager();
  const std::vector<zvpm_dataref> h = handles_of_type(zvpm_type_float_array);
  float values[8];
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zvpmGetDatavf(h[k], values, 0, 8));
    if (++k == h.size()) k = 0;
  }
}
BENCHMARK(BM_get_array8);

void BM_set_array8(benchmark::State& state)
{
  load_manager();
  const std::vector<zvpm_dataref> h = handles_of_type(zvpm_type_float_array);
  std::vector<std::vector<float>> was;
  for (zvpm_dataref r : h) {
    // Starts as eight zeros, so elements that the get leaves unfilled are still defined when they
    // are set back.
    was.emplace_back(8, 0.0f);
    zvpmGetDatavf(r, was.back().data(), 0, 8);
  }
  std::size_t k = 0;
  for (auto _ : state) {
    zvpmSetDatavf(h[k], was[k].data(), 0, 8);
    if (++k == h.size()) k = 0;
  }
}
BENCHMARK(BM_set_array8);

// 20,000 navaids and 5,000 fixes spread over a few degrees, sorted by kind.
void fill_navigation()
{
  vec_nav.assign(20000, {});
  for (int i = 0; i < 20000; ++i) {
    vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
    // Blocks of 5000 give types 2, 3, 4 and 5 in rising order, which keeps the table sorted.
    n.type = 2 + i / 5000;
    // A grid of 200 latitudes by 100 longitudes, one navaid at each point: number 5050 has
    // remainder 50 and quotient 25, so it lies at 46.0, -121.5.
    n.lat = 45.0f + static_cast<float>(i % 200) * 0.02f;
    n.lon = -122.0f + static_cast<float>(i / 200) * 0.02f;
    n.freq = 10800 + i % 1000;
    // Identifiers repeat every 1000 navaids, while the names below are unique.
    std::snprintf(n.id, sizeof n.id, "N%03d", i % 1000);
    n.name = "NAVAID " + std::to_string(i);
  }
  vec_fix.assign(5000, {});
  for (int i = 0; i < 5000; ++i) {
    vec_fix_struct& f = vec_fix[static_cast<std::size_t>(i)];
    f.lat = 45.0f + static_cast<float>(i % 100) * 0.03f;
    f.lon = -122.0f + static_cast<float>(i / 100) * 0.03f;
    std::snprintf(f.id, sizeof f.id, "FX%04d", i);
  }
  vec_apt.clear();
}

void BM_find_navaid_by_fragment(benchmark::State& state)
{
  fill_navigation();
  // The fragment fits eleven names: 1999 itself and 19990 to 19999.
  for (auto _ : state) benchmark::DoNotOptimize(ZVFindNavAid("NAVAID 1999", nullptr, nullptr, nullptr, nullptr, 0xFFFF));
}
BENCHMARK(BM_find_navaid_by_fragment)->Unit(benchmark::kMillisecond);

void BM_find_navaid_by_position(benchmark::State& state)
{
  fill_navigation();
  // The grid point of navaid 5050, apart from float rounding, so the search has a match at almost
  // no distance.
  float lat = 46.0f, lon = -121.5f;
  for (auto _ : state) benchmark::DoNotOptimize(ZVFindNavAid(nullptr, nullptr, &lat, &lon, nullptr, 0xFFFF));
}
BENCHMARK(BM_find_navaid_by_position)->Unit(benchmark::kMillisecond);

}  // namespace
