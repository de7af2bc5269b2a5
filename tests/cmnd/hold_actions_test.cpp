// What a held command does each frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "action_fixture.h"

using HoldActions = CommandActions;

// One frame at 50 frames per second moves a control by a fiftieth of its
// rate per second.
TEST_F(HoldActions, OneFrameMovesEachControlByItsRate)
{
  struct rate_case {
    const char* path;
    float* field;
    float start;
    float expected;
  };
  flt_class& f = user();
  veh_class& v = design();
  // These two design values feed the rows below. The vectoring rate of 1 per second gives 1 * 0.02
  // = 0.02, so vect_rat goes from 0.5 to 0.48; with a rate of 0 it would not move.
  v.acf_disp_rat = 0.5f;
  v.acf_vect_rate = 1.0f;
  // Expected values are the start plus or minus rate * 0.02. Heading turns 10 degrees a second, so
  // 100 becomes 99.8; time_up runs 600 seconds a second, hence 12, and time_down_lots ten times
  // that, hence 120. The ah_ref_up command lowers the stored adjustment, so its sign is the
  // reverse of its name.
  const rate_case cases[] = {
      {"sim/autopilot/heading_down", &otto.heading_mag, 100.0f, 99.8f},
      {"sim/instruments/panel_bright_down", &navi.cockpit_lights, 0.5f, 0.496f},
      {"sim/instruments/dh_ref_up", &navi.radio_altimeter_minimum, 200.0f, 205.0f},
      {"sim/instruments/ah_ref_up", &indi.ah_adjust_deg_pilot, 0.0f, -0.02f},
      {"sim/instruments/ah_ref_down", &indi.ah_adjust_deg_pilot, 0.0f, 0.02f},
      {"sim/radios/obs2_up", &navi.obs_course[0][1], 90.0f, 90.3f},
      {"sim/radios/copilot_obs1_down", &navi.obs_course[1][0], 90.0f, 89.7f},
      {"sim/flight_controls/blimp_lift_up", &f.displace_rat, 1.0f, 1.001f},
      {"sim/flight_controls/vector_sweep_forward", &f.vect_rat, 0.5f, 0.48f},
      {"sim/lights/landing_light_left", &v.acf_spot_lite_psi_off, 0.0f, -0.2f},
      {"sim/lights/landing_light_up", &v.acf_spot_lite_the_off, 0.0f, 0.2f},
      {"sim/operation/time_up", &xtim.zulu_time_sec, 1000.0f, 1012.0f},
      {"sim/operation/time_down_lots", &xtim.zulu_time_sec, 1000.0f, 880.0f},
  };
  for (const rate_case& c : cases) {
    *c.field = c.start;
    held(c.path);
    EXPECT_NEAR(*c.field, c.expected, 1e-4f) << c.path;
  }
}

TEST_F(HoldActions, ControlsStopAtTheirLimits)
{
  struct limit_case {
    const char* path;
    float* field;
    float start;
    float expected;
  };
  // The blimp ratio is centred on 1 and may fall by this amount, so its lower stop is 1 - 0.2 =
  // 0.8.
  design().acf_disp_rat = 0.2f;
  // The starts lie so close to a stop that the ten frames run below would overshoot without a
  // clamp. The brightness, for example, loses 0.004 a frame: 0.101 - 0.04 would be 0.061, but it
  // must end at 0.1.
  const limit_case cases[] = {
      {"sim/instruments/panel_bright_down", &navi.cockpit_lights, 0.101f, 0.1f},
      {"sim/instruments/barometer_up", &indi.baro_set_in_hg_pilot, 34.999f, 35.0f},
      {"sim/instruments/ah_ref_down", &indi.ah_adjust_deg_pilot, 9.99f, 10.0f},
      {"sim/instruments/dh_ref_down", &navi.radio_altimeter_minimum, 1.0f, 0.0f},
      {"sim/flight_controls/blimp_lift_down", &user().displace_rat, 0.8005f, 0.8f},
      {"sim/lights/landing_light_right", &design().acf_spot_lite_psi_off, 89.9f, 90.0f},
      {"sim/autopilot/vertical_speed_down", &otto.vertical_velocity, -2999.0f, -3000.0f},
      {"sim/autopilot/nose_up_pitch_mode", &otto.sync_hold_pitch_deg, 19.99f, 20.0f},
  };
  for (const limit_case& c : cases) {
    *c.field = c.start;
    held(c.path, 10);
    EXPECT_NEAR(*c.field, c.expected, 1e-4f) << c.path;
  }
}

