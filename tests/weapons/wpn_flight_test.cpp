/*
 * Flies weapons loaded from installed files through whole simulation frames and checks what they
 * hit, how they move and what they leave behind. A typical test hangs a weapon in a slot of
 * aircraft 0, places a target as aircraft 1, arms the class, holds the trigger and calls
 * weapon_range::frame() until something happens. Results are read from the global flt, veh, deto
 * and puff state, so cases looped inside one test must clear what an earlier case left. Ahead of
 * an aircraft with heading 0 is -z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "sky/puff.h"
#include "sound/soun.h"
#include "weapon_range.h"
#include "weapons/deto.h"
#include "weapons/wpn_ground.h"

namespace {

// The range is a member so that it is built before each test body and lives until the test ends.
// The tests call its functions through the class, since what they change is global.
class InstallWeapons : public ::testing::Test {
 protected:
  weapon_range range;
};

float distance(const wpn_class& w, const flt_class& f)
{
  return static_cast<float>(std::sqrt((w.x - f.local_x) * (w.x - f.local_x) + (w.y - f.local_y) * (w.y - f.local_y) +
                                      (w.z - f.local_z) * (w.z - f.local_z)));
}

}  // namespace

TEST_F(InstallWeapons, TheGuidedMissileHitsATargetFlyingStraightAndLevel)
{
  ASSERT_TRUE(weapon_range::hang(0, "missile.wpn"));
  // The target 2 km ahead and 30 degrees off to the right, crossing.
  weapon_range::place(1, 1000.0f, 2100.0f, -1800.0f, 60.0f, 200.0f);
  flt[0].plane_target_index = 1;
  weapon_range::frame();  // the carried missile's seeker takes the target
  flt[0].wepn.missiles_armed = 1;
  flt[0].fire_air_held = 1;
  const wpn_class& m = veh[0].wpn[0];
  // Kept for the failure message alone, to tell a near miss from a missile that never guided.
  float closest = 1e9f;
  // The limit is 20 s of flight at 60 frames a second; the loop ends early once the missile is
  // gone.
  for (int i = 0; i < 60 * 20 && m.exists != 0; ++i) {
    weapon_range::frame();
    closest = std::min(closest, distance(m, flt[1]));
  }
  // The fired flag stays set after the missile is gone, so the two checks together tell a launch
  // that ended from one that did not happen.
  EXPECT_EQ(m.fired, 1);
  EXPECT_EQ(m.exists, 0) << "the fuse fired; closest " << closest << " m";
  EXPECT_EQ(flt[1].destroyed_by_weapon, 1);
  EXPECT_EQ(flt[1].fail.state[22], fail_state_failed);
  EXPECT_EQ(flt[0].destroyed_by_weapon, 0);
}

TEST_F(InstallWeapons, AFlareDecoysTheHeatSeekerAndChaffDoesNot)
{
  for (const int kind : {flar_flare, flar_chaff}) {
    SCOPED_TRACE(kind);
    // Each kind starts from nothing: the slots are rebuilt before a new range is made on them, and
    // the emptied decoy list is what makes the flare's expected index 0.
    vec_flare.clear();
    veh_make_slots();
    weapon_range again;
    ASSERT_TRUE(weapon_range::hang(0, "missile.wpn"));
    weapon_range::place(1, 0.0f, 2000.0f, -3000.0f, 0.0f, 200.0f);
    flt[0].plane_target_index = 1;
    weapon_range::frame();
    flt[0].wepn.missiles_armed = 1;
    flt[0].fire_air_held = 1;
    weapon_range::frame();
    // The target dispenses one decoy as the missile leaves.
    flar.make_chaff_flare(1, kind);
    const wpn_class& m = veh[0].wpn[0];
    for (int i = 0; i < 60 * 20 && m.exists != 0; ++i) weapon_range::frame();
    if (kind == flar_flare) {
      EXPECT_EQ(m.flare_index, 0);
      EXPECT_EQ(flt[1].destroyed_by_weapon, 0) << "the missile went for the flare";
    } else {
      // -1 stands for no decoy followed, so the chaff must leave the missile on its first target.
      EXPECT_EQ(m.flare_index, -1);
      EXPECT_EQ(flt[1].destroyed_by_weapon, 1);
    }
  }
}

TEST_F(InstallWeapons, TheBombFallsOnABallisticPath)
{
  ASSERT_TRUE(weapon_range::hang(1, "bomb.wpn"));
  flt[0].wepn.bombs_armed = 1;
  flt[0].fire_gnd_held = 1;
  weapon_range::frame();
  const wpn_class& b = veh[0].wpn[1];
  ASSERT_EQ(b.fired, 1);
  // Taken after the release frame, so the path is measured from the bomb's own start and not from
  // the aircraft.
  const float x0 = b.x, y0 = b.y, z0 = b.z, vz0 = b.vz;
  float t = 0.0f;
  for (int i = 0; i < 60 * 10; ++i) {
    weapon_range::frame();
    t += range_dt;
  }
  ASSERT_EQ(b.exists, 1);
  // Ten seconds of free fall with a little drag: below the vacuum drop,
  // not far from it, and slowing slightly along track.
  const float vacuum = 0.5f * 9.79828f * t * t;
  // Ten seconds without drag give 0.5 * 9.79828 * 100, about 490 m, so a drop between roughly 416
  // and 491 m passes.
  EXPECT_LT(y0 - b.y, vacuum + 1.0f);
  EXPECT_GT(y0 - b.y, 0.85f * vacuum);
  EXPECT_NEAR(b.x, x0, 5.0f);
  // The speed along z is negative, so a smaller z means farther ahead: the bomb must cover more
  // than nine tenths of the distance it would without drag. For the same reason a greater vz in
  // the next check means slower.
  EXPECT_LT(b.z, z0 + vz0 * t * 0.9f) << "it kept most of its speed";
  EXPECT_GT(b.vz, vz0) << "drag slows it";
  // It meets the sea and leaves a crater.
  for (int i = 0; i < 60 * 30 && b.exists != 0; ++i) weapon_range::frame();
  EXPECT_EQ(b.exists, 0);
  bool crater = false;
  for (const cra_struct& c : deto.vec_cra) crater = crater || c.active != 0;
  EXPECT_TRUE(crater);
}

TEST_F(InstallWeapons, GunRoundsHitWhatTheyPointAt)
{
  ASSERT_TRUE(weapon_range::hang(2, "gun.wpn", 0.0f));
  // With no offset to the side or in height the gun sits on the aircraft's own axis, in line with
  // a target straight ahead.
  veh[0].wpna[2].v10_att_y_acf_prt_now = 0.0f;
  // Straight ahead, 400 m, flying the same way a little slower.
  weapon_range::place(1, 0.0f, 2000.0f, -400.0f, 0.0f, 240.0f);
  flt[0].wepn.guns_armed = 1;
  flt[0].fire_guns_held = 1;
  const wpn_class& g = veh[0].wpn[2];
  const int rounds = g.bul_rounds;
  for (int i = 0; i < 60 && flt[1].destroyed_by_weapon == 0; ++i) weapon_range::frame();
  EXPECT_LT(g.bul_rounds, rounds);
  EXPECT_EQ(flt[1].destroyed_by_weapon, 1);
}

TEST_F(InstallWeapons, GunRoundsMissWhatTheyDoNotPointAt)
{
  ASSERT_TRUE(weapon_range::hang(2, "gun.wpn", 0.0f));
  // The target is 300 m to the side at 400 m ahead, about 37 degrees off the gun's line. The run
  // is also twice as long as the longest allowed in the test that hits.
  weapon_range::place(1, 300.0f, 2000.0f, -400.0f, 0.0f, 240.0f);
  flt[0].wepn.guns_armed = 1;
  flt[0].fire_guns_held = 1;
  for (int i = 0; i < 120; ++i) weapon_range::frame();
  EXPECT_EQ(flt[1].destroyed_by_weapon, 0);
}

TEST_F(InstallWeapons, RocketsLeaveTheLauncherAndTheDropTankFalls)
{
  ASSERT_TRUE(weapon_range::hang(3, "rockets.wpn"));
  ASSERT_TRUE(weapon_range::hang(4, "drop_tank.wpn", -3.0f));
  flt[0].wepn.rockets_armed = 1;
  flt[0].fire_gnd_held = 1;
  const wpn_class& r = veh[0].wpn[3];
  for (int i = 0; i < 60; ++i) weapon_range::frame();
  EXPECT_LT(r.bul_rounds, 19);
  ASSERT_FALSE(r.vec_bro.empty());
  const vec_bro_struct& first = r.vec_bro[0];
  EXPECT_GT(-first.velocity[2], 250.0f) << "the motor pushed it ahead of the aircraft";
  wpn_class& tank = veh[0].wpn[4];
  EXPECT_GT(tank.mass_wpn(), 1000.0f);
  // Set directly, as the tank is not released by the trigger held above.
  tank.fired = 1;  // the drop-tank button
  const float y0 = tank.y;
  for (int i = 0; i < 120; ++i) weapon_range::frame();
  // Two seconds of free fall are about 19.6 m, so 10 m leaves room for drag and for the release
  // itself.
  EXPECT_LT(tank.y, y0 - 10.0f);
  EXPECT_LT(tank.mass_wpn(), 20.0f);
}

TEST_F(InstallWeapons, TheComputerPilotSeesARealRange)
{
  ASSERT_TRUE(weapon_range::hang(0, "missile.wpn"));
  flt[0].plane_target_index = 1;
  weapon_range::place(1, 0.0f, 2000.0f, -3000.0f, 0.0f, 200.0f);
  const float r = veh[0].wpn[0].range_wpn(0, 0);
  EXPECT_GT(r, 2000.0f);
  EXPECT_LT(r, 20000.0f);
}

TEST_F(InstallWeapons, AComputerFlownAttackerFiresOnceTheTargetIsInRange)
{
  ASSERT_TRUE(weapon_range::hang(0, "missile.wpn"));
  flt_class& f = flt[0];
  f.plane_target_index = 1;
  f.targets[1] = 1;
  f.y_agl = 2000.0f;
  // The far case has to come first: a missile fired at 3000 m would still be marked as fired when
  // 8000 m is tried.
  for (const auto& [distance, fires] : {std::pair{8000.0f, 0}, std::pair{3000.0f, 1}}) {
    SCOPED_TRACE(distance);
    weapon_range::place(1, 0.0f, 2000.0f, -distance, 0.0f, 200.0f);
    // No frame is run here, so the target's position and nose direction are filled in by hand to
    // match the placement.
    f.target_x = 0.0f;
    f.target_z = -distance;
    f.target_ele_mtr = 2000.0f;
    f.target_nose[2] = -1.0f;
    f.ai_attack_targets(0.0f);
    EXPECT_EQ(veh[0].wpn[0].fired, fires);
  }
}

TEST_F(InstallWeapons, AGunDoesNotFireWhileAReplayPlays)
{
  ASSERT_TRUE(weapon_range::hang(2, "gun.wpn", 0.0f));
  flt[0].wepn.guns_armed = 1;
  flt[0].fire_guns_held = 1;
  mnw.replay_state = 1;
  const wpn_class& g = veh[0].wpn[2];
  const int rounds = g.bul_rounds;
  for (int i = 0; i < 30; ++i) weapon_range::frame();
  EXPECT_EQ(g.bul_rounds, rounds);
  // The trigger stays held through both halves, so the replay state is the one thing that changes
  // between them.
  mnw.replay_state = 0;
  for (int i = 0; i < 30; ++i) weapon_range::frame();
  EXPECT_LT(g.bul_rounds, rounds) << "live again, it fires";
}

TEST_F(InstallWeapons, NearTheSceneryEdgeRoundsAreDroppedAndWeaponsMissTheGround)
{
  EXPECT_TRUE(wpn_inside_scenery(0.0f, 0.0f));
  EXPECT_TRUE(wpn_inside_scenery(47499.0f, -47499.0f));
  // The limit is 47500 m either way on both axes, and one axis beyond it is enough to be outside.
  EXPECT_FALSE(wpn_inside_scenery(47501.0f, 0.0f));
  EXPECT_FALSE(wpn_inside_scenery(0.0f, -60000.0f));

  // Rounds fired towards the east edge from just inside it are freed.
  weapon_range::place(0, 47300.0f, 2000.0f, 0.0f, 90.0f, 250.0f);
  ASSERT_TRUE(weapon_range::hang(2, "gun.wpn", 0.0f));
  flt[0].wepn.guns_armed = 1;
  flt[0].fire_guns_held = 1;
  const wpn_class& g = veh[0].wpn[2];
  const int rounds = g.bul_rounds;
  // Half a second at 250 m/s is 125 m, so the aircraft gets to about 47425, still short of the
  // margin, while rounds fired early have crossed it.
  for (int i = 0; i < 30; ++i) weapon_range::frame();
  EXPECT_LT(g.bul_rounds, rounds);
  int live = 0;
  for (const vec_bro_struct& b : g.vec_bro) {
    // Entries of kind 0 hold no flying round, so their positions mean nothing here.
    if (b.kind == 0) continue;
    ++live;
    // A round is freed on the step after it crosses: at most one frame's flight past.
    EXPECT_LT(b.position[0], 47500.0f + 1500.0f * range_dt) << "a live round well past the margin";
  }
  EXPECT_GT(live, 0) << "rounds short of the margin fly on";
}

TEST_F(InstallWeapons, ABombBeyondTheSceneryMarginFallsThroughWhereTheGroundWouldBe)
{
  weapon_range::place(0, 48000.0f, 2000.0f, 0.0f, 0.0f, 200.0f);
  ASSERT_TRUE(weapon_range::hang(1, "bomb.wpn"));
  flt[0].wepn.bombs_armed = 1;
  flt[0].fire_gnd_held = 1;
  weapon_range::frame();
  const wpn_class& b = veh[0].wpn[1];
  ASSERT_EQ(b.fired, 1);
  // Falling 2050 m takes about 20 s without drag, so 40 s is ample.
  for (int i = 0; i < 60 * 40 && b.y > -50.0f; ++i) weapon_range::frame();
  EXPECT_LT(b.y, -50.0f) << "no ground meets it there";
  EXPECT_EQ(b.exists, 1);
}

TEST_F(InstallWeapons, AHitOnTheUsersAircraftPlaysTheImpactSound)
{
  soun.sound_on = 1;
  const int sets = soun.slot_sets[61];
  deto.deto_hit_acf(0);
  // Compared with the count taken before the hit, so sounds set earlier do not matter.
  EXPECT_EQ(soun.slot_sets[61], sets + 1);
  EXPECT_EQ(soun.slot_pitch[61], 3.0f);
  EXPECT_EQ(soun.slot_gain[61], 2.0f);
}

TEST_F(InstallWeapons, TheAimErrorAtTheUserShrinksWithTheSkillLevel)
{
  MACIBM_fill_randrat();
  float easy[3], medium[3], hard[3];
  // The indices and position are the same in all three calls, so the skill level alone accounts
  // for the difference.
  stg.skill_level = 0;
  wpn_aim_error(3, 5, 1234.0f, -5678.0f, easy);
  stg.skill_level = 2;
  wpn_aim_error(3, 5, 1234.0f, -5678.0f, medium);
  stg.skill_level = 4;
  wpn_aim_error(3, 5, 1234.0f, -5678.0f, hard);
  float biggest = 0.0f;
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(std::fabs(easy[i]), 100.0f);
    EXPECT_NEAR(medium[i], 0.4f * easy[i], 1e-3f) << "the same wander, 40 m instead of 100 m";
    EXPECT_EQ(hard[i], 0.0f) << "very hard aims exactly";
    biggest = std::fmax(biggest, std::fabs(easy[i]));
  }
  // Guards the checks above, which errors of zero throughout would also pass.
  EXPECT_GT(biggest, 1.0f);
  float nearby[3];
  stg.skill_level = 0;
  // Moving 10 m along x may change each part of the error by at most 5 m.
  wpn_aim_error(3, 5, 1244.0f, -5678.0f, nearby);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(nearby[i], easy[i], 5.0f) << "smooth over the ground";
}

TEST_F(InstallWeapons, MotorsMuzzlesAndRocketsLeaveSmoke)
{
  xtim.sim_speed = 1.0f;
  xtim.sim_tick[tick_0_025s] = 1;  // every frame is a smoke frame here
  // Pointers to the switch and trigger let one loop arm, fire and release three kinds of weapon,
  // each with its own pair.
  struct smoke_case {
    int slot;
    const char* file;
    int* armed;
    int* trigger;
  } cases[] = {{2, "gun.wpn", &flt[0].wepn.guns_armed, &flt[0].fire_guns_held},
               {3, "rockets.wpn", &flt[0].wepn.rockets_armed, &flt[0].fire_gnd_held},
               {0, "missile.wpn", &flt[0].wepn.missiles_armed, &flt[0].fire_air_held}};
  for (const smoke_case& c : cases) {
    // Emptied before each weapon, so the puffs counted below cannot come from the one before.
    puff.puff_clear();
    ASSERT_TRUE(weapon_range::hang(c.slot, c.file, 0.0f));
    *c.armed = 1;
    *c.trigger = 1;
    for (int i = 0; i < 10; ++i) weapon_range::frame();
    EXPECT_GT(puff.live_count.load(), 0) << c.file;
    *c.armed = *c.trigger = 0;
  }
  puff.puff_clear();
}
