/*
 * Checks what the flight-model call does on and near the ground: speedbrake, automatic brakes,
 * gear travel, leg angles, gear doors, hook and canopy. Tests set contact flags, handles and
 * speeds, run update_defs(1) and read the new positions. Gear travel and door angles are kept in
 * the design record v, while leg pitch and brake are read from the flight state f. The gear speed
 * also depends on the global randrat table, which one test fills and then zeroes.
 */
#include <gtest/gtest.h>

#include "controls_rig.h"
#include "shell/shell_globals.h"
#include "world/yter.h"

namespace {

TEST(ControlsGround, TouchdownDeploysArmedSpeedbrakeInTheSameCall)
{
  controls_rig g;
  g.v->acf_sbrk_on_td_EQ = 1;
  g.v->acf_num_engn = 1;
  // A negative request stands for an armed speedbrake. It must survive the call in the air, then
  // jump to full in the first call that sees ground contact.
  g.f->sbrkrqst = -0.5f;
  g.f->groundspeed = 60.0f;
  g.f->engn[0].thro = 0.1f;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->sbrkrqst, -0.5f);  // still in the air
  g.f->onground_any = 1;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->sbrkrqst, 1.0f);
}

TEST(ControlsGround, AutobrakeLevelsSetBrakeFromDeceleration)
{
  struct row {
    int level;
    float decel, brake;
  };
  // Brake falls as measured deceleration rises: none gives full brake, 0.5 gives no brake even at
  // level 5, and the first row lands between the two limits.
  for (const row r : {row{3, 0.155f, 0.186f}, row{2, 0.0f, 1.0f}, row{5, 0.5f, 0.0f}}) {
    controls_rig g;
    g.v->acf_fbrk_on_td_EQ = 1;
    g.f->auto_brake_level = r.level;
    g.f->auto_brake_engaged = 1;
    g.f->onground_any = g.f->onground_all = 1;
    g.f->g_axil_smooth = r.decel;
    g.f->update_defs(1);
    EXPECT_NEAR(g.f->parkbrake, r.brake, 1e-5f) << r.level;
  }
}

TEST(ControlsGround, RejectedTakeoffBrakesOnlyAboveSixtyKnots)
{
  for (float kt : {61.0f, 59.0f}) {
    controls_rig g;
    g.v->acf_fbrk_on_td_EQ = 1;
    g.v->acf_num_engn = 1;
    g.f->auto_brake_level = 0;
    g.f->onground_any = g.f->onground_all = 1;
    // Contact is set for the previous call too, so the aircraft is already rolling and this is not
    // a touchdown.
    g.f->onground_any_was = g.f->onground_all_was = 1;
    g.f->groundspeed = kt / 1.9438444f;
    g.f->engn[0].thro = 0.9f;
    g.f->update_defs(1);
    // The rejected takeoff shows only as a change between two calls, high lever and then idle. The
    // test never sets auto_brake_engaged itself, so the driver of the brakes must be update_defs.
    g.f->engn[0].thro = 0.0f;
    g.f->update_defs(1);
    EXPECT_EQ(g.f->auto_brake_engaged, kt > 60.0f ? 1 : 0) << kt;
    EXPECT_FLOAT_EQ(g.f->parkbrake, kt > 60.0f ? 1.0f : 0.0f) << kt;
  }
}

// One retractable leg that is vertical when extended and folded 90 degrees when retracted. A 10 s
// cycle means a nominal 0.005 of travel per 0.05 s step, with dep_rat 1 for down and 0 for up.
struct gear_rig : controls_rig {
  gear_rig()
  {
    v->acf_gear_retract = 1;
    veh_class& d = *v;
    d.gear[0].gear_type = 2;
    d.gear[0].cyc_time = 10.0f;
    d.gear[0].leg_len = 2.0f;
    d.gear[0].latE = 0.0f, d.gear[0].latR = 0.0f;
    d.gear[0].lonE = 0.0f, d.gear[0].lonR = -90.0f;
  }
};

TEST(ControlsGear, RetractionTakesHalfToOneAndAHalfTimesTheCycle)
{
  // Filling the whole table makes the result independent of which entry is drawn. At 0.5 the gear
  // runs at its nominal rate: 20 x 0.005 = 0.1, so 0.9 remains.
  for (float& r : randrat) r = 0.5f;  // the middle of the spread
  gear_rig g;
  g.v->gear[0].dep_rat = 1.0f;
  g.f->gear_handle_down = 0;
  g.steps(20);  // one second
  EXPECT_NEAR(g.v->gear[0].dep_rat, 0.9f, 1e-4f);
  for (float lo_hi : {0.0f, 0.9999f}) {
    for (float& r : randrat) r = lo_hi;
    gear_rig h;
    // The handle is left as cleared, which must mean up for the gear to move here. The bounds are
    // 0.5 and 1.5 times the nominal 0.1.
    h.v->gear[0].dep_rat = 1.0f;
    h.steps(20);
    const float moved = 1.0f - h.v->gear[0].dep_rat;
    EXPECT_GE(moved, 0.05f - 1e-4f);
    EXPECT_LE(moved, 0.15f + 1e-4f);
  }
  // The table is global, so the extreme value must not stay behind for later tests.
  for (float& r : randrat) r = 0.0f;
}