TEST_F(HoldActions, CompanionValuesFollow)
{
  indi.baro_set_in_hg_pilot = 29.92f;
  // The copilot's setting starts out different on purpose: equality afterwards shows that it is
  // overwritten with the pilot's new value, not stepped from its own 30.5.
  indi.baro_set_in_hg_copilot = 30.5f;
  held("sim/instruments/barometer_down");
  EXPECT_NEAR(indi.baro_set_in_hg_pilot, 29.919f, 1e-4f);
  EXPECT_EQ(indi.baro_set_in_hg_copilot, indi.baro_set_in_hg_pilot);

  navi.instrument_brightness_copy = 0.3f;
  held("sim/instruments/instrument_bright_down");
  EXPECT_EQ(navi.instrument_brightness_copy, navi.instrument_brightness);
}

TEST_F(HoldActions, AltitudeDialStaysOnMultiplesOfEachFramesStepAndUnderTheTop)
{
  otto.altitude = 10000.0f;
  const int32_t c = index("sim/autopilot/altitude_up");
  // The loop calls continue_cmnd directly, so the held time is set to zero here to begin at the
  // base rate.
  cmnd.hold_seconds = 0.0f;
  for (int frame = 0; frame < 150; ++frame) {
    cmnd.continue_cmnd(c);
    // The step is read after the call because it grows during a long hold, and the dial was
    // snapped with the step of that very frame. At the base rate it is 100 * 0.02 = 2 feet.
    const float inc = 100.0f * cmnd.hold_step;
    const float q = otto.altitude / inc;
    EXPECT_NEAR(q, std::round(q), 1e-3f) << "frame " << frame;
    // During the first second the step stays at 2, so the dial climbs evenly from 10002 to 10098
    // over these 49 frames. Later frames are checked just for landing on a multiple, since the
    // growing step re-aligns the dial.
    if (frame < 49) {
      EXPECT_FLOAT_EQ(otto.altitude, 10000.0f + 2.0f * static_cast<float>(frame + 1));
    }
  }
  otto.altitude = 99850.0f;
  // Even at the base 2 feet a frame, 200 frames would add 400, far more than the 50 left below the
  // top.
  held("sim/autopilot/altitude_up", 200);
  EXPECT_EQ(otto.altitude, 99900.0f);
}

TEST_F(HoldActions, HeadingAndClockWrap)
{
  // Fifty frames of 0.2 degrees lead to 365, which wraps to 5.
  otto.heading_mag = 355.0f;
  held("sim/autopilot/heading_up", 50);  // 10 degrees in the first second
  EXPECT_NEAR(otto.heading_mag, 5.0f, 1e-2f);

  // The day has 86400 seconds: 86350 + 120 = 86470 wraps to 70. Stepping back gives 70 - 120 =
  // -50, which wraps to 86350 again, so both ends of the day are covered.
  xtim.zulu_time_sec = 86350.0f;
  held("sim/operation/time_up_lots");  // 120 s a frame
  EXPECT_NEAR(xtim.zulu_time_sec, 70.0f, 1e-2f);
  held("sim/operation/time_down_lots");
  EXPECT_NEAR(xtim.zulu_time_sec, 86350.0f, 1e-2f);
}

