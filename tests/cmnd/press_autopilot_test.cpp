// Flight-director levels, modes, arming, dials and instrument settings set
// by pressing the autopilot, HUD and instrument commands.
#include <string>

#include "avionics_fixture.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

namespace {

class press_autopilot : public avionics_fixture {
 protected:
  // An engaged-looking autopilot whose modes and flags a clear would reset.
  void busy_autopilot(int level)
  {
    otto.autopilot_mode = level;
    otto.heading_mode = ott_hdg;
    otto.altitude_mode = ott_alt;
    otto.hnav_armed = 1;
    otto.fms_on = 1;
    otto.autothrottle_enabled = 1;
    otto.flight_director_pitch = 9.0f;
    otto.disconnect_time = 12.0f;
    otto.disconnect_count = 3;
  }
  static bool modes_cleared()
  {
    // The modes count as cleared when both axes are back in their basic modes, roll and pitch, and
    // neither navigation flag is set.
    return otto.heading_mode == ott_rol && otto.altitude_mode == ott_pit && otto.hnav_armed == 0 && otto.fms_on == 0;
  }
};

TEST_F(press_autopilot, FlightDirectorLevels)
{
  // Level 0 is off, 1 the flight director and 2 the servos. Modes are cleared on leaving level 0
  // and on any request that ends there, while moves between 1 and 2 keep them. The autothrottle
  // drops out when the servos are left.
  const struct {
    const char* path;
    int before;
    bool fdir_needed_for_servos;
    bool acts;  // a level change runs, clearing the disconnect warning
    int after;
    bool cleared;
    int autothrottle;
  } cases[] = {
      {"sim/autopilot/fdir_toggle", 2, false, false, 2, false, 1},  // engaged: no change
      {"sim/autopilot/fdir_toggle", 0, false, true, 1, true, 1},
      {"sim/autopilot/fdir_toggle", 1, false, true, 0, true, 1},
      {"sim/autopilot/servos_toggle", 1, false, true, 2, false, 1},
      {"sim/autopilot/servos_toggle", 0, false, true, 2, true, 1},
      {"sim/autopilot/servos_toggle", 0, true, false, 0, false, 1},
      {"sim/autopilot/servos_toggle", 2, true, true, 1, false, 0},
      {"sim/autopilot/fdir_servos_down_one", 2, false, true, 1, false, 0},
      {"sim/autopilot/fdir_servos_down_one", 0, false, true, 0, true, 1},
      {"sim/autopilot/fdir_servos_up_one", 2, false, true, 2, false, 1},
      {"sim/autopilot/fdir_servos_up_one", 1, false, true, 2, false, 1},
      {"sim/autopilot/servos_fdir_off", 2, false, true, 0, true, 0},
      {"sim/autopilot/servos_on", 0, false, true, 2, true, 1},
      {"sim/autopilot/fdir_on", 1, false, true, 1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " from " + std::to_string(c.before));
    reset();
    busy_autopilot(c.before);
    // With this flag servos_toggle is refused at level 0, since the flight director has to be on
    // first; stepping down from 2 is still allowed.
    veh[0].acf_fdir_needed_to_engage_servo = c.fdir_needed_for_servos ? 1 : 0;
    press(c.path);
    EXPECT_EQ(otto.autopilot_mode, c.after);
    EXPECT_EQ(modes_cleared(), c.cleared);
    EXPECT_EQ(otto.autothrottle_enabled, c.autothrottle);
    // -999 is the cleared time. A request that ends at the level it started from still counts as
    // acting, as with servos up from 2, whereas a refused one leaves 12 and 3 in place.
    EXPECT_EQ(otto.disconnect_time, c.acts ? -999.0f : 12.0f);
    EXPECT_EQ(otto.disconnect_count, c.acts ? 0 : 3);
  }
}

TEST_F(press_autopilot, SwitchingOnSyncsTheBarsToTheNamedAttitudeSource)
{
  // Type 11 together with side 1 picks row 3 of the attitude table, where column 1 is pitch and
  // column 2 roll.
  veh[0].acf_otto_ah_source_type = 11;  // electric gyro
  otto.autopilot_source = 1;
  indi.attitude[3][1] = 4.0f;  // electric copilot pitch
  indi.attitude[3][2] = -7.0f;
  press("sim/autopilot/fdir_on");
  EXPECT_EQ(otto.flight_director_pitch, 4.0f);
  EXPECT_EQ(otto.flight_director_roll, -7.0f);

  reset();
  // Type 0 names no gyro, so the bars stay at 0 although row 0 holds a pitch of 4.
  veh[0].acf_otto_ah_source_type = 0;
  indi.attitude[0][1] = 4.0f;
  press("sim/autopilot/fdir_on");
  EXPECT_EQ(otto.flight_director_pitch, 0.0f);
}

TEST_F(press_autopilot, YawDamperFollowsServosOnTheUserAircraft)
{
  // Focus is put on aircraft 1 to show that the yaw damper belongs to aircraft 0 whatever the
  // focus is.
  fp = 1;
  press("sim/autopilot/servos_on");
  EXPECT_EQ(flt[0].yaw_damper_on, 0) << "a design without yaw-damper gains";

  reset();
  fp = 1;
  // A nonzero gain marks a design that has a yaw damper; without one, engaging the servos left it
  // off.
  veh[0].acf_AShi_beta_k = 0.5f;
  press("sim/autopilot/servos_on");
  EXPECT_EQ(flt[0].yaw_damper_on, 1);
  EXPECT_EQ(flt[1].yaw_damper_on, 0);

  // This switch blocks the command that also interrupts trim, so the servos stay engaged. The
  // variant without trim is not blocked and turns off both autopilot and yaw damper.
  flt[0].sw_intr = 1;
  press("sim/autopilot/servos_fdir_yawd_trim_off");
  EXPECT_EQ(otto.autopilot_mode, 2) << "inhibited";
  press("sim/autopilot/servos_fdir_yawd_off");
  EXPECT_EQ(otto.autopilot_mode, 0);
  EXPECT_EQ(flt[0].yaw_damper_on, 0);
}

TEST_F(press_autopilot, ControlWheelSteering)
{
  // From off, the press goes to level 1, and the clearing that comes with switching on takes the
  // steering flag with it. A second press, at a level already on, is what sets it.
  press("sim/autopilot/control_wheel_steer");
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.control_wheel_steering, 0) << "switching on clears the modes";

