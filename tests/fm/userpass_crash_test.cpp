// Structural overstress and crashes of the user's aircraft.
#include <string>

#include "fm/fm_sound_slots.h"
#include "support/alert_catcher.h"
#include "support/test_ground.h"
#include "userpass_rig.h"

namespace {

// Gives the aircraft round limits and turns on the four overstress switches. The tests then set
// load factor, airspeed, flaps and gear, and compare the flags in ren with the number of failures.
class userpass_overstress : public userpass_rig {
 protected:
  void SetUp() override
  {
    // The base prepares the aircraft first, so that the limits below are not overwritten.
    userpass_rig::SetUp();
    v().acf_Gpos = 3.8f;
    v().acf_Gneg = 1.5f;
    v().acf_Vne_kts = 200.0f;
    v().acf_Vle_kts = 150.0f;
    v().acf_Vfe1_kts = 100.0f;
    v().acf_Vfem_kts = 100.0f;
    v().acf_gear_retract = 1;
    stg.warn_oG = stg.warn_oV = stg.warn_oVle = stg.warn_oVfe = 1;
  }

  static int broken_count()
  {
    int n = 0;
    // Only entries that have actually failed are counted; other states of a failure do not add to
    // the sum.
    for (int s : f().fail.state) n += s == fail_state_failed ? 1 : 0;
    return n;
  }
  static int wing_panels_broken(int side)
  {
    int n = 0;
    // The four panels of a wing are every second index: side 0 is 454, 456, 458 and 460, and side
    // 1 the odd numbers between and after them.
    for (int k = 0; k < 4; ++k) n += f().fail.broken(454 + 2 * k + side);
    return n;
  }
};

TEST_F(userpass_overstress, limits_set_their_flags_and_break_what_they_should)
{
  // The breaking rows lie just past 1.5 times the G limits, 5.7 and -2.25, or past 1.1 times the
  // speed limits, 220, 165 and 110 kt. The expected 12 failures are eight engines and four wing
  // panels; exceeding Vle sets its flag but breaks nothing.
  struct row {
    const char* name;
    float g, eas, flaps;
    int gear_down;
    int over_g, over_vne, over_vle, over_vfe, broken;
  };
  const row rows[] = {
      {"in limits", 3.0f, 140.0f, 0.0f, 1, 0, 0, 0, 0, 0},
      {"over-G", 5.8f, 100.0f, 0.0f, 0, 1, 0, 0, 0, 12},
      {"negative G at the limit", -2.25f, 100.0f, 0.0f, 0, 0, 0, 0, 0, 0},
      {"negative over-G", -2.3f, 100.0f, 0.0f, 0, 1, 0, 0, 0, 12},
      {"over Vne", 1.0f, 221.0f, 0.0f, 0, 0, 1, 0, 0, 4},
      {"over-G wins over Vne", 6.0f, 221.0f, 0.0f, 0, 1, 0, 0, 0, 12},
      {"over Vle with the gear down", 1.0f, 166.0f, 0.0f, 1, 0, 0, 1, 0, 0},
      {"over Vle with the gear up", 1.0f, 166.0f, 0.0f, 0, 0, 0, 0, 0, 0},
      {"over Vfe", 1.0f, 120.0f, 0.5f, 0, 0, 0, 0, 1, 1},
      {"over Vfe with the handle at 0.001", 1.0f, 120.0f, 0.001f, 0, 0, 0, 0, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // Flags and failures are kept from call to call, so both are cleared before each row.
    // Otherwise a later row would count what an earlier one broke.
    ren = ren_record{};
    f().fail = failure_states{};
    f().g_nrml = r.g;
    f().equivalent_airspeed_kt = r.eas;
    // The handle and the flaps themselves are set alike. A handle at 0.001 counts as retracted, so
    // 120 kt does no harm there.
    f().flap_handle_deploy_ratio = r.flaps;
    f().flaprat = r.flaps;
    f().gear_handle_down = r.gear_down;
    f().structural_overstress();
    EXPECT_EQ(ren.over_g, r.over_g);
    EXPECT_EQ(ren.over_vne, r.over_vne);
    EXPECT_EQ(ren.over_vle, r.over_vle);
    EXPECT_EQ(ren.over_vfe, r.over_vfe);
    EXPECT_EQ(broken_count(), r.broken);
  }
}

TEST_F(userpass_overstress, load_factor_break_takes_all_engines_and_one_wing_once)
{
  f().g_nrml = 5.8f;
  f().structural_overstress();
  for (int e = 0; e < 8; ++e) EXPECT_TRUE(f().fail.broken(270 + e));
  EXPECT_EQ(wing_panels_broken(0) + wing_panels_broken(1), 4);
  // Either wing may be the one to go, so the test accepts both sides but wants all four panels on
  // the same one.
  EXPECT_TRUE(wing_panels_broken(0) == 4 || wing_panels_broken(1) == 4);

  const int before = broken_count();
  f().g_nrml = 6.0f;
  // 300 kt is far past Vne, yet over_vne stays 0, because the load factor is examined first and
  // ends the check. The engines and the wing are already gone, so the count does not rise either.
  f().equivalent_airspeed_kt = 300.0f;
  f().structural_overstress();
  EXPECT_EQ(broken_count(), before);
  EXPECT_EQ(ren.over_vne, 0) << "a load-factor break stops the speed check";
}

TEST_F(userpass_overstress, switches_off_break_nothing)
{
  stg.warn_oG = stg.warn_oV = stg.warn_oVle = stg.warn_oVfe = 0;
  // Every limit is exceeded at once, so a switch that was ignored would show up.
  f().g_nrml = 8.0f;
  f().equivalent_airspeed_kt = 400.0f;
  f().flap_handle_deploy_ratio = f().flaprat = 1.0f;
  f().gear_handle_down = 1;
  f().structural_overstress();
  EXPECT_EQ(ren.over_g + ren.over_vne + ren.over_vle + ren.over_vfe, 0);
  EXPECT_EQ(broken_count(), 0);
}

TEST_F(userpass_overstress, nothing_breaks_in_the_first_five_seconds_of_flight)
{
  f().g_nrml = 8.0f;
  xtim.total_flight_time = 4.9f;
  // This goes through frame() and not straight to structural_overstress(), so the flight-time
  // limit is tested as it applies in a running flight. The load factor is the same on both sides
  // of the five seconds.
  frame();
  EXPECT_EQ(ren.over_g, 0);
  xtim.total_flight_time = 5.1f;
  frame();
  EXPECT_EQ(ren.over_g, 1);
}

// Starts each test in a state where a crash can count: ten seconds into the flight, touching the
// ground, and 1 m above flat terrain. The resetting of the flight is off, so a wreck stays where
// it is unless a test turns it on.
class userpass_crash : public userpass_rig {
 protected:
  void SetUp() override
  {
    userpass_rig::SetUp();
    stg.reset_on_crash = 0;
    xtim.total_flight_time = 10.0f;
    f().onground_any = 1;
    f().local_y = 1.0;  // above the flat ground at 0
  }
};

TEST_F(userpass_crash, conditions)
{
  // wet picks water or asphalt, ground is contact with the surface and wire an engaged arresting
  // cable. A crash needs contact, five seconds of flight and no cable, and then either a high load
  // factor or a position below the surface. Water allows the second at 60 m/s but not at 120.
  struct row {
    const char* name;
    float g, y, gs, flight_time;
    int wet, ground, wire;
    int crashed;
  };
  const row rows[] = {
      {"rolling normally", 1.0f, 1.0f, 30.0f, 10.0f, 0, 1, 0, 0},
      {"hard landing of 9.5 g above the terrain", 9.5f, 1.0f, 30.0f, 10.0f, 0, 1, 0, 1},
      {"below dry ground", 1.0f, -0.1f, 5.0f, 10.0f, 0, 1, 0, 1},
      {"below water at 60 m/s", 1.0f, -0.1f, 60.0f, 10.0f, 1, 1, 0, 0},
      {"below water at 120 m/s", 1.0f, -0.1f, 120.0f, 10.0f, 1, 1, 0, 1},
      {"in the first five seconds", 12.0f, -1.0f, 30.0f, 4.0f, 0, 1, 0, 0},
      {"not touching the ground", 12.0f, -1.0f, 30.0f, 10.0f, 0, 0, 0, 0},
      {"on the arresting wire", 12.0f, -1.0f, 30.0f, 10.0f, 0, 1, 1, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // crash_check() acts only on the first frame of a crash, so both the latch and the request
    // must be cleared or the next crash row would be ignored.
    user_pass.crash_last_frame = 0;
    f().reset_request = 0;
    test_ground_set_surface(r.wet != 0 ? yter_water : yter_asphalt);
    f().g_nrml = r.g;
    f().local_y = r.y;
    f().groundspeed = r.gs;
    xtim.total_flight_time = r.flight_time;
    f().onground_any = r.ground;
    ren.arresting_engaged = r.wire;
    f().crash_check();
    EXPECT_EQ(f().reset_request, r.crashed);
    EXPECT_EQ(user_pass.crash_last_frame, r.crashed);
  }
}

TEST_F(userpass_crash, wreck_in_place_once_per_crash)
{
  f().g_nrml = 10.0f;
  f().crash_check();
  EXPECT_EQ(f().reset_request, 1);
  for (int i = 22; i <= 136; ++i) EXPECT_TRUE(f().fail.broken(i)) << i;
  for (int e = 0; e < 8; ++e) {
    EXPECT_TRUE(f().fail.broken(246 + e));
    EXPECT_TRUE(f().fail.broken(422 + e));
  }
  EXPECT_FALSE(f().fail.broken(2));
  // The number of hail marks is random, so only its range can be checked.
  EXPECT_GE(ligt.hailhit_count, 20);
  EXPECT_LE(ligt.hailhit_count, 40);
  // The slot is still -1, which means that no reset was started.
  EXPECT_EQ(reset_flt.last_any.slot, -1) << "the flight goes on";

  const int marks = ligt.hailhit_count;
  f().crash_check();
  EXPECT_EQ(ligt.hailhit_count, marks) << "the same crash acts once";
  // A frame within limits clears the latch, and the return to 10 g then counts as a new crash and
  // adds marks.
  f().g_nrml = 1.0f;
  f().crash_check();
  f().g_nrml = 10.0f;
  f().crash_check();
  EXPECT_GT(ligt.hailhit_count, marks) << "a new crash after a frame without one";
}

TEST_F(userpass_crash, reset_on_crash_pauses_explains_and_starts_a_new_flight)
{
  alert_catcher catcher;
  stg.reset_on_crash = 1;
  // Two overstress flags and some ice are set, but only the ice and the G-limit have an
  // explanation to show, so two alerts are expected.
  ren.over_g = 1;
  ren.over_vle = 1;
  f().dice.inlet_ice[0] = 0.2f;
  f().g_nrml = 10.0f;
  const auto t0 = xtim_class::microsecs();
  f().crash_check();
  // The pause really takes at least three seconds of clock time, and the test lasts as long.
  EXPECT_GE(xtim_class::microsecs() - t0, 3000000u);
  // The airframe failures of the crash are repaired by the new flight.
  EXPECT_FALSE(f().fail.broken(2));
  EXPECT_FALSE(f().fail.broken(497));
  EXPECT_EQ(f().start_type, 8);
  EXPECT_EQ(soun.SOUND_in_prog(snd_crash), 1);
  ASSERT_EQ(catcher.alerts().size(), 2u) << "ice and over-G; over-Vle has no alert";
  EXPECT_EQ(catcher.alerts()[0].lines[0], "The aircraft was carrying ice at time of impact.");
  EXPECT_EQ(catcher.alerts()[1].lines[0], "You busted the airframe G-limit.");
  EXPECT_EQ(catcher.alerts()[1].kind, t_warn);
  EXPECT_EQ(reset_flt.last_any.slot, 0);
  EXPECT_EQ(reset_flt.last_any.start_kind, 8);
}

TEST_F(userpass_crash, aircraft_destroyed_by_a_weapon_is_reset_without_alerts)
{
  alert_catcher catcher;
  stg.reset_on_crash = 1;
  // With this flag set an ordinary crash would explain the G-limit. No alert appears because the
  // weapon is already the reason, yet the new flight still begins.
  ren.over_g = 1;
  f().destroyed_by_weapon = 1;
  f().g_nrml = 10.0f;
  f().crash_check();
  EXPECT_TRUE(catcher.alerts().empty());
  EXPECT_EQ(reset_flt.last_any.start_kind, 8);
}

TEST_F(userpass_crash, breaking_a_failure_out_of_range_is_fatal)
{
  alert_catcher catcher;
  // The catcher turns a fatal alert into an exception, so the test can go on and read the recorded
  // message.
  EXPECT_THROW(f().breakit(497, 1), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Out of range failure index!");
}

}  // namespace