TEST_F(HoldActions, HsiKnobTurnsTheCourseOfTheSelectedSource)
{
  // The selector value is used as the index of the course to turn, so 1 moves the second course by
  // 15 * 0.02 = 0.3 degrees and leaves the first at 10.
  navi.hsi_selector[0] = 1;
  navi.obs_course[0][0] = 10.0f;
  navi.obs_course[0][1] = 20.0f;
  held("sim/radios/obs_HSI_up");
  EXPECT_EQ(navi.obs_course[0][0], 10.0f);
  EXPECT_NEAR(navi.obs_course[0][1], 20.3f, 1e-4f);

  navi.hsi_selector[1] = 99;  // no such course: nothing turns
  held("sim/radios/copilot_obs_HSI_up");
  for (float c : navi.obs_course[1]) EXPECT_EQ(c, 0.0f);
}

TEST_F(HoldActions, InfiniteFlapsLeadTheHandleOnlyOnSuchDesigns)
{
  // The handle sits at 0.5 while the request is 0, so a request that stays 0 shows that the
  // command did nothing on an ordinary design.
  user().flap_handle_deploy_ratio = 0.5f;
  held("sim/flight_controls/flaps_down");
  EXPECT_EQ(user().flaprqst, 0.0f);

  design().acf_flaps_are_infinite = 1;
  // The request is the handle position plus 0.01, worked out afresh each frame. The handle does
  // not move here, so thirty frames still give 0.51 and the request does not build up.
  held("sim/flight_controls/flaps_down", 30);  // not scaled by the hold
  EXPECT_FLOAT_EQ(user().flaprqst, 0.51f);
  user().flap_handle_deploy_ratio = 0.0f;
  held("sim/flight_controls/flaps_up");
  // The handle is at 0 now, so a request 0.01 below it is held at 0.
  EXPECT_EQ(user().flaprqst, 0.0f);
}

TEST_F(HoldActions, SweepMovesEachRatioFromItsOwnValue)
{
  // The two ratios start apart so that copying one into the other would show. Each gains 0.5 *
  // 0.02 = 0.01 from where it was.
  user().incid_rat = 0.2f;
  user().wing_retraction_ratio = 0.7f;
  held("sim/flight_controls/vector_sweep_aft");
  EXPECT_NEAR(user().incid_rat, 0.21f, 1e-5f);
  EXPECT_NEAR(user().wing_retraction_ratio, 0.71f, 1e-5f);
  EXPECT_EQ(user().vect_rat, 0.0f);  // no vectoring rate in the design
}

TEST_F(HoldActions, PressurisationDialsTurnInFeetAndKeepTheirRanges)
{
  // The settings hold feet and feet per minute, as the pressurisation
  // system reads them.
  user().cabin_vvi_set_m_msec = 500.0f;
  held("sim/pressurization/vvi_up");
  // The dial turns 250 feet per minute for each second held, which is 5 in one frame.
  EXPECT_NEAR(user().cabin_vvi_set_m_msec, 505.0f, 1e-2f);
  user().cabin_vvi_set_m_msec = 0.0f;
  held("sim/pressurization/vvi_down");
  // From 0 the down command ends at 250: the low end of the range applies even when the start lies
  // beneath it.
  EXPECT_NEAR(user().cabin_vvi_set_m_msec, 250.0f, 1e-2f);

  user().cabin_altitude_set_m_msl = 9990.0f;
  held("sim/pressurization/cabin_alt_up");
  EXPECT_NEAR(user().cabin_altitude_set_m_msl, 10000.0f, 1e-1f);
}

TEST_F(HoldActions, FirewallValvesStayWhileTheOverheadPanelHasFailed)
{
  held("sim/fuel/fuel_firewall_valve_rgt_closed");
  EXPECT_EQ(user().firewall_closed_rgt, 1);
  EXPECT_EQ(user().firewall_closed_lft, 0);

  // With this entry failed the command is refused and the valve keeps its last position, here
  // closed.
  user().fail.state[492] = fail_state_failed;
  held("sim/fuel/fuel_firewall_valve_rgt_open");
  EXPECT_EQ(user().firewall_closed_rgt, 1);
}