  otto.disconnect_time = 5.0f;
  press("sim/autopilot/control_wheel_steer");
  EXPECT_EQ(otto.control_wheel_steering, 1);
  EXPECT_EQ(otto.disconnect_time, -999.0f);
}

TEST_F(press_autopilot, ApproachArmsThenDisarmsInNavMode)
{
  // The autopilot is already engaged, so the press cannot switch it on and wipe the modes set up
  // here.
  otto.autopilot_mode = 2;
  otto.heading_mode = ott_nav;
  otto.altitude_mode = ott_alt;
  otto.backcourse_on = 1;
  press("sim/autopilot/approach");
  EXPECT_EQ(otto.approach_armed, 1);
  EXPECT_EQ(otto.hnav_armed, 1);
  // Approach and back course exclude each other: arming the approach drops the back course.
  EXPECT_EQ(otto.backcourse_on, 0);
  press("sim/autopilot/approach");
  // The flags are 0 or 1, so a sum of 0 means that the three are off.
  EXPECT_EQ(otto.approach_armed + otto.hnav_armed + otto.backcourse_on, 0);
  // Disarming in nav mode also gives up the modes in use, so both axes return to roll and pitch.
  EXPECT_EQ(otto.heading_mode, ott_rol);
  EXPECT_EQ(otto.altitude_mode, ott_pit);
}

