// Press actions of the flight controls, gear, brakes and flaps.
#include <gtest/gtest.h>

#include "action_fixture.h"

using PressFlightControls = CommandActions;

// Presses flight-control, gear, brake, flap and trim commands and checks the aircraft state they
// leave. Starting values go into user() for the aircraft's state and design() for its equipment,
// and the command is then pressed by its path. Some commands also reach shared records outside the
// aircraft, such as the joystick, autopilot, navigation and view state, and these are read back
// directly. The table tests do not reset between rows, so each row writes every field its command
// depends on. Exact comparison is used where the action sets or limits a value, and a tolerance
// where arithmetic may round.
TEST_F(PressFlightControls, RudderStepsStopAtFullDeflectionAndMarkThePedals)
{
  // A step is 0.1, so ten presses reach full left and the eleventh shows that the ratio stops at
  // -1.
  for (int i = 0; i < 11; ++i) press("sim/flight_controls/rudder_lft");
  EXPECT_EQ(user().yoke_heading_ratio, -1.0f);
  EXPECT_EQ(joys.eq_ped_nobrk, 1);
  press("sim/flight_controls/rudder_rgt");
  // One step back from -1 is computed in floats, hence the tolerance; the centre command sets 0
  // outright and is compared exactly.
  EXPECT_NEAR(user().yoke_heading_ratio, -0.9f, 1e-6f);
  press("sim/flight_controls/rudder_ctr");
  EXPECT_EQ(user().yoke_heading_ratio, 0.0f);
}

TEST_F(PressFlightControls, SpeedBrakesArmOnlyOnDesignsThatDeployOnTouchdown)
{
  struct sbrk_case {
    const char* path;
    // Mirrors acf_sbrk_on_td_EQ. When set, the lever has an armed position at -0.5 below
    // retracted.
    int armable;
    float start;
    float expected;
  };
  // One step up from 0 arms only an armable design, giving -0.5, and a further step stays there.
  // One step down from -0.5 returns to 0 rather than deploying, and up_all from 1 stops at 0
  // without arming. The toggle deploys fully from 0.5 but retracts from 0.6.
  const sbrk_case cases[] = {
      {"sim/flight_controls/speed_brakes_up_one", 0, 0.5f, 0.0f},
      {"sim/flight_controls/speed_brakes_up_one", 0, 0.0f, 0.0f},
      {"sim/flight_controls/speed_brakes_up_one", 1, 0.0f, -0.5f},
      {"sim/flight_controls/speed_brakes_up_one", 1, -0.5f, -0.5f},
      {"sim/flight_controls/speed_brakes_down_one", 0, 0.75f, 1.0f},
      {"sim/flight_controls/speed_brakes_down_one", 1, -0.5f, 0.0f},
      {"sim/flight_controls/speed_brakes_down_all", 0, 0.0f, 1.0f},
      {"sim/flight_controls/speed_brakes_up_all", 1, 1.0f, 0.0f},
      {"sim/flight_controls/speed_brakes_toggle", 0, 0.5f, 1.0f},
      {"sim/flight_controls/speed_brakes_toggle", 0, 0.6f, 0.0f},
  };
  for (const sbrk_case& c : cases) {
    design().acf_sbrk_on_td_EQ = c.armable;
    user().sbrkrqst = c.start;
    press(c.path);
    EXPECT_EQ(user().sbrkrqst, c.expected) << c.path << " from " << c.start;
  }
}