TEST_F(HoldActions, FlagsHeldEveryFrame)
{
  held("sim/flight_controls/left_brake");
  EXPECT_EQ(user().l_toe_brake_held, 1);
  EXPECT_EQ(user().r_toe_brake_held, 0);
  held("sim/operation/contact_atc");
  EXPECT_EQ(aitc.talk_key_down, 1);
  held("sim/electrical/APU_start");
  EXPECT_EQ(user().APU_switch, 2);
  held("sim/autopilot/servos_fdir_yawd_trim_off");
  EXPECT_EQ(user().trim_interrupt, 1);

  design().acf_num_engn = 2;
  held("sim/engines/thrust_reverse_hold");
  EXPECT_EQ(user().engn[0].propmode, 0);  // no reversers
  // The reverser flag is what lets the command act. It then puts the engines within acf_num_engn
  // into mode 3 at full throttle, so the third engine of this twin stays at 0.
  design().acf_rev_thrust_EQ = 1;
  held("sim/engines/thrust_reverse_hold");
  EXPECT_EQ(user().engn[1].propmode, 3);
  EXPECT_EQ(user().engn[1].thro, 1.0f);
  EXPECT_EQ(user().engn[2].propmode, 0);
}

TEST_F(HoldActions, TestButtonsShowForTwoHoldSteps)
{
  held("sim/annunciator/test_fire_3_annun");
  // Button 3 uses index 2, as the array counts from zero. The stored value is the time at which
  // the light goes out: 100 + 2 * 0.02. Holding the button keeps pushing it ahead.
  EXPECT_FLOAT_EQ(navi.fire_test_until[2], 100.04f);
  EXPECT_EQ(navi.fire_test_until[1], 0.0f);
  held("sim/annunciator/test_stall");
  EXPECT_FLOAT_EQ(navi.stall_test_until, 100.04f);
}

TEST_F(HoldActions, MovementCommandsGoToTheMapUnderTheMouse)
{
  held("sim/general/zoom_in");
  EXPECT_EQ(zoom.view_cmnd_index, index("sim/general/zoom_in"));
  EXPECT_EQ(pmap.pmap_cmnd_index, 0);

  zoom.view_cmnd_index = 0;
  // Over either of these windows the zoom goes to the map and must not reach the view as well,
  // which is why both indexes are checked.
  for (const int win : {15, 16}) {
    pmap.pmap_cmnd_index = 0;
    wins.mouse_win = win;
    held("sim/general/zoom_in");
    EXPECT_EQ(pmap.pmap_cmnd_index, index("sim/general/zoom_in"));
    EXPECT_EQ(zoom.view_cmnd_index, 0);
  }
  // The mouse is still over window 16, yet the view change goes to the view: it is not a movement
  // that the map takes over.
  held("sim/view/chase");
  EXPECT_EQ(zoom.view_cmnd_index, index("sim/view/chase"));
}

// The nose commands run on simulated time: the same amount every frame
// however long they are held, nothing while paused.
TEST_F(HoldActions, NoseCommandsFollowSimulatedTimeWithoutAcceleration)
{
  otto.altitude_mode = 4;
  held("sim/autopilot/nose_up", 150);  // three seconds
  // 150 frames of 100 * 0.02 = 2 feet per minute give 300. An accelerating hold would end higher
  // after three seconds.
  EXPECT_NEAR(otto.vertical_velocity, 150.0f * 100.0f * 0.02f, 1e-2f);

  // A frame period of zero stands for a pause, and scaling by it makes the fifty frames add
  // nothing.
  xtim.frame_period = 0.0f;
  held("sim/autopilot/nose_down", 50);
  EXPECT_NEAR(otto.vertical_velocity, 300.0f, 1e-2f);
}

