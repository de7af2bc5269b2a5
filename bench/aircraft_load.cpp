// The stall of loading an aircraft: the default airliner into the user's
// slot with sound on, through all three stages (file, wings and
// propellers, masses, art, panel records, sound slots, weights) up to the
// placement; and the sound slots alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "placement/veh_load_sounds.h"
#include "shell/fixed_tables.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"

namespace {

// The slots made once, the reports going to files of the temporary folder
// as they go to the install folder in a run.
void set_up_once()
{
  static const bool done = [] {
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    MACIBM_fill_trig_tables();
    veh_make_slots();
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    cyc.open(tmp / "bench_aircraft_load_data.txt");
    cyc << std::fixed;
    xer.open(tmp / "bench_aircraft_load_log.txt");
    soun.sound_on = 1;
    return true;
  }();
  (void)done;
}

void BM_load_default_airliner_user_slot(benchmark::State& state)
{
  set_up_once();
  veh_class& v = veh[0];
  for (auto _ : state) {
    v.acf_path_rel = acf_path_def;
    benchmark::DoNotOptimize(v.load_veh(8, 0));
  }
  if (v.acf_path_rel != acf_path_def || v.acf_num_engn != 4) state.SkipWithError("the default airliner did not load");
}
BENCHMARK(BM_load_default_airliner_user_slot)->Unit(benchmark::kMillisecond);

void BM_fill_sound_slots_default_airliner(benchmark::State& state)
{
  set_up_once();
  veh_class& v = veh[0];
  v.acf_path_rel = acf_path_def;
  v.load_veh(8, 0);
  for (auto _ : state) fill_acf_sound_slots(v);
}
BENCHMARK(BM_fill_sound_slots_default_airliner)->Unit(benchmark::kMillisecond);

}  // namespace
