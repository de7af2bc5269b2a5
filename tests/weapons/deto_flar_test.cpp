/*
 * Exercises explosions, craters, weapon hits and decoys by adding events directly and stepping
 * them by hand, with no weapon in flight. Time passes only through the frame_period a test sets
 * and the number of step calls it makes. Entries live in global lists where a spent one stays with
 * active at 0, so tests watch that flag rather than the list's size. Tests that index or count
 * entries without clearing a list first rely on it being empty when they start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "support/captured_log.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "sky/ligt.h"
#include "sky/puff.h"
#include "weapons/deto.h"
#include "weapons/flar.h"
#include "weapons/wpn.h"

TEST(Detonations, AnExplosionStartsNearItsPointAndFades)
{
  deto.deto_add(0, 0, deto_explosion, 10.0f, 20.0f, 30.0f, 10.0f, 1.0f, 0.0f);
  ASSERT_EQ(deto.vec_exp.size(), 1u);
  const exp_struct& e = deto.vec_exp[0];
  EXPECT_NEAR(e.x, 10.0f, 2.0f);
  EXPECT_NEAR(e.y, 20.0f, 2.0f);
  EXPECT_NEAR(e.z, 30.0f, 2.0f);
  for (const float v : {e.vx, e.vy, e.vz}) EXPECT_LE(std::fabs(v), 100.0f);
  EXPECT_GE(e.radius, 2.0f);
  EXPECT_LE(e.radius, 10.0f);
  xtim.frame_period = 0.05f;
  int frames = 0;
  // The cap of 1000 frames ends the loop if the explosion never fades. The limits below allow a
  // life of 10 to 35 frames of 0.05 s.
  while (deto.vec_exp[0].active != 0 && frames < 1000) {
    deto.explosion_plot(nullptr);
    ++frames;
  }
  EXPECT_GE(frames * 0.05f, 0.5f);
  EXPECT_LE(frames * 0.05f, 1.75f);
  deto.deto_add(0, 0, deto_explosion, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
  EXPECT_EQ(deto.vec_exp.size(), 1u) << "a spent entry is reused";
}

TEST(Detonations, BadEventsAreDroppedWithALogLine)
{
  captured_log log;
  // Each call carries one bad value: an index of 20, an index of 25, a NaN coordinate and a
  // negative aircraft number.
  deto.deto_add(20, 0, deto_explosion, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
  deto.deto_add(0, 25, deto_crater, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
  deto.deto_add(0, 0, deto_crater, NAN, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
  deto.deto_hit_acf(-1);
  EXPECT_TRUE(deto.vec_exp.empty());
  EXPECT_TRUE(deto.vec_cra.empty());
  EXPECT_NE(log.text().find("dropped"), std::string::npos);
}

TEST(Detonations, CratersFadeBySize)
{
  xtim.frame_period = 0.05f;
  // Life is not proportional to size: twenty times the size lasts a hundred times as long, 2000
  // frames against 20. The tolerance of 0.06 s leaves room for one frame more or less.
  for (const auto& [size, seconds] : {std::pair{0.5f, 1.0f}, std::pair{10.0f, 100.0f}}) {
    deto.vec_cra.clear();
    deto.deto_add(0, 0, deto_crater, 0.0f, 0.0f, 0.0f, size, 1.0f, 0.0f);
    int frames = 0;
    while (deto.vec_cra[0].active != 0 && frames < 100000) {
      deto.crater_plot(nullptr);
      ++frames;
    }
    EXPECT_NEAR(frames * 0.05f, seconds, 0.06f) << size;
  }
}

TEST(Detonations, AHitDestroysAnAircraftOnce)
{
  veh_make_slots();
  veh[3].wpn[2].exists = 1;
  veh[3].wpn[24].exists = 1;
  deto.deto_hit_acf(3);
  EXPECT_EQ(flt[3].destroyed_by_weapon, 1);
  for (const int failure : {22, 136, 270, 277, 461, 462, 463, 464}) EXPECT_EQ(flt[3].fail.state[failure], fail_state_failed) << failure;
  EXPECT_EQ(veh[3].wpn[2].exists, 0);
  EXPECT_EQ(veh[3].wpn[24].exists, 1) << "slot 24 carries nothing";
  // Clearing one failure by hand makes a repeat visible: if the second hit ran the failures again,
  // this state would be set once more.
  flt[3].fail.state[22] = 0;
  deto.deto_hit_acf(3);
  EXPECT_EQ(flt[3].fail.state[22], 0) << "the second hit fails nothing again";
}

TEST(Decoys, TheLastDecoyOfTheKindWithin500MetresDrawsTheMissile)
{
  vec_flare.clear();
  auto put = [](int kind, float x) {
    flare_struct f;
    f.kind = kind;
    f.active = 1;
    f.x = x;
    vec_flare.push_back(f);
  };
  put(flar_flare, 400.0f);
  put(flar_chaff, 100.0f);
  put(flar_flare, 450.0f);
  put(flar_flare, 600.0f);
  int j = -1;
  float x = 0.0f, y = 0.0f, z = 0.0f, speed = 5.0f;
  // The target is at the origin. Flares at 400 and 450 m are both in range, and the later entry
  // wins over the nearer one; the chaff is of the wrong kind and 600 m is too far. This call only
  // stores the index in j.
  flar.chase_a_flare(&j, &x, &y, &z, &speed, flar_flare);
  EXPECT_EQ(j, 2);
  EXPECT_EQ(x, 0.0f) << "the aim point moves from the next call on";
  flar.chase_a_flare(&j, &x, &y, &z, &speed, flar_flare);
  EXPECT_EQ(x, 450.0f);
  EXPECT_EQ(speed, 0.0f);
  vec_flare[2].active = 0;  // burnt out: back to scanning from the target
  // The aim point still sits on the burnt-out flare, so it is put back to the target before ranges
  // are measured again.
  x = 0.0f;
  flar.chase_a_flare(&j, &x, &y, &z, &speed, flar_chaff);
  EXPECT_EQ(j, 1);
}

TEST(Decoys, ObjectsLeaveThroughTheBellyAndSettleOnTheGround)
{
  veh_make_slots();
  vec_flare.clear();
  flt[1].local_y = 1.0;
  flt[1].local_vz = -100.0f;
  flar.make_chaff_flare(1, flar_flare);
  ASSERT_EQ(vec_flare.size(), 1u);
  EXPECT_LT(vec_flare[0].vy, -14.9f);
  EXPECT_GT(vec_flare[0].vy, -30.1f);
  EXPECT_EQ(vec_flare[0].vz, -100.0f);
  xtim.frame_period = 0.05f;
  flt[1].sigma = 1.0f;
  // 320 frames of 0.05 s are 16 s, one second more than a flare burns.
  for (int i = 0; i < 320; ++i) flar.calc_chaff_flare_per_frame();
  EXPECT_EQ(vec_flare[0].active, 0) << "a flare burns 15 s";
}

TEST(Detonations, AHitOnTheUsersAircraftCracksTheWindshield)
{
  veh_make_slots();
  // Emptied first so that the count below comes from this hit alone. It is checked as a range, not
  // as one fixed number.
  ligt.reset_hail();
  deto.deto_hit_acf(0);
  EXPECT_GE(ligt.hailhit_count, 20);
  EXPECT_LE(ligt.hailhit_count, 40);
  EXPECT_EQ(flt[0].destroyed_by_weapon, 1);
}

TEST(Decoys, BurningFlaresLeaveASmokeTrailAndChaffNone)
{
  veh_make_slots();
  vec_flare.clear();
  puff.puff_clear();
  flar.make_chaff_flare(1, flar_chaff);
  // The tick is set by hand because nothing here advances the clock; smoke is only added in a
  // render where it is set.
  xtim.sim_tick[tick_0_025s] = 1;
  const int before = puff.live_count.load();
  flar.plot_chaff_flare_per_render();
  EXPECT_EQ(puff.live_count.load(), before);
  flar.make_chaff_flare(1, flar_flare);
  flar.plot_chaff_flare_per_render();
  // The chaff dropped earlier is still in the list, so a rise of exactly one also shows that it
  // adds no smoke beside a flare.
  EXPECT_EQ(puff.live_count.load(), before + 1);
  xtim.sim_tick[tick_0_025s] = 0;
  flar.plot_chaff_flare_per_render();
  EXPECT_EQ(puff.live_count.load(), before + 1) << "only on the 40-per-second tick";
  puff.puff_clear();
}
