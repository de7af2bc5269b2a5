// Reading every instrument spec file of the install folder, as
// each build of the user aircraft's panel does.
#include <benchmark/benchmark.h>

#include <string>

#include "panel/inst_specs.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

void BM_init_tapes_specs(benchmark::State& state)
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  if (veh.empty()) veh.resize(1);
  veh[0].acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
  for (auto _ : state) {
    init_tapes_specs();
    benchmark::DoNotOptimize(cus_dat_1.data());
  }
}
BENCHMARK(BM_init_tapes_specs)->Unit(benchmark::kMillisecond);

}  // namespace
