// Engine, ignition, FADEC, starter, alternate-air and fuel commands on the
// focused aircraft.
#include <cstring>
#include <string>

#include "focused_aircraft.h"

namespace {

// Presses engine, ignition, starter and fuel commands by path and reads the result straight from
// the aircraft records. Each test fills in the design first, since the number of engines and the
// fitted equipment decide what a command may touch, then sets a starting value, presses and
// compares. Numbers in command paths count from 1 while engine() and the record arrays count from
// 0. Most tests also watch a neighbouring engine or slot that must stay as it was. Tests that loop
// over a table call reset() for each row, so that no row sees what the one before it left.
class press_engines : public focused_aircraft {};

// The pointer to member lets one row shape cover six different int switches of the engine record,
// so a new switch needs only a new row.
struct engine_switch_case {
  const char* path;
  int engine;  // the engine the command names, 0-based
  int flt_engn_class::*field;
  // Written to both engines, not only to the one the command names.
  int before;
  int after;
};

TEST_F(press_engines, PerEngineSwitchesActOnTheirEngineOnly)
{
  // The magneto rows fix the scale: off is 0, right 1, left 2 and both 3. Up and down move one
  // step along it and stop at the ends, so down from 2 gives 1, down from 0 stays 0 and up from 3
  // stays 3.
  const engine_switch_case cases[] = {
      {"sim/magnetos/magnetos_off_2", 1, &flt_engn_class::ignition_on, 3, 0},
      {"sim/magnetos/magnetos_down_1", 0, &flt_engn_class::ignition_on, 2, 1},
      {"sim/magnetos/magnetos_up_2", 1, &flt_engn_class::ignition_on, 1, 2},
      {"sim/magnetos/magnetos_left_1", 0, &flt_engn_class::ignition_on, 0, 2},
      {"sim/magnetos/magnetos_right_2", 1, &flt_engn_class::ignition_on, 0, 1},
      {"sim/magnetos/magnetos_both_1", 0, &flt_engn_class::ignition_on, 0, 3},
      {"sim/magnetos/magnetos_down_1", 0, &flt_engn_class::ignition_on, 0, 0},
      {"sim/magnetos/magnetos_up_2", 1, &flt_engn_class::ignition_on, 3, 3},
      {"sim/igniters/igniter_arm_on_2", 1, &flt_engn_class::auto_ignite_on, 0, 1},
      {"sim/igniters/igniter_arm_off_1", 0, &flt_engn_class::auto_ignite_on, 1, 0},
      {"sim/igniters/igniter_contin_on_1", 0, &flt_engn_class::igniter_on, 0, 1},
      {"sim/igniters/igniter_contin_off_2", 1, &flt_engn_class::igniter_on, 1, 0},
      {"sim/fadec/fadec_2_on", 1, &flt_engn_class::fadec_on, 0, 1},
      {"sim/fadec/fadec_1_off", 0, &flt_engn_class::fadec_on, 1, 0},
      {"sim/engines/fire_ext_2_on", 1, &flt_engn_class::fire_extinguisher_on, 0, 1},
      {"sim/engines/fire_ext_1_off", 0, &flt_engn_class::fire_extinguisher_on, 1, 0},
      {"sim/fuel/fuel_pump_2_on", 1, &flt_engn_class::fuel_pump_on, 0, 1},
      {"sim/fuel/fuel_pump_1_off", 0, &flt_engn_class::fuel_pump_on, 1, 0},
  };
  for (const engine_switch_case& c : cases) {
    SCOPED_TRACE(c.path);
    reset();
    engines(2);
    // With both engines at the same start, the one not named can be checked against c.before after
    // the press.
    engine(0).*c.field = engine(1).*c.field = c.before;
    press(c.path);
    EXPECT_EQ(engine(c.engine).*c.field, c.after);
    // 1 - c.engine turns 0 into 1 and 1 into 0, which picks the other engine only because the test
    // has exactly two.
    EXPECT_EQ(engine(1 - c.engine).*c.field, c.before);
  }
}

TEST_F(press_engines, AlternateAirAndGeneratorsFollowTheEngineNumber)
{
  engines(2);
  // Both generators start tripped, so the reset of generator 1 can be seen to clear index 0 and
  // leave index 1 at 1.
  flt[0].generator_tripped[0] = flt[0].generator_tripped[1] = 1;
  press("sim/altair/alternate_air_on_2");
  press("sim/altair/alternate_air_backup_on_1");
  press("sim/electrical/generator_2_on");
  press("sim/electrical/generator_1_reset");
  EXPECT_EQ(engine(1).alternate_air, 1.0f);
  EXPECT_EQ(engine(0).alternate_air, 0.0f);
  EXPECT_EQ(engine(0).alternate_air_backup, 1.0f);
  EXPECT_EQ(flt[0].generator_on[1], 1);
  EXPECT_EQ(flt[0].generator_on[0], 0);
  EXPECT_EQ(flt[0].generator_tripped[0], 0);
  EXPECT_EQ(flt[0].generator_tripped[1], 1);
}

// Every per-engine command for engines 2 to 8 on a single: no engine
// record and no generator changes.
TEST_F(press_engines, CommandsForEnginesTheDesignLacksDoNothing)
{
  engines(1);
  for (flt_engn_class& n : flt[0].engn) {
    // A start of 1 leaves room on both sides: a magneto step that got through would give 0 or 2.
    n.ignition_on = 1;
    n.carb_heat_ratio = 0.5f;
  }
  // The copy has to follow the setup above, or the setup itself would show up as a difference.
  const flt_class before = flt[0];
  const char* patterns[] = {
      "sim/magnetos/magnetos_off_#", "sim/magnetos/magnetos_down_#", "sim/magnetos/magnetos_up_#",
      "sim/magnetos/magnetos_left_#", "sim/magnetos/magnetos_right_#", "sim/magnetos/magnetos_both_#",
      "sim/starters/shut_down_#", "sim/igniters/igniter_arm_on_#", "sim/igniters/igniter_contin_on_#",
      "sim/fadec/fadec_#_on", "sim/engines/fire_ext_#_on", "sim/electrical/generator_#_on",
      "sim/altair/alternate_air_on_#", "sim/altair/alternate_air_backup_on_#", "sim/fuel/fuel_pump_#_on",
  };
  // Shutting down cuts only what the design's starter engages, so this gives the shut_down_#
  // commands something they could cut.
  veh[0].acf_starter_engages_fuel = 1;
  for (const char* pattern : patterns)
    for (int n = 2; n <= 8; ++n) {
      std::string path = pattern;
      // Only the first # is replaced: "sim/fadec/fadec_#_on" with n = 2 becomes
      // "sim/fadec/fadec_2_on". Fifteen patterns with seven numbers make 105 presses.
      path.replace(path.find('#'), 1, std::to_string(n));
      press(path.c_str());
    }
  // Comparing the bytes of the whole array also catches a change in a field that no pattern is
  // about, and in engine 0.
  EXPECT_EQ(std::memcmp(&flt[0].engn, &before.engn, sizeof before.engn), 0);
  EXPECT_EQ(std::memcmp(flt[0].generator_on, before.generator_on, sizeof before.generator_on), 0);
}

TEST_F(press_engines, AllEngineCommandsWalkEveryEngine)
{
  // Three engines leave engine(3) as the first record past the design, which shows where the walk
  // over the engines ends.
  engines(3);
  // The FADEC toggle flips each engine by its own state rather than setting all alike: engine 0
  // goes from 1 to 0 while engine 1 goes from 0 to 1.
  engine(0).fadec_on = 1;
  // Carb heat at 0.5 still counts as off and toggles to 1, while 0.6 on the next engine counts as
  // on and toggles to 0.
  engine(1).carb_heat_ratio = 0.5f;
  engine(2).carb_heat_ratio = 0.6f;
  engine(3).fadec_on = 1;  // beyond the design: untouched
  press("sim/fadec/fadec_toggle");
  press("sim/engines/carb_heat_toggle");
  press("sim/magnetos/magnetos_both");
  press("sim/engines/TOGA_power");
  press("sim/engines/mixture_max");
  EXPECT_EQ(engine(0).fadec_on, 0);
  EXPECT_EQ(engine(1).fadec_on, 1);
  EXPECT_EQ(engine(3).fadec_on, 1);
  EXPECT_EQ(engine(0).carb_heat_ratio, 1.0f);
  EXPECT_EQ(engine(1).carb_heat_ratio, 1.0f);
  EXPECT_EQ(engine(2).carb_heat_ratio, 0.0f);
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(engine(e).ignition_on, 3);
    EXPECT_EQ(engine(e).thro, 1.0f);
    EXPECT_EQ(engine(e).mixt, 1.0f);
  }
  EXPECT_EQ(engine(3).ignition_on, 0);
  // Mixture and magnetos stand at 1.0 and 3 from the presses above, so the drop to 0 is visible.
  press("sim/engines/mixture_min");
  press("sim/magnetos/magnetos_off");
  EXPECT_EQ(engine(2).mixt, 0.0f);
  EXPECT_EQ(engine(2).ignition_on, 0);
}