TEST_F(press_autopilot, BackCourseOutsideNavToggles)
{
  otto.autopilot_mode = 1;
  otto.heading_mode = ott_hdg;
  press("sim/autopilot/back_course");
  // Back course arms the approach and lateral navigation along with itself, hence 3.
  EXPECT_EQ(otto.approach_armed + otto.hnav_armed + otto.backcourse_on, 3);
  press("sim/autopilot/back_course");
  EXPECT_EQ(otto.approach_armed + otto.hnav_armed + otto.backcourse_on, 0);
  // Heading mode was never given up while the approach was merely armed, so disarming leaves it
  // alone, unlike in nav mode.
  EXPECT_EQ(otto.heading_mode, ott_hdg);
}

TEST_F(press_autopilot, ApproachSwitchesAnIdleAutopilotOn)
{
  press("sim/autopilot/approach");
  EXPECT_EQ(otto.autopilot_mode, 2) << "no flight director in the design";
  reset();
  // With a flight director in the design the press stops at level 1; without one, the servos are
  // the first level there is.
  veh[0].acf_has_DC_fd = 1;
  press("sim/autopilot/approach");
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.approach_armed, 1);
}

TEST_F(press_autopilot, ModeRequestsAndTheirConditions)
{
  // The actual rate and the dialled one differ, so the test can see that preselect keeps the
  // dialled 1500 and does not take over -300.
  indi.vvi_fpm_pilot = -300.0f;
  otto.vertical_velocity = 1500.0f;
  press("sim/autopilot/vertical_speed_pre_sel");
  EXPECT_EQ(otto.altitude_mode, ott_vvi);
  EXPECT_EQ(otto.vertical_velocity, 1500.0f);

  // Speed held by pitch and speed held by throttle would compete, so turning on the autothrottle
  // moves the vertical axis back to pitch.
  otto.altitude_mode = ott_spd;
  otto.autothrottle_enabled = 0;
  press("sim/autopilot/autothrottle_toggle");
  EXPECT_EQ(otto.autothrottle_enabled, 1);
  EXPECT_EQ(otto.altitude_mode, ott_pit);

  otto.altitude_mode = ott_gls;
  press("sim/autopilot/altitude_arm");
  EXPECT_EQ(otto.altitude_hold_armed, 0) << "not on the glide slope";
  // The design flag makes arming leave the present vertical mode for pitch, so the aircraft can go
  // on towards the armed altitude.
  veh[0].acf_go_to_pitch_mode_on_alt_arm = 1;
  otto.altitude_mode = ott_alt;
  press("sim/autopilot/altitude_arm");
  EXPECT_EQ(otto.altitude_hold_armed, 1);
  EXPECT_EQ(otto.altitude_mode, ott_pit);

  // The source goes to the HSI of the side in use, so the first selector must stay 0.
  navi.instrument_side = 1;
  press("sim/autopilot/hsi_select_gps");
  EXPECT_EQ(navi.hsi_selector[1], 4);
  EXPECT_EQ(navi.hsi_selector[0], 0);
}

using float_ref = float& (*)();

struct dial_case {
  const char* path;
  // The dial is reached through a function returning a reference, so one table can name fields of
  // different globals, to be written before the press and read after it.
  float_ref dial;
  float before;
  float after;
};

float& airspeed_dial() { return otto.airspeed; }
float& heading_dial() { return otto.heading_mag; }
float& vvi_dial() { return otto.vertical_velocity; }
float& altitude_dial() { return otto.altitude; }
float& sync_pitch() { return otto.sync_hold_pitch_deg; }
float& sync_roll() { return otto.sync_hold_roll_deg; }
float& baro() { return indi.baro_set_in_hg_pilot; }
float& decision_height() { return navi.radio_altimeter_minimum; }

