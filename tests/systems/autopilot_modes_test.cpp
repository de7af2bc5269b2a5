// Mode requests of the user's autopilot: switching on, what each request
// arms or engages, second presses, the level-change throttles and the back
// course.
#include <gtest/gtest.h>

#include "autopilot_rig.h"

namespace {

using AutopilotModes = autopilot_rig;

TEST_F(AutopilotModes, HeadingRequestSwitchesOnWithBarsOnTheAttitude)
{
  // With a flight director in the design the first request stops at level 1, bars without servos;
  // the next test leaves this flag alone and the same request reaches 2.
  v().acf_has_SC_fd = 1;
  set_attitude(3.0f, -4.0f, 90.0f);
  otto.set_mode(ott_hdg);
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.heading_mode, ott_hdg);
  EXPECT_EQ(otto.altitude_mode, ott_pit);
  EXPECT_FLOAT_EQ(otto.flight_director_pitch, 3.0f);
  EXPECT_FLOAT_EQ(otto.flight_director_roll, -4.0f);
  EXPECT_EQ(f().yaw_damper_on, 0);
}

TEST_F(AutopilotModes, WithoutFlightDirectorServosEngageAndTheYawDamperComesOn)
{
  v().acf_AShi_beta_k = 0.5f;
  otto.set_mode(ott_hdg);
  EXPECT_EQ(otto.autopilot_mode, 2);
  EXPECT_EQ(f().yaw_damper_on, 1);
}

// The two axes cancel separately: a second heading press returns roll to the wing leveler and
// leaves altitude hold on, and a second altitude press returns pitch to its basic mode and leaves
// heading on.
TEST_F(AutopilotModes, SecondPressesCancel)
{
  otto.set_mode(ott_hdg);
  otto.set_mode(ott_alt);
  otto.set_mode(ott_hdg);
  EXPECT_EQ(otto.heading_mode, ott_rol);
  EXPECT_EQ(otto.altitude_mode, ott_alt);
  otto.set_mode(ott_hdg);
  otto.set_mode(ott_alt);
  EXPECT_EQ(otto.altitude_mode, ott_pit);
  EXPECT_EQ(otto.heading_mode, ott_hdg);
  otto.set_mode(ott_vvi);
  otto.set_mode(ott_vvi);
  EXPECT_EQ(otto.altitude_mode, ott_pit);
}

TEST_F(AutopilotModes, TurnDirectionTowardTheDial)
{
  struct row {
    float dial, expected;
  };
  // The rig's nose is on 90, so the errors are 0, -90, +170 and 190, which wraps to -170; a zero
  // error counts as a right turn.
  for (const row r : {row{90.0f, 1.0f}, row{0.0f, -1.0f}, row{260.0f, 1.0f}, row{280.0f, -1.0f}}) {
    SCOPED_TRACE(r.dial);
    // A fresh autopilot for each row, or the next heading request would be a second press and
    // cancel the mode.
    otto = otto_class();
    otto.heading_mag = r.dial;
    otto.set_mode(ott_hdg);
    EXPECT_EQ(otto.turn_direction, r.expected);
  }
}

TEST_F(AutopilotModes, AltitudeHoldHoldsTheCurrentAltitudeAndMayLoadTheDial)
{
  otto.change_level(2);
  otto.altitude = 9000.0f;
  otto.altitude_hold_armed = 1;
  otto.set_mode(ott_alt);
  EXPECT_FLOAT_EQ(otto.altitude_hold_ft, 5000.0f);
  EXPECT_FLOAT_EQ(otto.altitude, 9000.0f);
  EXPECT_EQ(otto.altitude_hold_armed, 0);
  // This press cancels the hold, so that the next one engages it anew, now with the design flag
  // set.
  otto.set_mode(ott_alt);
  v().acf_load_alt_presel_on_alt_hit = 1;
  otto.set_mode(ott_alt);
  EXPECT_FLOAT_EQ(otto.altitude, 5000.0f);
}

TEST_F(AutopilotModes, VerticalSpeedStartsFromTheCurrentRate)
{
  indi.vvi_fpm_pilot = -730.0f;
  otto.set_mode(ott_vvi);
  EXPECT_EQ(otto.altitude_mode, ott_vvi);
  // The dial takes the exact rate at the press; rounding to hundreds happens in update_otto_acf,
  // which is not run here.
  EXPECT_FLOAT_EQ(otto.vertical_velocity, -730.0f);
}

TEST_F(AutopilotModes, GlideSlopeRequestTogglesTheArmOrDropsBothAxes)
{
  otto.set_mode(ott_gls);
  EXPECT_EQ(otto.approach_armed, 1);
  otto.set_mode(ott_gls);
  EXPECT_EQ(otto.approach_armed, 0);
  // Written directly to stand for a captured approach, since no frame runs here to capture one.
  otto.heading_mode = ott_nav;
  otto.altitude_mode = ott_gls;
  otto.set_mode(ott_gls);
  EXPECT_EQ(otto.heading_mode, ott_rol);
  EXPECT_EQ(otto.altitude_mode, ott_pit);
}