TEST_F(press_engines, ShutDownCutsWhatTheStarterEngages)
{
  engines(2);
  // Only the ignition is engaged by the starter here, so a shut-down must clear ignition_on and
  // leave mixt at 0.8.
  veh[0].acf_starter_engages_ignition = 1;
  for (flt_engn_class& n : flt[0].engn) {
    n.mixt = 0.8f;
    n.ignition_on = 3;
  }
  press("sim/starters/shut_down_2");
  EXPECT_EQ(engine(1).ignition_on, 0);
  EXPECT_EQ(engine(1).mixt, 0.8f);  // the design's starter does not engage the fuel
  EXPECT_EQ(engine(0).ignition_on, 3);
  // Without a number the command takes in every engine; engine 0 still had its ignition at 3 until
  // this press.
  press("sim/starters/shut_down");
  EXPECT_EQ(engine(0).ignition_on, 0);
}

TEST_F(press_engines, BetaAndReverseFlipEveryThrustPointOnlyWhenFitted)
{
  // Two engines but three props: three records must flip, so the engine count alone does not give
  // the number of thrust points.
  veh[0].acf_num_engn = 2;
  veh[0].acf_num_prop = 3;
  for (flt_engn_class& n : flt[0].engn) {
    n.thro = 0.7f;
    n.propmode = 1;
  }
  // Neither beta nor reverse is fitted yet, so both presses must leave mode and throttle alone.
  press("sim/engines/beta_toggle");
  press("sim/engines/thrust_reverse_toggle");
  EXPECT_EQ(engine(0).propmode, 1);
  EXPECT_EQ(engine(0).thro, 0.7f);

  veh[0].acf_beta_prop_EQ = 1;
  // Going into beta changes the mode from 1 to 2 and also pulls the throttle from 0.7 back to
  // 0.01.
  press("sim/engines/beta_toggle");
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(engine(e).propmode, 2);
    EXPECT_FLOAT_EQ(engine(e).thro, 0.01f);
  }
  EXPECT_EQ(engine(3).propmode, 1);
  press("sim/engines/beta_toggle");
  EXPECT_EQ(engine(2).propmode, 1);

  veh[0].acf_rev_thrust_EQ = 1;
  // The second beta press has put the mode back to 1, so reverse starts from there: 1 to 3, then 3
  // to 1.
  press("sim/engines/thrust_reverse_toggle");
  EXPECT_EQ(engine(2).propmode, 3);
  press("sim/engines/thrust_reverse_toggle");
  EXPECT_EQ(engine(2).propmode, 1);
}

