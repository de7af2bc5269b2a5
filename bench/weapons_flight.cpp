// The weapon steps of one flight-model frame with 200 gun rounds and 20
// missiles in flight over 20 aircraft: every missile homes on an aircraft,
// every round is tested against every aircraft.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/wpn.h"

namespace {

// Times force_wpn followed by integ_wpn for two weapon slots on every aircraft, slot 0 holding a
// missile and slot 1 a gun with its rounds. The set-up spreads the aircraft out, gives each a
// target and puts its weapons in flight. After each step the loop restores what would otherwise
// thin out the load, so later iterations do comparable work.
constexpr int aircraft = 20;
constexpr int missiles_per_aircraft = 1;
constexpr int rounds_per_aircraft = 10;

void set_up()
{
  geoid.planet = 0;
  geoid.radius = 6378145.0;
  // The slots have to exist before the loop below indexes flt and veh.
  veh_make_slots();
  xtim.frame_period = 1.0f / 60.0f;
  const std::string folder = std::string(ZV_INSTALL_DIR) + "/Weapons/";
  for (int p = 0; p < aircraft; ++p) {
    flt_class& f = flt[static_cast<std::size_t>(p)];
    f.update_type = p == 0 ? 1 : 2;
    f.local_x = 500.0 * p;
    f.local_y = 3000.0;
    // Staggers the aircraft in rows of five: number 7 sits at x 3500 and z -400.
    f.local_z = -200.0 * (p % 5);
    f.local_vz = -200.0f;
    f.rho = 0.9f;
    f.sigma = 0.73f;
    f.speed_sound_ms = 328.0f;
    f.pressure_pa = 79500.0f;
    // Targets form a ring, each aircraft aiming at the next and number 19 at number 0, so none
    // targets itself.
    f.plane_target_index = (p + 1) % aircraft;
    veh_class& v = veh[static_cast<std::size_t>(p)];
    v.acf_size_x = v.acf_size_z = 10.0f;
    v.acf_size_y = 3.0f;
    wpn_class& m = v.wpn[0];
    m.IO_wpn(0, p, 0, folder + "missile.wpn", 1);
    m.attach_wpn(p, 0);
    m.fired = 1;
    wpn_class& g = v.wpn[1];
    g.IO_wpn(0, p, 1, folder + "gun.wpn", 1);
    g.attach_wpn(p, 1);
    g.vec_bro.resize(rounds_per_aircraft);
    for (int r = 0; r < rounds_per_aircraft; ++r) {
      vec_bro_struct& b = g.vec_bro[static_cast<std::size_t>(r)];
      b.aircraft = p;
      b.kind = wpn_gun;
      b.mass = 0.1f;
      b.area = 0.0003f;
      b.velocity[2] = -1000.0f;
      b.position[0] = static_cast<float>(f.local_x) + 50.0f;
      b.position[1] = 3000.0f;
      // Rounds trail out along -z at 100 m spacing, the tenth 900 m beyond the first.
      b.position[2] = static_cast<float>(f.local_z) - 100.0f * r;
    }
  }
}

void BM_weapon_frame(benchmark::State& state)
{
  set_up();
  for (auto _ : state) {
    for (int p = 0; p < aircraft; ++p) {
      veh_class& v = veh[static_cast<std::size_t>(p)];
      for (int w = 0; w < 2; ++w) {
        wpn_class& x = v.wpn[static_cast<std::size_t>(w)];
        x.force_wpn(p, w);
        x.integ_wpn(p, w);
        // Keep the load the same from frame to frame.
        if (w == 0 && x.exists == 0) {
          x.exists = 1;
          // A missile that has ended is revived at the starting height, while its other state
          // stays as the step left it.
          x.y = 3000.0f;
        }
        for (vec_bro_struct& b : x.vec_bro) {
          b.kind = wpn_gun;
          // Resetting kind and age each frame keeps rounds from dropping out through either one.
          b.age = 0.0f;
        }
      }
    }
    benchmark::ClobberMemory();
  }
  state.counters["missiles"] = aircraft * missiles_per_aircraft;
  state.counters["rounds"] = aircraft * rounds_per_aircraft;
}
BENCHMARK(BM_weapon_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