TEST_F(PressFlightControls, BrakeCommandsSetTheParkingBrakeAndDropTheAutoBrake)
{
  struct brake_case {
    const char* path;
    float start;
    float expected;
  };
  // A toggle compares with its own setting: the max toggle at 0.5 goes on to 1.0 instead of
  // releasing, and only at 1.0 does it drop to 0. The plain commands set their value from either
  // side, so regular brings 1.0 down to 0.5.
  const brake_case cases[] = {
      {"sim/flight_controls/brakes_toggle_regular", 0.05f, 0.5f},
      {"sim/flight_controls/brakes_toggle_regular", 0.5f, 0.0f},
      {"sim/flight_controls/brakes_toggle_max", 0.5f, 1.0f},
      {"sim/flight_controls/brakes_toggle_max", 1.0f, 0.0f},
      {"sim/flight_controls/brakes_regular", 1.0f, 0.5f},
      {"sim/flight_controls/brakes_max", 0.0f, 1.0f},
  };
  for (const brake_case& c : cases) {
    user().parkbrake = c.start;
    // Engaged again for each row, since the row before has just dropped it.
    user().auto_brake_engaged = 1;
    press(c.path);
    EXPECT_EQ(user().parkbrake, c.expected) << c.path << " from " << c.start;
    EXPECT_EQ(user().auto_brake_engaged, 0) << c.path;
  }
}

TEST_F(PressFlightControls, GearCommandsWorkTheHandleOnlyWhenItMoves)
{
  press("sim/flight_controls/landing_gear_toggle");
  EXPECT_EQ(user().gear_handle_down, 0) << "fixed gear has no handle";
  veh[0].acf_gear_retract = 1;
  press("sim/flight_controls/landing_gear_up");
  EXPECT_EQ(user().gear_handle_down, 0);
  press("sim/flight_controls/landing_gear_down");
  EXPECT_EQ(user().gear_handle_down, 1);
  // A second press of down must leave the handle down; only the toggle reverses it.
  press("sim/flight_controls/landing_gear_down");
  EXPECT_EQ(user().gear_handle_down, 1);
  press("sim/flight_controls/landing_gear_toggle");
  EXPECT_EQ(user().gear_handle_down, 0);
}

TEST_F(PressFlightControls, FlapsStepADetentUnlessTheyAreInfinite)
{
  user().veh_link = &design();  // the flap lever reads the aircraft's own design
  // Four detents make one step 1/4, so the first press down gives 0.25.
  design().acf_flap_detents = 4;
  press("sim/flight_controls/flaps_down");
  EXPECT_EQ(user().flaprqst, 0.25f);
  press("sim/flight_controls/flaps_up");
  // The first press up returns to 0 and this one shows that the request does not go below it.
  press("sim/flight_controls/flaps_up");
  EXPECT_EQ(user().flaprqst, 0.0f);

  // With infinite flaps there is no detent to step to, so the press leaves the request at 0.
  design().acf_flaps_are_infinite = 1;
  press("sim/flight_controls/flaps_down");
  EXPECT_EQ(user().flaprqst, 0.0f);
}

TEST_F(PressFlightControls, SwitchesAndToggles)
{
  flt_class& f = user();
  // Any nonzero value counts as on, so the toggle gives 0 first and then 1, not 5 again.
  f.nosewheel_steer_on = 5;
  press("sim/flight_controls/nwheel_steer_toggle");
  EXPECT_EQ(f.nosewheel_steer_on, 0);
  press("sim/flight_controls/nwheel_steer_toggle");
  EXPECT_EQ(f.nosewheel_steer_on, 1);
  press("sim/flight_controls/smoke_toggle");
  EXPECT_EQ(f.smoking, 1);
  press("sim/flight_controls/canopy_toggle");
  EXPECT_EQ(f.canopy_req, 1);
  press("sim/flight_controls/canopy_close");
  EXPECT_EQ(f.canopy_req, 0);
  press("sim/flight_controls/tailhook_down");
  EXPECT_EQ(f.arresting_gear, 1);
  press("sim/flight_controls/landing_gear_emer_on");
  EXPECT_EQ(f.gear_emer_on, 1);

  // With none left the count stays at 0 instead of going negative; with 2 left a press uses one.
  press("sim/flight_controls/parachute_flares");
  EXPECT_EQ(f.parachute_flares, 0);
  f.parachute_flares = 2;
  press("sim/flight_controls/parachute_flares");
  EXPECT_EQ(f.parachute_flares, 1);

  ren.glider_tow_linked = 1;
  press("sim/flight_controls/glider_tow_release");
  EXPECT_EQ(ren.glider_tow_linked, 0);
}