struct selector_case {
  const char* path;
  bool center_tank;
  int left, right;                // before
  int expect_left, expect_right;  // after
};

TEST_F(press_engines, FuelSelectorsStepAndSkipAMissingCentreTank)
{
  // The step commands read the left selector and write the result to both: from 3/1 a step left
  // gives 2/2, and from 0/3 it stays at 0/0. Position 2 is the centre tank, so without one a step
  // right goes from 1 to 3. Choosing the centre directly gives 2 even when that tank is missing.
  const selector_case cases[] = {
      {"sim/fuel/fuel_tank_selector_rgt_one", false, 1, 1, 3, 3},
      {"sim/fuel/fuel_tank_selector_rgt_one", true, 1, 1, 2, 2},
      {"sim/fuel/fuel_tank_selector_rgt_one", false, 4, 4, 4, 4},
      {"sim/fuel/fuel_tank_selector_lft_one", false, 0, 3, 0, 0},
      {"sim/fuel/fuel_tank_selector_lft_one", false, 3, 3, 1, 1},
      {"sim/fuel/fuel_tank_selector_lft_one", true, 3, 1, 2, 2},
      {"sim/fuel/fuel_selector_ctr", false, 0, 0, 2, 2},
      {"sim/fuel/fuel_crossfeed_from_lft_tank", false, 0, 0, 1, 4},
      {"sim/fuel/fuel_crossfeed_off", false, 4, 4, 1, 3},
      {"sim/fuel/fuel_crossfeed_from_rgt_tank", false, 0, 0, 4, 3},
  };
  for (const selector_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " from " << c.left << "/" << c.right << " centre " << c.center_tank);
    reset();
    // Two wing tanks; a centreline tank counts only when it holds a share.
    veh[0].acf_tank_rat[0] = veh[0].acf_tank_rat[1] = 0.4f;
    // Opposite signs across the aircraft make tank 0 the left one and tank 1 the right one.
    veh[0].acf_tank_xyz[0][0] = -5.0f;
    veh[0].acf_tank_xyz[1][0] = 5.0f;
    veh[0].acf_tank_rat[2] = c.center_tank ? 0.2f : 0.0f;
    flt[0].fuel.fuel_tank_selector_left = c.left;
    flt[0].fuel.fuel_tank_selector_right = c.right;
    press(c.path);
    EXPECT_EQ(flt[0].fuel.fuel_tank_selector_left, c.expect_left);
    EXPECT_EQ(flt[0].fuel.fuel_tank_selector_right, c.expect_right);
  }
}

TEST_F(press_engines, FuelTransferSelectors)
{
  // Transfers use the selectors' numbering, 2 for centre and 3 for right with 0 as off, and keep
  // source and destination in separate fields.
  press("sim/fuel/fuel_transfer_to_ctr");
  press("sim/fuel/fuel_transfer_from_rgt");
  EXPECT_EQ(flt[0].fuel.fuel_tank_transfer_to, 2);
  EXPECT_EQ(flt[0].fuel.fuel_tank_transfer_from, 3);
  press("sim/fuel/fuel_transfer_to_off");
  EXPECT_EQ(flt[0].fuel.fuel_tank_transfer_to, 0);
}

TEST_F(press_engines, CommandsActOnTheFocusedSlot)
{
  // Slot 3 needs an engine of its own, because commands for engines a design lacks do nothing.
  veh[3].acf_num_engn = 1;
  fp = 3;
  press("sim/magnetos/magnetos_both_1");
  // The focus is put back before the checks, which then show slot 3 changed and slot 0 untouched.
  fp = 0;
  EXPECT_EQ(flt[3].engn[0].ignition_on, 3);
  EXPECT_EQ(engine(0).ignition_on, 0);
}

}  // namespace