TEST_F(press_autopilot, DialSteps)
{
  // Most dials step and then snap: 1950 + 100 = 2050 is 20.5 steps, which rounds to 21 and gives
  // 2100. Heading steps by 1 without snapping, so 359.5 becomes 360.5 and wraps to 0.5, while
  // exactly 360 is kept.
  const dial_case cases[] = {
      {"sim/autopilot/heading_up", heading_dial, 359.5f, 0.5f},
      {"sim/autopilot/heading_up", heading_dial, 359.0f, 360.0f},
      {"sim/autopilot/heading_down", heading_dial, 0.5f, 359.5f},
      {"sim/autopilot/vertical_speed_up", vvi_dial, 1950.0f, 2100.0f},
      {"sim/autopilot/vertical_speed_up", vvi_dial, 3000.0f, 3000.0f},
      {"sim/autopilot/vertical_speed_down", vvi_dial, -2950.0f, -3000.0f},
      {"sim/autopilot/altitude_down", altitude_dial, 50.0f, 0.0f},
      {"sim/autopilot/altitude_up", altitude_dial, 99850.0f, 99900.0f},
      {"sim/autopilot/airspeed_up", airspeed_dial, 249.6f, 250.0f},  // Vne 250
      {"sim/autopilot/airspeed_up", airspeed_dial, 120.4f, 121.0f},
      {"sim/autopilot/airspeed_down", airspeed_dial, 0.4f, 0.0f},
      {"sim/autopilot/override_left", sync_roll, -29.5f, -30.0f},
      {"sim/autopilot/override_right", sync_roll, 3.0f, 4.0f},
      {"sim/autopilot/override_up", sync_pitch, 19.5f, 20.0f},
      {"sim/autopilot/override_down", sync_pitch, -9.5f, -10.0f},
      {"sim/instruments/barometer_down", baro, 0.005f, 0.0f},
      {"sim/instruments/barometer_up", baro, 34.995f, 35.0f},
      {"sim/instruments/barometer_2992", baro, 30.1f, 29.92f},
      {"sim/instruments/dh_ref_up", decision_height, 2495.0f, 2500.0f},
      {"sim/instruments/dh_ref_down", decision_height, 15.0f, 10.0f},
  };
  for (const dial_case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " from " + std::to_string(c.before));
    reset();
    // Vne caps the airspeed dial: 249.6 + 1 snaps to 251 and is cut to 250.
    veh[0].acf_Vne_kts = 250.0f;
    // The start is written after the reset, which would otherwise wipe it.
    c.dial() = c.before;
    press(c.path);
    EXPECT_FLOAT_EQ(c.dial(), c.after);
  }
}

TEST_F(press_autopilot, OverridesLeaveTheirAxisForTheSyncMode)
{
  otto.autopilot_mode = 2;  // engaged: a request to an idle autopilot switches it on with fresh modes
  otto.heading_mode = ott_nav;
  otto.altitude_mode = ott_alt;
  press("sim/autopilot/override_left");
  EXPECT_EQ(otto.heading_mode, ott_rol);
  // A roll override takes over the roll axis alone; altitude hold goes on until a pitch override
  // is pressed.
  EXPECT_EQ(otto.altitude_mode, ott_alt);
  press("sim/autopilot/override_up");
  EXPECT_EQ(otto.altitude_mode, ott_pit);
}

TEST_F(press_autopilot, NoseCommandsMoveWhatTheVerticalModeHolds)
{
  // In speed mode lowering the nose means flying faster, so nose_down raises the dial: 100.4 + 1 =
  // 101.4 snaps to 101. Pitch moves by half degrees: 2.3 - 0.5 = 1.8 is 3.6 steps, rounded to 4,
  // which gives 2. In altitude hold the press zeroes the vertical speed if the design allows
  // adjusting, and leaves 700 alone if not.
  const struct {
    const char* path;
    int mode;
    bool ptch_but_adjusts_alt_hold;
    float_ref dial;
    float before;
    float after;
  } cases[] = {
      {"sim/autopilot/nose_down", ott_spd, false, airspeed_dial, 100.4f, 101.0f},
      {"sim/autopilot/nose_up", ott_spd, false, airspeed_dial, 100.4f, 99.0f},
      {"sim/autopilot/nose_up", ott_vvi, false, vvi_dial, 1950.0f, 2100.0f},
      {"sim/autopilot/nose_down", ott_pit, false, sync_pitch, 2.3f, 2.0f},
      {"sim/autopilot/nose_up", ott_pit, false, sync_pitch, 19.8f, 20.0f},
      {"sim/autopilot/nose_up", ott_TOGA, false, sync_pitch, 0.0f, 0.5f},
      {"sim/autopilot/nose_up", ott_alt, true, vvi_dial, 700.0f, 0.0f},
      {"sim/autopilot/nose_up", ott_alt, false, vvi_dial, 700.0f, 700.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " in mode " + std::to_string(c.mode));
    reset();
    veh[0].acf_Vne_kts = 250.0f;
    veh[0].acf_ptch_but_adjusts_alt_hold = c.ptch_but_adjusts_alt_hold ? 1 : 0;
    otto.altitude_mode = c.mode;
    c.dial() = c.before;
    press(c.path);
    EXPECT_FLOAT_EQ(c.dial(), c.after);
    // The button flag is set whether or not the mode let the dial move.
    EXPECT_EQ(otto.pitch_button_held, 1);
  }
}

