// The navaid reception check as the receivers use it in one flight-model
// step: six receivers each asking about every navaid of a table, over a
// continent-sized table and over the install's own around KSEA.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "panel/navt.h"
#include "shell/shell_globals.h"

namespace {

constexpr int receivers = 6;

void fill(int count)
{
  std::srand(7);
  vec_nav.assign(static_cast<std::size_t>(count), vec_nav_struct{});
  for (vec_nav_struct& n : vec_nav) {
    n.type = 2 + std::rand() % 12;
    n.lat = 25.0f + 25.0f * static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
    n.lon = -125.0f + 55.0f * static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
    n.range_mtr = 130.0f * 1852.0f;
    n.name = "KSEA 16L OM";
  }
  if (flt.empty()) flt.assign(1, flt_class{});
  flt[0].lat_deg = 47.45;
  flt[0].lon_deg = -122.31;
  flt[0].ele_mtr = 1000.0f;
}

void run(benchmark::State& state)
{
  fill(static_cast<int>(state.range(0)));
  stg.shut_down_tailwind_ils = static_cast<int>(state.range(1));
  const int count = static_cast<int>(vec_nav.size());
  for (auto _ : state) {
    int heard = 0;
    for (int r = 0; r < receivers; ++r) {
      float minrange = 9.9e9f, wander = 0.0f;
      for (int i = 0; i < count; ++i) heard += navt.check_nav(i, &minrange, &wander);
    }
    benchmark::DoNotOptimize(heard);
  }
  state.SetLabel("6 receivers x whole table per step");
}

}  // namespace

// The install's table holds 21 navaids plus the 8 ship records.
BENCHMARK(run)->Args({29, 0})->Args({29, 1})->Args({25000, 0})->Args({25000, 1})->Unit(benchmark::kMicrosecond);
