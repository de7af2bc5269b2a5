// What letting go of a command resets.
#include <gtest/gtest.h>

#include "action_fixture.h"

using ReleaseActions = CommandActions;

// Pins the numbers of commands that are reached by counting from the first of a run. Both ends of
// such a run are listed: pump 1 at 371 and pump 8 at 378 leave exactly eight numbers, so a command
// inserted between them shifts the far end and fails here.
TEST_F(ReleaseActions, CommandNumbersAddressedByRangeMatchTheTable)
{
  struct number_case {
    const char* path;
    int32_t expected;
  };
  const number_case cases[] = {
      {"sim/engines/thrust_reverse_hold", 23},     {"sim/fuel/fuel_pump_1_prime", 371},
      {"sim/fuel/fuel_pump_8_prime", 378},         {"sim/annunciator/test_fire_1_annun", 407},
      {"sim/annunciator/test_fire_8_annun", 414},  {"sim/general/left", 843},
      {"sim/general/rot_right_fast", 866},         {"sim/view/forward_with_panel", 276},
      {"sim/view/instrument_descriptions_toggle", 305}, {"sim/autopilot/nose_down", 614},
      {"sim/autopilot/nose_up", 615},              {"sim/operation/contact_atc", 879},
  };
  for (const number_case& c : cases) EXPECT_EQ(index(c.path), c.expected) << c.path;
}

// Some commands own two flags, such as fire_air_held and fire_air_was, and take one row for each.
// Both nose commands share pitch_button_held.
TEST_F(ReleaseActions, FlagsHeldByACommandDropOnRelease)
{
  struct flag_case {
    const char* path;
    // Points into live state, so the rows stay valid only while those objects stay in place.
    int* flag;
  };
  flt_class& f = user();
  const flag_case cases[] = {
      {"sim/weapons/fire_guns", &f.fire_guns_held},
      {"sim/weapons/fire_air_to_air", &f.fire_air_held},
      {"sim/weapons/fire_air_to_air", &f.fire_air_was},
      {"sim/weapons/fire_air_to_ground", &f.fire_gnd_held},
      {"sim/weapons/fire_air_to_ground", &f.fire_gnd_was},
      {"sim/weapons/fire_any_armed", &f.fire_any_held},
      {"sim/general/action", &f.fire_any_was},
      {"sim/autopilot/servos_fdir_yawd_trim_off", &f.trim_interrupt},
      {"sim/autopilot/control_wheel_steer", &otto.control_wheel_steering},
      {"sim/autopilot/nose_down", &otto.pitch_button_held},
      {"sim/autopilot/nose_up", &otto.pitch_button_held},
      {"sim/operation/contact_atc", &aitc.talk_key_down},
      {"sim/view/3d_cockpit_hold_angle", &zoom.hold_angle},
  };
  // The flag is raised again for every row, since an earlier release may already have cleared a
  // shared one.
  for (const flag_case& c : cases) {
    *c.flag = 1;
    release(c.path);
    EXPECT_EQ(*c.flag, 0) << c.path;
  }
}

TEST_F(ReleaseActions, BrakesGlancesAndTheApuStarterFallBack)
{
  user().parkbrake = 1.0f;
  release("sim/flight_controls/brakes_max");
  EXPECT_EQ(user().parkbrake, 0.0f);

  release("sim/view/glance_right");
  // Letting go of a glance selects the forward view by its command number, whatever view came
  // before.
  EXPECT_EQ(zoom.view_cmnd_index, index("sim/view/forward_with_panel"));

  // Release steps the switch back only from 2, to 1. At 0 it must stay 0, or letting go of the
  // starter would switch on an APU that was off.
  user().APU_switch = 2;
  release("sim/electrical/APU_start");
  EXPECT_EQ(user().APU_switch, 1);
  user().APU_switch = 0;
  release("sim/electrical/APU_start");
  EXPECT_EQ(user().APU_switch, 0);
}

// The same release is tried twice, first without acf_rev_thrust_EQ, where throttle and propmode
// must survive, then with it, where throttle drops to 0 and propmode returns to 1.
TEST_F(ReleaseActions, ThrustReverseEndsOnlyOnAircraftWithReversers)
{
  design().acf_num_engn = 4;
  for (flt_engn_class& e : user().engn) {
    e.thro = 1.0f;
    e.propmode = 3;
  }
  release("sim/engines/thrust_reverse_hold");
  EXPECT_EQ(user().engn[0].thro, 1.0f);
  EXPECT_EQ(user().engn[0].propmode, 3);

  design().acf_rev_thrust_EQ = 1;
  release("sim/engines/thrust_reverse_hold");
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(user().engn[static_cast<std::size_t>(e)].thro, 0.0f);
    EXPECT_EQ(user().engn[static_cast<std::size_t>(e)].propmode, 1);
  }
  // With acf_num_engn at 4 the loop covers entries 0 to 3, so entry 4 keeps its 3.
  EXPECT_EQ(user().engn[4].propmode, 3);  // beyond the thrust points
}

// Pump commands count from 1 and engines from 0, so pump 3 means entry 2, which a two-engine
// design does not have, and pump 2 means entry 1.
TEST_F(ReleaseActions, PrimingAnEngineTheDesignLacksChangesNothing)
{
  design().acf_num_engn = 2;
  for (flt_engn_class& e : user().engn) e.fuel_pump_on = 1;
  release("sim/fuel/fuel_pump_3_prime");
  // All entries are checked, including those past the engine count, because a missing bound would
  // show up there.
  for (const flt_engn_class& e : user().engn) EXPECT_EQ(e.fuel_pump_on, 1);
  release("sim/fuel/fuel_pump_2_prime");
  EXPECT_EQ(user().engn[0].fuel_pump_on, 1);
  EXPECT_EQ(user().engn[1].fuel_pump_on, 0);
}

TEST_F(ReleaseActions, ActOnTheFocusedAircraft)
{
  set_plane_focus(1);
  // Both aircraft start with the same brake value, so only the focus can explain why one drops to
  // 0 and the other keeps 0.5.
  flt[1].parkbrake = user().parkbrake = 0.5f;
  release("sim/flight_controls/brakes_regular");
  EXPECT_EQ(flt[1].parkbrake, 0.0f);
  EXPECT_EQ(user().parkbrake, 0.5f);
}
