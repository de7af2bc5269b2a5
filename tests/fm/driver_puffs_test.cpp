/*
 * Counts the smoke, dust and spray puffs that the user's aircraft emits from its engines, its
 * parts and its JATO units. A test sets up the aircraft, calls one puff stage and compares the
 * number of live puffs before and after. The stages depend on the tick flags in xtim, and engine
 * dust also depends on the ground last found by the aircraft's probe.
 */
#include <gtest/gtest.h>

#include "driver_fixture.h"
#include "sky/puff.h"
#include "support/test_ground.h"
#include "world/yter.h"

namespace {

using Puffs = driver_fixture;

flt_class& user() { return flt[0]; }

// A high-bypass jet whose exhaust puff has size 1 and alpha 0.03 at 15 C,
// high above the ground.
void jet()
{
  veh[0].acf_num_engn = 1;
  veh[0].engn[0].type = 5;
  veh[0].acf_face_jet = 3.14159274f;
  veh[0].acf_exhaust_rat = 1.0f;
  // Dust needs a height below ten times this size, here 100 m, so the 1000 m set below keeps the
  // base case free of it.
  veh[0].acf_size_tot = 10.0f;
  flt_engn_class& e = user().engn[0];
  e.thro_use = 1.0f;
  e.running = 1.0f;
  user().sigma = 0.5f;
  user().temperature_ambient_c = 15.0f;
  user().y_agl = 1000.0f;
  user().local_vx = 60.0f;
  xtim.sim_tick[tick_0_025s] = 1;
  // The aircraft's own probe last found dirt: the ground raises dust.
  const int surface = test_ground_surface();
  // The surface is dirt only while the probe runs. The probe slot keeps that result, and the old
  // surface is put back so that later ground queries are unaffected.
  test_ground_set_surface(yter_dirt);
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf);
  test_ground_set_surface(surface);
}

int puffs_from(void (flt_class::*stage)())
{
  // Working with the difference means puffs already alive do not affect the result.
  const int before = puff.live_count.load();
  (user().*stage)();
  return puff.live_count.load() - before;
}

}  // namespace

TEST_F(Puffs, EnginePuffsByEngineAndGround)
{
  struct row {
    const char* what;
    void (*change)();
    int puffs;
  };
  // Counts add up by source: 1 for exhaust, 2 for dust and 1 for spray. Dry dust gives 1 + 2 = 3
  // and wet dust 1 + 2 + 1 = 4; in the last row the exhaust drops out, which leaves 3.
  const row rows[] = {
      {"jet exhaust", [] {}, 1},
      {"only on the 40-per-second tick", [] { xtim.sim_tick[tick_0_025s] = 0; }, 0},
      {"electric engines do not smoke", [] { veh[0].engn[0].type = 3; }, 0},
      {"a piston driving a tail rotor", [] { veh[0].engn[0].type = 0; veh[0].prop[0].prop_type = 5; }, 0},
      {"separated engine", [] { user().fail.state[270] = fail_state_failed; }, 0},
      {"near dusty ground: two dust puffs", [] { user().y_agl = 5.0f; }, 3},
      {"at exactly ten sizes up: none", [] { user().y_agl = 100.0f; }, 1},
      {"wet and dusty", [] { user().y_agl = 5.0f; user().wxr.runway_friction = 2; }, 4},
      {"faint exhaust near a wet runway: spray only",
       [] { user().y_agl = 5.0f; user().wxr.runway_friction = 2; user().sigma = 0.04f; veh[0].acf_size_tot = 1.0f; user().y_agl = 0.5f; }, 3},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // The order matters: the reset removes the previous row's change, jet() builds the base case,
    // and the row's change comes last because jet() would overwrite it.
    reset_world();
    jet();
    r.change();
    EXPECT_EQ(puffs_from(&flt_class::puff_engines), r.puffs);
  }
}

TEST_F(Puffs, PartAndJatoPuffs)
{
  // Both tick flags are on, so timing holds back neither stage and the counts depend on the puff
  // settings alone.
  xtim.sim_tick[tick_0_05s] = 1;
  xtim.sim_tick[tick_0_025s] = 1;
  flt_part_class& p = user().part[40];
  p.puff_kind = 5;
  p.puff_size = 1.0f;
  p.puff_alpha = 0.5f;
  EXPECT_EQ(puffs_from(&flt_class::puff_parts), 1);
  p.puff_alpha = 0.01f;  // not above the threshold
  EXPECT_EQ(puffs_from(&flt_class::puff_parts), 0);

  veh[0].acf_jato_thrust = 10000.0f;
  user().jato_on = 1;
  user().speed_sound_ms = 340.0f;
  EXPECT_EQ(puffs_from(&flt_class::puff_jato), 1);
  veh[0].acf_jato_thrust = -10000.0f;  // a broken design: no puff, no fatal error
  EXPECT_EQ(puffs_from(&flt_class::puff_jato), 0);
  flt[1].jato_on = 1;  // only the user's aircraft shows JATO smoke
  // Counted by hand because puffs_from works on slot 0 only.
  const int before = puff.live_count.load();
  flt[1].puff_jato();
  EXPECT_EQ(puff.live_count.load(), before);
}