TEST_F(AutopilotModes, NavRequestArmsAndInNavWithApproachDropsOnlyVertical)
{
  otto.set_mode(ott_nav);
  EXPECT_EQ(otto.hnav_armed, 1);
  EXPECT_EQ(otto.heading_mode, ott_rol);
  otto.heading_mode = ott_nav;
  otto.altitude_mode = ott_vvi;
  otto.approach_armed = 1;
  otto.set_mode(ott_nav);
  EXPECT_EQ(otto.heading_mode, ott_nav);
  EXPECT_EQ(otto.altitude_mode, ott_pit);
  EXPECT_EQ(otto.approach_armed, 0);
}

TEST_F(AutopilotModes, LevelChangeSetsThrottlesAndCaptureRestoresTheAutothrottle)
{
  otto.change_level(2);
  otto.autothrottle_enabled = 1;
  // 3,000 ft above the rig's 5,000, so the request is a climb and opens the throttles of both
  // design engines.
  otto.altitude = 8000.0f;
  otto.set_mode(ott_spd);
  EXPECT_EQ(otto.autothrottle_enabled, 0);
  EXPECT_FLOAT_EQ(f().engn[0].thro, 1.0f);
  EXPECT_FLOAT_EQ(f().engn[1].thro, 1.0f);
  EXPECT_FLOAT_EQ(f().engn[2].thro, 0.0f);  // beyond the design's engines
  EXPECT_FLOAT_EQ(otto.airspeed, 200.0f);

  // Climbing 1,000 ft/min 100 ft below the dial: the capture comes now.
  indi.altitude_ft_pilot = 7900.0f;
  indi.vvi_fpm_pilot = 1000.0f;
  otto.altitude_hold_armed = 1;
  otto.update_otto_acf();
  EXPECT_EQ(otto.altitude_mode, ott_alt);
  EXPECT_FLOAT_EQ(otto.altitude_hold_ft, 8000.0f);
  EXPECT_EQ(otto.altitude_hold_armed, 0);
  EXPECT_EQ(otto.autothrottle_enabled, 1);
}

TEST_F(AutopilotModes, LevelChangeAtTheDialAltitudeIdles)
{
  otto.change_level(2);
  otto.autothrottle_enabled = 1;
  otto.altitude = 5000.0f;
  // An open lever to start with, so that the zero below proves the request wrote it; a dial equal
  // to the present altitude counts as no climb.
  f().engn[0].thro = 0.6f;
  otto.set_mode(ott_spd);
  EXPECT_FLOAT_EQ(f().engn[0].thro, 0.0f);
}

TEST_F(AutopilotModes, TakeOffGoAroundDropsServosOnlyWhenTheyWork)
{
  v().acf_TOGA_discos_servos = 1;
  otto.change_level(2);
  otto.hnav_armed = otto.approach_armed = 1;
  otto.set_mode(ott_TOGA);
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.heading_mode, ott_TOGA);
  EXPECT_EQ(otto.altitude_mode, ott_TOGA);
  EXPECT_EQ(otto.hnav_armed + otto.approach_armed, 0);

  otto.change_level(2);
  fail(otto_fail_servos);
  // The design flag is still set, but with failed servos the request leaves the level at 2.
  otto.set_mode(ott_TOGA);
  EXPECT_EQ(otto.autopilot_mode, 2);
}

TEST_F(AutopilotModes, VnavArmsOnlyWithAPathOnTheGpsAboveTheDial)
{
  otto.altitude = 3000.0f;
  otto.set_mode(ott_vnv);
  EXPECT_EQ(otto.vnav_armed, 0);
  otto.vnav_path_available = 1;
  navi.hsi_selector[0] = 4;
  xtim.total_running_time = 100.0f;
  otto.set_mode(ott_vnv);
  EXPECT_EQ(otto.vnav_armed, 1);
  // The limit lies 300 s after the request: 100 + 300 = 400.
  EXPECT_FLOAT_EQ(otto.vnav_arm_time, 400.0f);
}

TEST_F(AutopilotModes, BackCourseThresholdOfOneNeverEngages)
{
  navi.nav_type[0] = 4;
  appr.flts[0] = 170.0f;  // flying the localizer the wrong way
  // The 170 degrees are well past 1, so a plain comparison would engage; 1 acts as the off
  // setting, while the 100 set below is a real threshold.
  v().acf_auto_engage_BC_deg = 1.0f;
  otto.set_mode(ott_nav);
  EXPECT_EQ(otto.backcourse_on, 0);
  // Disarmed by hand, so that the next press arms again and does not count as a second press.
  otto.hnav_armed = 0;
  v().acf_auto_engage_BC_deg = 100.0f;
  otto.set_mode(ott_nav);
  EXPECT_EQ(otto.backcourse_on, 1);
}

TEST_F(AutopilotModes, SwitchingServosOffClearsAutothrottleAndWarning)
{
  otto.change_level(2);
  otto.autothrottle_enabled = 1;
  otto.disconnect_time = 12.0f;
  otto.disconnect_count = 3;
  otto.change_level(1);
  EXPECT_EQ(otto.autothrottle_enabled, 0);
  EXPECT_FLOAT_EQ(otto.disconnect_time, -999.0f);
  EXPECT_EQ(otto.disconnect_count, 0);
}

}  // namespace