TEST_F(PressFlightControls, TakeOffTrimAndCentringGoThroughTheTrimSetters)
{
  design().acf_takeoff_trim_11 = 0.3f;
  user().ail_trim = 0.2f;
  press("sim/flight_controls/pitch_trim_takeoff");
  press("sim/flight_controls/aileron_trim_center");
  EXPECT_EQ(user().elv_trim, 0.3f);
  EXPECT_EQ(user().ail_trim, 0.0f);

  // While trim_interrupt is set the centring command has no effect, so the rudder trim keeps its
  // 0.4.
  user().trim_interrupt = 1;
  user().rud_trim = 0.4f;
  press("sim/flight_controls/rudder_trim_center");
  EXPECT_EQ(user().rud_trim, 0.4f);
}

TEST_F(PressFlightControls, CarrierIlsAlternatesAndPointsTheAutopilotsHsiAtNav1)
{
  // The autopilot's source picks which HSI selector is changed: with source 1, entry 1 goes to 0
  // and entry 0 keeps its 1.
  otto.autopilot_source = 1;
  navi.hsi_selector[0] = navi.hsi_selector[1] = 1;
  press("sim/flight_controls/carrier_ILS");
  EXPECT_EQ(navi.nav_freq[0], 10810);
  EXPECT_EQ(navi.hsi_selector[1], 0);
  EXPECT_EQ(navi.hsi_selector[0], 1);
  press("sim/flight_controls/carrier_ILS");
  EXPECT_EQ(navi.nav_freq[0], 10820);
  // The third press returns to 10810, so the command swaps between two frequencies and does not
  // keep counting up.
  press("sim/flight_controls/carrier_ILS");
  EXPECT_EQ(navi.nav_freq[0], 10810);
}

TEST_F(PressFlightControls, EjectThrowsThePilotUpOutOfTheAircraftOnce)
{
  // Flying east (+x), rolled 90 degrees right: the body's up points to the
  // aircraft's right, south (+z).
  flt_class& f = user();
  f.psi = 90.0f;
  f.phi = 90.0f;
  f.ch = 0.0f, f.sh = 1.0f;
  f.cr = 0.0f, f.sr = 1.0f;
  f.cp = 1.0f, f.sp = 0.0f;
  f.local_x = 100.0, f.local_y = 50.0, f.local_z = -20.0;
  f.local_vx = 60.0f;
  design().acf_pe_xyz[0] = 0.0f, design().acf_pe_xyz[1] = 1.0f, design().acf_pe_xyz[2] = -2.0f;  // above and ahead

  press("sim/flight_controls/eject");
  EXPECT_EQ(zoom.eject_on, 1);
  // The pilot's seat offset is turned into world axes. Two units ahead point east and add 2 to x;
  // one unit above points south in this bank and adds 1 to z, so the height stays at 50.
  EXPECT_NEAR(zoom.eject_pos[0], 100.0 + 2.0, 1e-9);  // ahead
  EXPECT_NEAR(zoom.eject_pos[1], 50.0, 1e-9);
  EXPECT_NEAR(zoom.eject_pos[2], -20.0 + 1.0, 1e-9);  // above
  // The pilot keeps the aircraft's 60 along x and gains 15 along the body's up, which lies along
  // +z here.
  EXPECT_NEAR(zoom.eject_vel[0], 60.0, 1e-9);
  EXPECT_NEAR(zoom.eject_vel[1], 0.0, 1e-9);
  EXPECT_NEAR(zoom.eject_vel[2], 15.0, 1e-9);
  EXPECT_EQ(zoom.eject_att[0], 90.0);
  EXPECT_EQ(zoom.eject_att[2], 90.0);
  EXPECT_EQ(zoom.view_cmnd_index, index("sim/view/free_camera"));

  // Moving the aircraft shows whether the second press ejects again: a new ejection would start at
  // x = 2, but the position stays at 102.
  f.local_x = 0.0;
  press("sim/flight_controls/eject");
  EXPECT_NEAR(zoom.eject_pos[0], 102.0, 1e-9);
}