TEST(ControlsGear, OverspeedProtectionBlocksExtensionOnly)
{
  gear_rig g;
  g.v->acf_gear_extend_protect = 1;
  g.v->acf_Vle_kts = 250.0f;
  g.f->equivalent_airspeed_kt = 300.0f;
  // Starting in mid-travel leaves room both ways, so a blocked extension can't be confused with an
  // end stop.
  g.v->gear[0].dep_rat = 0.5f;
  g.f->gear_handle_down = 1;
  g.steps(5);
  EXPECT_FLOAT_EQ(g.v->gear[0].dep_rat, 0.5f);
  g.f->gear_handle_down = 0;
  g.steps(5);
  EXPECT_LT(g.v->gear[0].dep_rat, 0.5f);
}

TEST(ControlsGear, SquatSwitchAndEmergencyOverrideHoldTheGear)
{
  gear_rig g;
  g.v->gear[0].dep_rat = 1.0f;
  g.f->onground_any = 1;
  g.f->gear_handle_down = 0;
  g.steps(5);
  EXPECT_FLOAT_EQ(g.v->gear[0].dep_rat, 1.0f);
  gear_rig e;
  e.v->gear[0].dep_rat = 0.3f;
  e.f->gear_emer_on = 1;
  e.steps(5);
  EXPECT_FLOAT_EQ(e.v->gear[0].dep_rat, 0.3f);
}

TEST(ControlsGear, LegTurnsFromRetractedToExtended)
{
  gear_rig g;
  g.v->gear[0].dep_rat = 1.0f;
  g.f->gear_handle_down = 1;
  g.f->update_defs(1);
  // The pitch follows as -90 minus the leg angle: 0 extended gives -90, and -90 retracted gives 0.
  EXPECT_NEAR(g.f->gear[0].gear_pitch_deg, -90.0f, 1e-3f);  // straight down
  g.v->gear[0].dep_rat = 0.0f;
  g.f->gear_handle_down = 0;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.v->gear[0].lonN, -90.0f);
  EXPECT_NEAR(g.f->gear[0].gear_pitch_deg, 0.0f, 1e-3f);  // folded forward
}

TEST(ControlsGear, DoorsFollowTheNearestGear)
{
  struct row {
    int type;
    float d, open;  // share of the way from retracted to extended angle
  };
  const row rows[] = {{1, 0.1f, 0.5f}, {1, 0.5f, 1.0f}, {2, 0.3f, 0.3f},
                      {3, 0.05f, 0.5f}, {3, 0.1f, 1.0f}, {3, 0.5f, 1.0f}, {3, 1.0f, 0.0f}};
  for (const row& r : rows) {
    gear_rig g;
    g.v->acf_gear_retract = 0;  // hold the gear where the row puts it
    g.v->gear[1] = g.v->gear[0];
    // The door at 9 m is 1 m from this gear and 9 m from the first, which stays retracted.
    // Following the wrong gear would therefore not give the expected openings.
    g.v->gear[1].gear_z = 10.0f;
    g.v->gear[0].dep_rat = 0.0f;
    g.v->gear[1].dep_rat = r.d;
    veh_door_class& door = g.v->door[0];
    door.type = r.type;
    door.xyz[2] = 9.0f;
    door.ret_ang = 0.0f;
    door.ext_ang = 80.0f;
    g.f->update_defs(1);
    // Type 1 opens at five times the gear travel up to full, and type 2 matches it. Type 3 opens
    // at ten times the travel (0.05 gives 0.5, or 40 degrees) but is shut again once the gear is
    // fully down.
    EXPECT_NEAR(door.ang_now, 80.0f * r.open, 1e-3f) << r.type << " " << r.d;
  }
}

TEST(ControlsGear, HookAndCanopyLagTowardTheirRequests)
{
  controls_rig g;
  g.f->arresting_gear = 1;
  g.f->canopy_req = 1;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->tailhook_ratio, 0.05f);
  EXPECT_FLOAT_EQ(g.f->canopy_ratio, 0.05f);
}

}  // namespace