TEST_F(press_autopilot, InstrumentSelectors)
{
  using int_ref = int& (*)();
  // Two kinds of limit appear here: the ECAM mode goes round, from 4 to 0 and from 0 to 4, while
  // the map range stops at its ends, 0 and 6.
  const struct {
    const char* path;
    int_ref field;
    int before;
    int after;
  } cases[] = {
      {"sim/instruments/ECAM_mode_up", []() -> int& { return navi.ecam_mode; }, 4, 0},
      {"sim/instruments/ECAM_mode_down", []() -> int& { return navi.ecam_mode; }, 0, 4},
      {"sim/instruments/map_zoom_out", []() -> int& { return navi.efis_map_range; }, 6, 6},
      {"sim/instruments/map_zoom_in", []() -> int& { return navi.efis_map_range; }, 0, 0},
      {"sim/instruments/map_zoom_in", []() -> int& { return navi.efis_map_range; }, 2, 1},
      {"sim/instruments/timer_mode", []() -> int& { return indi.timer_mode; }, 3, 0},
      {"sim/instruments/EFIS_wxr", []() -> int& { return navi.efis_weather_on; }, 1, 0},
      {"sim/instruments/EFIS_ndb", []() -> int& { return navi.efis_ndb_on; }, 2, 0},
      {"sim/instruments/timer_start_stop", []() -> int& { return xtim.timer_is_running; }, 0, 1},
      {"sim/instruments/thermo_units_toggle", []() -> int& { return stg.thermo_metric_units; }, 0, 1},
      {"sim/autopilot/FMS", []() -> int& { return otto.fms_on; }, 0, 1},
      {"sim/autopilot/listen_g430_2", []() -> int& { return navi.autopilot_gps_unit; }, 0, 1},
  };
  // These two globals are changed by the presses, so they are saved here and put back after the
  // loop to keep later tests unaffected. EXPECT does not leave the function on failure, so the
  // restore still runs.
  const int thermo = stg.thermo_metric_units;
  const int timer_running = xtim.timer_is_running;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " from " + std::to_string(c.before));
    reset();
    c.field() = c.before;
    press(c.path);
    EXPECT_EQ(c.field(), c.after);
  }
  stg.thermo_metric_units = thermo;
  xtim.timer_is_running = timer_running;
}

TEST_F(press_autopilot, HudSwitchIsTheFocusedAircraftsAndBrightnessFlips)
{
  // Here the focused aircraft does matter: with focus on 1 its own HUD switch turns on, and that
  // of aircraft 0 does not.
  fp = 1;
  press("sim/HUD/power_toggle");
  EXPECT_EQ(flt[1].HUD_on, 1);
  EXPECT_EQ(flt[0].HUD_on, 0);

  // From an in-between 0.7 the first press goes to full and the next to 0.5, so the earlier level
  // is not remembered.
  navi.HUD_brightness = 0.7f;
  press("sim/HUD/brightness_toggle");
  EXPECT_EQ(navi.HUD_brightness, 1.0f);
  press("sim/HUD/brightness_toggle");
  EXPECT_EQ(navi.HUD_brightness, 0.5f);
}

}  // namespace
