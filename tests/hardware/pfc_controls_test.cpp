/*
 * Feeds single console messages, an identifier and a value, straight to UTIL_cirrus_read and
 * checks what they change in the simulator's global state. No serial port takes part: msg moves
 * the clocks on, then calls the decoder, and the effects appear in flt, navi, otto, indi and the
 * other globals, or as commands caught by a press_log. State carries over from one message to the
 * next within a test, so the order of messages is part of what is tested. The last test goes the
 * other way and builds the output image, which also changes autopilot state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fm/flt.h"
#include "hardware/g430_in.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "hardware/press_log.h"
#include "input/joys.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/fuel.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/xgps.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

// The decoder alone, each message a press-gate interval after the last.
class console_controls : public ::testing::Test {
 protected:
  // Table tests also call this directly to start a row from a fresh aircraft. In joys it sets only
  // the avionics flag, so a row that depends on another fitting flag must clear that flag itself.
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    otto = otto_class{};
    navi = navi_class{};
    indi = indi_class{};
    joys.eq_pfc_avio = 1;
    xtim.total_running_time = 10.0f;
    xtim.network_time_sec = 10.0f;
    xtim.real_elapsed_time = 10.0f;
    xtim.sim_speed = 1.0f;
    soun.sound_on = 1;
  }
  // Replacing the whole of joys keeps a fitting switched on by one test from reaching the next.
  void TearDown() override { joys = joys_class{}; }
  void msg(unsigned char id, unsigned char value = 0)
  {
    // The press gate keeps its last time across the cases of a table.
    static float network_time = 10.0f;
    // SetUp puts the network clock back to 10 s, but this static keeps counting, so the first
    // message of a new table row still comes later than the last message of the row before.
    // Without that the press gate could drop it.
    network_time += 0.2f;
    xtim.network_time_sec = network_time;
    xtim.total_running_time += 0.2f;
    UTIL_cirrus_read(id, value);
  }
};

TEST_F(console_controls, FuelSelectorsByConsoleFitting)
{
  flt_class& f = flt[0];
  struct row {
    const char* fitting;
    // Null means that no special fuel fitting is switched on.
    int* flag;
    // Sent in order, and the order matters. In the "pushed back" row, 3 arrives while the cut-off
    // is pulled and takes effect only once 0x21 pushes it back, which gives the right tank on both
    // sides. On 0x97, values 0x11 and 0x12 set the transfer to left and right.
    std::vector<std::pair<int, int>> messages;
    int left, right, transfer;
  } rows[] = {
      {"one knob", nullptr, {{0x93, 2}, {0x97, 0x12}}, fuel_side_all, fuel_side_all, fuel_side_right},
      {"two knobs", &joys.eq_pfc_dual_fuel, {{0x93, 1}, {0x97, 3}, {0x97, 0x11}}, fuel_side_left, fuel_side_right,
       fuel_side_left},
      {"cut-off pulled", &joys.eq_pfc_fuel_cutoff, {{0x93, 3}, {0x93, 0x20}}, fuel_side_none, fuel_side_none, 0},
      {"cut-off pushed back", &joys.eq_pfc_fuel_cutoff, {{0x93, 0x20}, {0x93, 3}, {0x93, 0x21}}, fuel_side_right,
       fuel_side_right, 0},
      {"King Air panel, any message", &joys.eq_pfc_c90fuel, {{0xC5, 0}}, fuel_side_left, fuel_side_right, 0},
  };
  for (const row& r : rows) {
    SetUp();
    // SetUp leaves these three alone, so without this line the fitting of one row would still be
    // on in the next.
    joys.eq_pfc_dual_fuel = joys.eq_pfc_fuel_cutoff = joys.eq_pfc_c90fuel = 0;
    if (r.flag) *r.flag = 1;
    for (const auto& [id, v] : r.messages) msg(static_cast<unsigned char>(id), static_cast<unsigned char>(v));
    EXPECT_EQ(f.fuel.fuel_tank_selector_left, r.left) << r.fitting;
    EXPECT_EQ(f.fuel.fuel_tank_selector_right, r.right) << r.fitting;
    EXPECT_EQ(f.fuel.fuel_tank_transfer_to, r.transfer) << r.fitting;
  }
}

TEST_F(console_controls, PowerSelectorSetsGeneratorsAndBatteries)
{
  flt_class& f = flt[0];
  struct row {
    unsigned char value;
    int gen1, gen2, bat1, bat2;
  } rows[] = {{3, 2, 0, 0, 0}, {5, 2, 1, 0, 0}, {8, 2, 1, 0, 1}, {9, 2, 1, 1, 0}, {10, 2, 1, 1, 1}, {1, 0, 1, 1, 1}};
  // There is no SetUp between rows, so a row starts from what the last one left. That matters for
  // value 1 at the end: generator 1 goes from 2 to 0 while the other three keep the values that 10
  // gave them.
  for (const row& r : rows) {
    msg(0xFE, r.value);
    // The cast prints the value as a number; an unsigned char would be streamed as a character.
    EXPECT_EQ(f.generator_on[0], r.gen1) << int(r.value);
    EXPECT_EQ(f.generator_on[1], r.gen2) << int(r.value);
    EXPECT_EQ(f.battery_on[0], r.bat1) << int(r.value);
    EXPECT_EQ(f.battery_on[1], r.bat2) << int(r.value);
  }
}

TEST_F(console_controls, CentreConsoleLeversIgnitionAndAutoBrake)
{
  flt_class& f = flt[0];
  joys.eq_pfc_centercon = 1;
  joys.eq_pfc_avio = 0;  // the centre console works without the avionics panel
  // Starting at 3 makes an ignition that is switched off stand out from one that was not touched.
  for (auto& e : f.engn) e.ignition_on = 3;
  msg(0x92, 0x21);  // lever 1 up, lever 2 cut off, ignition 4 off
  EXPECT_FLOAT_EQ(f.engn[0].mixt, 1.0f);
  EXPECT_FLOAT_EQ(f.engn[1].mixt, 0.0f);
  EXPECT_EQ(f.engn[3].ignition_on, 0);
  msg(0x92, 0x25);  // both levers up, and nothing else
  EXPECT_FLOAT_EQ(f.engn[1].mixt, 1.0f);
  // Code 0x14 switches off ignition 1; engine 2 keeps its 3, which shows that the code does not
  // reach its neighbour.
  msg(0x92, 0x14);
  EXPECT_EQ(f.engn[0].ignition_on, 0);
  EXPECT_EQ(f.engn[1].ignition_on, 3);
  msg(0x96, 0x13);
  EXPECT_EQ(f.auto_brake_level, 3);
  msg(0x96, 0x16);  // beyond the knob
  EXPECT_EQ(f.auto_brake_level, 3);
}

TEST_F(console_controls, PanelButtonsActOncePerPress)
{
  struct sent {
    std::string label;
    int connection;
  };
  // Static, so that the lambda below can use it without a capture. A static also keeps its
  // contents if the test is run again in the same process, hence the clear.
  static std::vector<sent> messages;
  messages.clear();
  inet.send_tap = [](const char* label, const void*, std::size_t, int connection) {
    messages.push_back({label, connection});
  };
  press_log log({"sim/operation/pause_toggle"});
  msg(0xB5);  // the pause button, held over two messages
  // The messages are 0.2 s apart, so the press gate does not explain the single press: the decoder
  // must remember that this button is already down.
  msg(0xB5);
  EXPECT_EQ(log.pressed.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].label, "PAUS");
  EXPECT_EQ(messages[0].connection, 62);
  // A different message in between ends the hold, so the next 0xB5 counts as a new press.
  msg(0xA0);
  msg(0xB5);
  EXPECT_EQ(log.pressed.size(), 2u);
  // The tap is global and would otherwise stay in place for later tests.
  inet.send_tap = nullptr;
}

TEST_F(console_controls, YokeButtonHoldsWheelSteeringAndTheGearLeverWorksTheHandle)
{
  press_log log({"sim/general/left", "sim/autopilot/control_wheel_steer"});
  int released = 0;
  cmnd.set_release(cmnd.get_cmnd_by_name("sim/autopilot/control_wheel_steer"), [&released] { ++released; });
  msg(0x9B, 1);
  msg(0x9B, 1);  // the rocker held: one step
  msg(0x9B, 0x0B);
  msg(0x9B, 0x0B);
  EXPECT_EQ(log.pressed, (std::vector<std::string>{"sim/general/left", "sim/autopilot/control_wheel_steer"}));
  EXPECT_EQ(released, 0);
  // Code 0x0F reports the button let go. Wheel steering is held from the first 0x0B until here, so
  // the release handler must run once and not before.
  msg(0x9B, 0x0F);
  EXPECT_EQ(released, 1);
  // The rocker acts again because other codes came since its last message, which makes three
  // presses in all.
  msg(0x9B, 1);
  EXPECT_EQ(log.pressed.size(), 3u);

  veh[0].acf_gear_retract = 1;
  msg(0xC2);
  EXPECT_EQ(flt[0].gear_handle_down, 1);
  // A repeated 0xC2 leaves the handle down: the lever's codes set a position and do not toggle it.
  msg(0xC2);
  EXPECT_EQ(flt[0].gear_handle_down, 1);
  msg(0xD2);
  EXPECT_EQ(flt[0].gear_handle_down, 0);
  EXPECT_EQ(mnw.throt.hw_present, 1);  // the joystick window counts the console's controls
}

TEST_F(console_controls, DmeHeadAndInstrumentKnobs)
{
  // Frequencies are whole hundredths of a MHz, so 11795 is 117.95.
  navi.dme_freq[0] = 11795;
  msg(0xE4, 4);  // fine up wraps within the MHz
  EXPECT_EQ(navi.dme_freq[0], 11700);
  msg(0xE4, 3);  // coarse up wraps 117 to 108
  EXPECT_EQ(navi.dme_freq[0], 10800);
  msg(0xF4, 9);
  EXPECT_EQ(navi.rmi_selector[0], 1);
  msg(0xE4, 9);
  EXPECT_EQ(navi.rmi_selector[0], 0);

  navi.adf_cardinal_dir[0][0] = 0.5f;
  navi.radio_altimeter_minimum = 2495.0f;
  // Both values meet a limit. The card goes from 0.5 to -1.5 degrees, which wraps to 358.5, and
  // the bug would reach 2505 ft but stops at 2500.
  msg(0xE8, 0x10);  // knob 0 fast up: the card back 2 degrees, the bug up 10 ft
  EXPECT_FLOAT_EQ(navi.adf_cardinal_dir[0][0], 358.5f);
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 2500.0f);
  indi.dg_drift_vac_deg = 179.5f;
  // One degree up from 179.5 is 180.5, which wraps to -179.5, so the drift stays within half a
  // turn either side of zero.
  msg(0xF8, 0x01);  // knob 1 without an HSI trims the gyro's drift
  EXPECT_FLOAT_EQ(indi.dg_drift_vac_deg, -179.5f);
  veh[0].acf_has_hsi = 1;
  navi.hsi_selector[0] = 1;
  navi.obs_course[0][1] = 10.0f;
  msg(0xE8, 0x11);  // with an HSI it turns the OBS of its source, NAV 2
  EXPECT_FLOAT_EQ(navi.obs_course[0][1], 12.0f);
  EXPECT_FLOAT_EQ(navi.obs_course[1][1], 0.0f);  // box 2 never heard: the pilot's side alone
}

TEST_F(console_controls, GpsBoxAndJetConsoleKnobs)
{
  press_log log({"sim/GPS/mode_airport", "sim/GPS/mode_VOR", "sim/GPS/mode_NDB", "sim/GPS/mode_waypoint"});
  // Four equal messages give four steps, unlike the pause button, which needs another message in
  // between. The cycle starts from airport, so VOR comes first and the fourth step wraps back to
  // airport.
  for (int k = 0; k < 4; ++k) msg(0xF9, 10);
  EXPECT_EQ(log.pressed, (std::vector<std::string>{"sim/GPS/mode_VOR", "sim/GPS/mode_NDB", "sim/GPS/mode_waypoint",
                                                   "sim/GPS/mode_airport"}));
  // The first press takes the HSI source from 0 to 4 and the second brings it back.
  msg(0xF9, 1);
  EXPECT_EQ(navi.hsi_selector[0], 4);
  msg(0xF9, 1);
  EXPECT_EQ(navi.hsi_selector[0], 0);
  otto.altitude = 1250.0f;
  msg(0xE9, 0x0F);
  EXPECT_FLOAT_EQ(otto.altitude, 1400.0f);  // 1350 rounds up to the next hundred

  // At rest the direct-to point is the aircraft itself, named by its position.
  geoid.deg_per_mtr = 1.0f / (60.0f * 1852.0f);
  // The fourth decimals show the difference between name and position: the name is cut to three
  // decimals with explicit signs, while the stored latitude keeps its full value.
  flt[0].lat_deg = 47.4501f;
  flt[0].lon_deg = -122.3081f;
  xgps[0].fms_index = 0;
  xfms[0].dest_entry = 1;
  msg(0xF9, 7);
  EXPECT_EQ(xfms[0].fms_type[1], 28);
  EXPECT_STREQ(xfms[0].fms_id[1], "+47.450 -122.308");
  EXPECT_FLOAT_EQ(xfms[0].fms_lat[1], 47.4501f);

  joys.eq_pfc_centercon = 1;
  otto.airspeed = 250.0f;
  msg(0xF9, 0x0B);
  EXPECT_FLOAT_EQ(otto.airspeed, 240.0f);
  // The same knob works in a different unit here: steps of 10 while the target is a speed, 0.01
  // while it is a Mach number.
  otto.airspeed_is_mach = 1;
  otto.airspeed = 0.78f;
  msg(0xE9, 0x0C);
  EXPECT_FLOAT_EQ(otto.airspeed, 0.79f);
  indi.baro_set_in_hg_pilot = 30.12f;
  msg(0xF9, 0x0A);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 29.92f);
}

TEST_F(console_controls, AutopilotCodesAndTheSwitchPanel)
{
  struct row {
    const char* what;
    bool flight_director;
    int mode_before;
    unsigned char id, value;
    int mode_after;
    // Holds whatever a row must verify beyond the autopilot mode; rows with nothing more to check
    // pass an empty lambda.
    std::function<void()> check;
  } rows[] = {
      {"VS key from off, with a flight director", true, 0, 0xF9, 0x0D, 1,
       [] {
         EXPECT_EQ(otto.altitude_mode, ott_vvi);
         EXPECT_FLOAT_EQ(otto.vertical_velocity, -200.0f);  // -150 ft/min rounds away from zero
       }},
      {"VS key from off, no flight director", false, 0, 0xF9, 0x0D, 2, [] {}},
      {"ALT key arms altitude hold", true, 0, 0xF9, 0x0E, 1, [] { EXPECT_EQ(otto.altitude_hold_armed, 1); }},
      {"FD key, none fitted", false, 0, 0xF6, 3, 0, [] {}},
      {"FD key turns the director off", true, 1, 0xF6, 3, 0,
       [] {
         EXPECT_FLOAT_EQ(otto.flight_director_pitch, 0.0f);
         EXPECT_EQ(otto.heading_mode, 0);
       }},
      {"FD key with the servos on", true, 2, 0xF6, 3, 2, [] {}},
      {"AP key drops the servos", true, 2, 0xF6, 0, 1,
       [] {
         EXPECT_FLOAT_EQ(soun.slot_gain[81], 0.0f);
         EXPECT_EQ(otto.autothrottle_enabled, 0);
       }},
  };
  for (const row& r : rows) {
    SetUp();
    veh[0].acf_has_SC_fd = r.flight_director ? 1 : 0;
    otto.autopilot_mode = r.mode_before;
    // The modes, the autothrottle and the sound slot start switched on, so that a key which clears
    // them leaves a visible change.
    otto.heading_mode = 1;
    otto.autothrottle_enabled = 1;
    soun.slot_gain[81] = 1.0f;
    indi.vvi_fpm_pilot = -150.0f;
    for (float& v : indi.attitude[0]) v = 0.0f;
    // The climb rate is given both to the pilot's indicator and to the flight model. For the VS
    // key, -150 is -1.5 hundreds, which rounds to -2 and so to -200 ft/min.
    flt[0].vvi_fpm = -150.0f;
    msg(r.id, r.value);
    // Names the row in a failure, including one raised inside the row's own check.
    SCOPED_TRACE(r.what);
    EXPECT_EQ(otto.autopilot_mode, r.mode_after);
    r.check();
  }
}

TEST_F(console_controls, SwitchPanelPacksItsSwitchesIntoOneValue)
{
  press_log log({"sim/autopilot/autothrottle_toggle", "sim/autopilot/take_off_go_around"});
  joys.eq_pfc_ice_inlet = joys.eq_pfc_ice_all = 1;
  flt_class& f = flt[0];
  // Set beforehand so that the first message is seen to clear it.
  f.anti_ice[flt_ice_all_on] = 1;
  msg(0x9C, 0x16 + 5);  // inlet heat, yaw damper, autothrottle on
  EXPECT_EQ(f.anti_ice[flt_ice_inlet_heat_on], 1);
  EXPECT_EQ(f.yaw_damper_on, 1);
  EXPECT_EQ(f.anti_ice[flt_ice_all_on], 0);
  EXPECT_EQ(log.pressed, std::vector<std::string>{"sim/autopilot/autothrottle_toggle"});
  // The autothrottle switch presses its command only when its position changes, whereas the yaw
  // damper flips with this repeated message.
  msg(0x9C, 0x16 + 5);  // the same position again: only the yaw damper toggles
  EXPECT_EQ(log.pressed.size(), 1u);
  EXPECT_EQ(f.yaw_damper_on, 0);
  msg(0x9C, 8 + 2);  // TO/GA, de-ice, autothrottle off (code 23 does nothing)
  // Only the last press is compared, so a toggle pressed earlier by the same message does not
  // disturb the check.
  EXPECT_EQ(log.pressed.back(), "sim/autopilot/take_off_go_around");
  EXPECT_EQ(f.anti_ice[flt_ice_all_on], 1);
  EXPECT_EQ(f.anti_ice[flt_ice_inlet_heat_on], 0);
  msg(0x9C, 1);
  EXPECT_EQ(log.pressed.back(), "sim/autopilot/autothrottle_toggle");
}

TEST_F(console_controls, WithoutAFlightDirectorTheOutputPutsTheAutopilotOffAndTheTestSounds)
{
  otto.autopilot_mode = 1;
  otto.heading_mode = 2;
  otto.hnav_armed = 1;
  // The lamp test ended at 11 s and the clock is put at 12 s, so the test is over but ended only 1
  // s ago, inside the 4 s in which the sound plays.
  otto.ann_test_until = 11.0f;
  xtim.total_running_time = 12.0f;
  soun.slot_gain[84] = 0.0f;
  // SetUp left the aircraft without a flight director, so mode 1 cannot stand, and building the
  // image clears it together with the heading and armed modes.
  pfc_build_image();
  EXPECT_EQ(pfc_image()[4], 0xA8);  // the lamp flashes after the test
  EXPECT_EQ(pfc_image()[5] & 0x02, 0x02);
  EXPECT_EQ(otto.autopilot_mode, 0);
  EXPECT_EQ(otto.heading_mode, 0);
  EXPECT_EQ(otto.hnav_armed, 0);
  EXPECT_FLOAT_EQ(soun.slot_gain[84], 1.0f);  // within 4 s of the lamp test
  // With a director fitted the same mode survives a build.
  veh[0].acf_has_DC_fd = 1;
  otto.autopilot_mode = 1;
  pfc_build_image();
  EXPECT_EQ(otto.autopilot_mode, 1);
}

}  // namespace