TEST_F(HoldActions, NoseCommandsAdjustWhatTheVerticalModeHolds)
{
  // Vne is the top of the airspeed dial, so 199.99 stops at 200.
  design().acf_Vne_kts = 200.0f;
  otto.altitude_mode = 5;
  otto.airspeed = 199.99f;
  held("sim/autopilot/nose_up");
  EXPECT_EQ(otto.airspeed, 200.0f);

  otto.altitude_mode = 3;
  held("sim/autopilot/nose_down");
  EXPECT_NEAR(otto.sync_hold_pitch_deg, -0.02f, 1e-6f);

  // Altitude hold adjusts only on designs that ask for it, and then holds
  // the altitude the autopilot's side shows.
  otto.altitude_mode = 6;
  // Source 1 selects the copilot's side; the two altitudes differ so that the one captured can be
  // told, 5020 and not 5000.
  otto.autopilot_source = 1;
  indi.altitude_ft_pilot = 5000.0f;
  indi.altitude_ft_copilot = 5020.0f;
  otto.vertical_velocity = 0.0f;
  held("sim/autopilot/nose_up");
  EXPECT_EQ(otto.vertical_velocity, 0.0f);
  EXPECT_EQ(otto.current_altitude, 0.0f);
  design().acf_ptch_but_adjusts_alt_hold = 1;
  // One frame adds 2, and 501 is cut to 500, the limit for adjusting while altitude is held.
  otto.vertical_velocity = 499.0f;
  held("sim/autopilot/nose_up");
  EXPECT_EQ(otto.vertical_velocity, 500.0f);
  EXPECT_EQ(otto.current_altitude, 5020.0f);

  // In this mode the command has nothing to adjust, so the vertical speed keeps the 500 from
  // before.
  otto.altitude_mode = 1;
  held("sim/autopilot/nose_up");
  EXPECT_EQ(otto.vertical_velocity, 500.0f);
}

TEST_F(HoldActions, PitchModeCommandsSelectPitchSync)
{
  otto.altitude_mode = 6;
  held("sim/autopilot/nose_down_pitch_mode");
  EXPECT_EQ(otto.altitude_mode, 3);
  // The pitch moves 0.04 in one frame, twice the 0.02 of the plain nose command, and does so in
  // the same frame that changes the mode.
  EXPECT_FLOAT_EQ(otto.sync_hold_pitch_deg, -0.04f);
}

namespace {
struct sent_message {
  std::string label;
  float value;
  int connection;
};
// The tap is a plain function without a context argument, so it stores what it sees here, and the
// test clears the list before it starts.
std::vector<sent_message> sent;
void record_send(const char* label, const void* payload, std::size_t length, int connection)
{
  float v = 0.0f;
  // A payload of another size is not decoded and leaves the value at 0, which then fails the check
  // for more than 2 seconds.
  if (length == sizeof v) std::memcpy(&v, payload, sizeof v);
  // The label is taken as exactly four characters, so it need not end in a null.
  sent.push_back({std::string(label, 4), v, connection});
}
}  // namespace

TEST_F(HoldActions, DisconnectGoesOutOnceAfterTwoSecondsOfHoldingInAll)
{
  sent.clear();
  inet.send_tap = record_send;
  held("sim/autopilot/servos_fdir_off", 75);  // 1.5 s
  EXPECT_TRUE(sent.empty());
  // The held time carries over from one disconnect command to the other: 1.5 + 0.6 = 2.1 seconds
  // passes the limit of two, though neither hold does so alone.
  held("sim/autopilot/servos_fdir_yawd_off", 30);  // 0.6 s more, at the base rate
  ASSERT_EQ(sent.size(), 4u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].label, "DISC");
    // One message goes to each of the connections 65 to 68, in that order.
    EXPECT_EQ(sent[i].connection, 65 + static_cast<int>(i));
    EXPECT_GT(sent[i].value, 2.0f);
  }
  held("sim/autopilot/servos_fdir_off", 200);
  // Four more seconds of holding add no message, so the disconnect is not repeated.
  EXPECT_EQ(sent.size(), 4u);
}
