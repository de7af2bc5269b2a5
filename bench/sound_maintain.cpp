// The per-frame sound upkeep with 20 aircraft in the world and the user's
// four engines changing speed every frame, so every engine slot is
// retuned, on OpenAL's null output device.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "fm/flt.h"
#include "placement/veh_load_sounds.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"

namespace {

// Times SOUND_maintain while the first aircraft's engine speeds change on every iteration. The
// world, the sound system and the first aircraft's sounds are set up once, and later runs reuse
// them. If the sound system does not start, the benchmark is skipped with an error.
constexpr int aircraft = 20;
constexpr int engines = 4;

bool open_null_device()
{
  const std::string conf = "/tmp/zv_bench_sound_alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers=null\n";
  // Must come before SOUND_init, since OpenAL Soft reads this variable when it loads its
  // configuration.
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  flt.assign(aircraft, flt_class{});
  veh.assign(aircraft, veh_class{});
  for (int a = 0; a < aircraft; ++a) {
    veh_class& v = veh[static_cast<std::size_t>(a)];
    // Points into veh's own storage, which is why veh gets its full size before this loop.
    flt[static_cast<std::size_t>(a)].veh_link = &v;
    v.acf_num_engn = v.acf_num_prop = engines;
    for (int e = 0; e < engines; ++e) v.engn[static_cast<std::size_t>(e)].type = 2;  // turboprops
    v.acf_snd_N1 = 100.0f;
    v.acf_snd_rpm_prp = 2000.0f;
    v.acf_snd_kias = 150.0f;
    v.acf_has_APU_switch = 1;
  }
  if (soun.SOUND_init() == 0) return false;
  soun.has_sound = soun.sound_on = 1;
  fill_acf_sound_slots(veh[0]);
  return true;
}

void BM_SoundMaintain(benchmark::State& state)
{
  // The library calls this function several times, and the static keeps the set-up to the first
  // call.
  static const bool open = open_null_device();
  if (!open) {
    state.SkipWithError("no OpenAL device");
    return;
  }
  flt_class& f = flt[0];
  f.true_airspeed = 60.0f;
  f.calibrated_airspeed = 110.0f;
  f.onground_any = 1;
  f.groundspeed = 30.0f;
  float n1 = 60.0f;
  for (auto _ : state) {
    // Climbs from 60 in steps of 0.7 to about 100.6, then drops back to 60.
    n1 = n1 > 100.0f ? 60.0f : n1 + 0.7f;
    for (int e = 0; e < engines; ++e) {
      f.engn[static_cast<std::size_t>(e)].N1 = n1 + static_cast<float>(e);
      f.engn[static_cast<std::size_t>(e)].point_tacrad = n1 * 2.0f;
      f.engn[static_cast<std::size_t>(e)].running = 1.0f;
    }
    soun.SOUND_maintain();
  }
}
BENCHMARK(BM_SoundMaintain)->Unit(benchmark::kMicrosecond);

}  // namespace
