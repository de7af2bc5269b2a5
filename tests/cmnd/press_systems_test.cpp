// Electrical, light, annunciator, system, bleed-air, pressurisation and ice
// switches of the focused aircraft.
#include <functional>

#include "focused_aircraft.h"
#include "systems/navi.h"
#include "windows/warn.h"

namespace {

// Presses switch commands by path and checks the fields they change in flt[0], navi and warn.
// Simple switches run through one table that resets the aircraft, seeds a field, presses and
// compares. Commands that touch several fields, depend on the earlier value or step through
// positions have their own tests, where consecutive presses build on each other and their order
// matters.
class press_systems : public focused_aircraft {};

struct switch_case {
  const char* path;
  // Takes the aircraft as an argument and returns a reference, so one accessor serves for both
  // seeding and checking. The lambdas spell out int& because a deduced return type would give a
  // copy.
  std::function<int&(flt_class&)> field;
  int before;
  int after;
};

// Every row starts from a value other than its result, so a command that does nothing fails.
// Toggles count any nonzero value as on, as the cross tie going from 2 to 0 shows, and the APU
// switch likewise goes from 2 straight to 0.
TEST_F(press_systems, SwitchesSetAndToggle)
{
  const switch_case cases[] = {
      {"sim/electrical/cross_tie_toggle", [](flt_class& f) -> int& { return f.cross_tie; }, 0, 1},
      {"sim/electrical/cross_tie_toggle", [](flt_class& f) -> int& { return f.cross_tie; }, 2, 0},
      {"sim/electrical/battery_2_on", [](flt_class& f) -> int& { return f.battery_on[1]; }, 0, 1},
      {"sim/electrical/battery_1_off", [](flt_class& f) -> int& { return f.battery_on[0]; }, 1, 0},
      {"sim/electrical/inverter_2_on", [](flt_class& f) -> int& { return f.inverter_on[1]; }, 0, 1},
      {"sim/electrical/APU_on", [](flt_class& f) -> int& { return f.APU_switch; }, 0, 1},
      {"sim/electrical/APU_off", [](flt_class& f) -> int& { return f.APU_switch; }, 2, 0},
      {"sim/electrical/APU_generator_on", [](flt_class& f) -> int& { return f.APU_generator_on; }, 0, 1},
      {"sim/electrical/GPU_toggle", [](flt_class& f) -> int& { return f.gpu_on; }, 1, 0},
      {"sim/systems/avionics_off", [](flt_class& f) -> int& { return f.avionics_on; }, 1, 0},
      {"sim/systems/yaw_damper_toggle", [](flt_class& f) -> int& { return f.yaw_damper_on; }, 0, 1},
      {"sim/systems/prop_sync_on", [](flt_class& f) -> int& { return f.prop_sync_on; }, 0, 1},
      {"sim/systems/feather_mode_test", [](flt_class& f) -> int& { return f.auto_feather_mode; }, 0, 2},
      {"sim/systems/feather_mode_arm", [](flt_class& f) -> int& { return f.auto_feather_mode; }, 2, 1},
      {"sim/lights/taxi_lights_toggle", [](flt_class& f) -> int& { return f.taxi_light_on; }, 0, 1},
      {"sim/lights/strobe_lights_on", [](flt_class& f) -> int& { return f.strobe_lights_on; }, 0, 1},
      {"sim/lights/nav_lights_toggle", [](flt_class& f) -> int& { return f.navigation_lights_on; }, 1, 0},
      {"sim/lights/beacon_lights_off", [](flt_class& f) -> int& { return f.beacon_lights_on; }, 1, 0},
      {"sim/bleed_air/bleed_air_auto", [](flt_class& f) -> int& { return f.bleed_air_mode; }, 0, 2},
      {"sim/bleed_air/bleed_air_right", [](flt_class& f) -> int& { return f.bleed_air_mode; }, 2, 3},
      {"sim/pressurization/dump_on", [](flt_class& f) -> int& { return f.dump_all; }, 0, 1},
      {"sim/ice/anti_ice_toggle", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_all_on]; }, 0, 1},
      {"sim/ice/inlet_heat1_on", [](flt_class& f) -> int& { return f.anti_ice[2]; }, 0, 1},
      {"sim/ice/prop_heat_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_prop_heat_on]; }, 0, 1},
      {"sim/ice/window_heat_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_window_heat_on]; }, 1, 0},
      {"sim/ice/AOA_heat_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_AOA_heat_on]; }, 0, 1},
      {"sim/ice/wing_heat1_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_surfce_heat_right_on]; }, 0, 1},
      {"sim/ice/detect_on", [](flt_class& f) -> int& { return f.ice_detect_on; }, 0, 1},
      {"sim/ice/brake_on", [](flt_class& f) -> int& { return f.brake_heat_on; }, 0, 1},
  };
  for (const switch_case& c : cases) {
    SCOPED_TRACE(c.path);
    reset();
    c.field(flt[0]) = c.before;
    press(c.path);
    EXPECT_EQ(c.field(flt[0]), c.after);
  }
}

// From both off the first press turns on inverter 1, and the next hands over to inverter 2, so the
// common toggle never leaves both on in this sequence.
TEST_F(press_systems, InvertersAlternateOrAreSelected)
{
  press("sim/electrical/inverters_toggle");
  EXPECT_EQ(flt[0].inverter_on[0], 1);
  EXPECT_EQ(flt[0].inverter_on[1], 0);
  press("sim/electrical/inverters_toggle");
  EXPECT_EQ(flt[0].inverter_on[0], 0);
  EXPECT_EQ(flt[0].inverter_on[1], 1);
  press("sim/electrical/inverter_2_toggle");
  press("sim/electrical/inverter_2_toggle");
  EXPECT_EQ(flt[0].inverter_on[0], 0);
  EXPECT_EQ(flt[0].inverter_on[1], 1);
  press("sim/electrical/inverters_on");
  // With switches that hold 0 or 1, a sum of 2 means both are on.
  EXPECT_EQ(flt[0].inverter_on[0] + flt[0].inverter_on[1], 2);
}

TEST_F(press_systems, BatteriesAndGeneratorsToggleEachOnItsOwn)
{
  // A mixed pattern of 0, 1, 0, 1 tells flipping each entry apart from copying one common state to
  // all eight.
  for (int i = 0; i < 8; ++i) flt[0].battery_on[i] = flt[0].generator_on[i] = i % 2;
  press("sim/electrical/batteries_toggle");
  press("sim/electrical/generators_toggle");
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(flt[0].battery_on[i], 1 - i % 2);
    EXPECT_EQ(flt[0].generator_on[i], 1 - i % 2);
  }
}

TEST_F(press_systems, LandingLightsFollowSwitchZero)
{
  for (int i = 0; i < 16; ++i) flt[0].landing_lights_switch[i] = i % 2 ? 1.0f : 0.0f;
  flt[0].landing_lights_switch[0] = 0.4f;
  press("sim/lights/landing_lights_toggle");
  for (float l : flt[0].landing_lights_switch) EXPECT_EQ(l, 1.0f);
  flt[0].landing_lights_switch[0] = 0.5f;
  press("sim/lights/landing_lights_toggle");
  for (float l : flt[0].landing_lights_switch) EXPECT_EQ(l, 0.0f);
}

// The positions run 0, 1, 2 and back to 0. Starting the seat belts at 2 tests the wrap, and two
// presses from 0 take the other sign to 2.
TEST_F(press_systems, SignsStepThroughThreePositions)
{
  flt[0].fasten_seat_belts = 2;
  press("sim/systems/seatbelt_sign_toggle");
  EXPECT_EQ(flt[0].fasten_seat_belts, 0);
  press("sim/systems/seatbelt_sign_toggle");
  EXPECT_EQ(flt[0].fasten_seat_belts, 1);
  press("sim/systems/no_smoking_toggle");
  press("sim/systems/no_smoking_toggle");
  EXPECT_EQ(flt[0].no_smoking, 2);
}

struct bleed_case {
  const char* path;
  int before;
  int after;
};

// One number holds both sides: 0 is neither, 1 left, 2 both, 3 right. A side switch changes its
// own half and keeps the other, so right on in mode 1 gives 2, and left off in mode 2 gives 3.
// Mode 5 counts as having the right side open, since left off turns it into 3.
TEST_F(press_systems, BleedSideSwitchesRebuildTheMode)
{
  const bleed_case cases[] = {
      {"sim/bleed_air/bleed_air_right_on", 1, 2},       {"sim/bleed_air/bleed_air_left_off", 2, 3},
      {"sim/bleed_air/bleed_air_left_off", 5, 3},       {"sim/bleed_air/bleed_air_right_off", 3, 0},
      {"sim/bleed_air/bleed_air_left_ins_only", 0, 1},  {"sim/bleed_air/bleed_air_right_ins_only", 4, 3},
      {"sim/bleed_air/bleed_air_left_on", 3, 2},
  };
  for (const bleed_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " in mode " << c.before);
    // Each row sets its own start mode, so no reset is needed between rows.
    flt[0].bleed_air_mode = c.before;
    press(c.path);
    EXPECT_EQ(flt[0].bleed_air_mode, c.after);
  }
}

// The selection is stored as the command's number in the table, not as a position from zero.
// Renumbering those commands would change the stored values and both expectations.
TEST_F(press_systems, VoltmeterKeepsTheCommandIndex)
{
  press("sim/electrical/dc_volt_bat");
  EXPECT_EQ(navi.dc_voltmeter_selection, 425);
  press("sim/electrical/dc_volt_ext");
  EXPECT_EQ(navi.dc_voltmeter_selection, 420);
}

TEST_F(press_systems, MasterWarningClearSilencesTheHorn)
{
  // All three are lit together, so that clearing one can be seen to leave another alone.
  warn.master_warning_on = warn.master_caution_on = warn.master_accept_on = 1;
  press("sim/annunciator/clear_master_warning");
  EXPECT_EQ(warn.master_warning_on, 0);
  // Clearing the warning also writes to the aircraft, apart from the shared warn state.
  EXPECT_EQ(flt[0].master_warning_silenced, 1);
  EXPECT_EQ(warn.master_caution_on, 1);
  press("sim/annunciator/clear_master_caution");
  press("sim/annunciator/clear_master_accept");
  EXPECT_EQ(warn.master_caution_on, 0);
  EXPECT_EQ(warn.master_accept_on, 0);
}

TEST_F(press_systems, RatioSwitchesAndPressureTest)
{
  // A ratio between the ends has to be read as off or on: 0.4 is read as off, so the first press
  // gives 1.0 and the second 0.0.
  flt[0].alternate_static_air_ratio = 0.4f;
  press("sim/ice/alternate_static_port");
  EXPECT_EQ(flt[0].alternate_static_air_ratio, 1.0f);
  press("sim/ice/alternate_static_port");
  EXPECT_EQ(flt[0].alternate_static_air_ratio, 0.0f);

  // One command switches both pitot heaters, pilot and copilot.
  press("sim/ice/pitot_heat_on");
  EXPECT_EQ(flt[0].anti_ice[flt_ice_pitot_heat_on_pilot], 1);
  EXPECT_EQ(flt[0].anti_ice[flt_ice_pitot_heat_on_copilot], 1);

  press("sim/pressurization/test");
  // Compared with a float tolerance because 100.04 has no exact binary form.
  EXPECT_FLOAT_EQ(flt[0].pressure_test_timeout, 100.04f);
}

}  // namespace
