// The panel switches: what a command call or a click changes, the bounds
// on the item a switch acts on, the mouse boxes and knob halves, and the
// frame each switch draws.
#include "panel_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "cmnd/builtin_actions.h"
#include "fm/fm_fcon_failures.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_switches.h"
#include "systems/otto_laws.h"
#include "support/alert_catcher.h"
#include "systems/fuel.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/mbar.h"
#include "weapons/wepn.h"
#include "weapons/wpn.h"

namespace {

// A user aircraft with nothing drawn: command calls only.
class SwitchCommands : public ::testing::Test {
 protected:
  // One flight entry and one vehicle entry, both value-initialised, give every test the same
  // start: switches are at the defaults of flt_class and no strut, weapon or engine count is set
  // unless the test sets it.
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    inst = inst_class{};
  }
  // These are program-wide globals, so they are emptied again to keep one test's aircraft out of
  // the next.
  void TearDown() override
  {
    flt.clear();
    veh.clear();
    inst = inst_class{};
  }
  // The reference points into the vector flt, so it and pointers taken through it hold only until
  // SetUp or TearDown replaces the contents.
  static flt_class& f() { return flt[0]; }
};

TEST_F(SwitchCommands, TogglesFlipTheirValueOnceEachCall)
{
  // Each row pairs a switch type and item index with the address of the value it should flip. The
  // addresses stay good because flt is not resized during the test.
  struct row {
    int type, index;
    int* value;
  } rows[] = {
      {inst_but_nav_light, 0, &f().navigation_lights_on},
      {inst_but_bea_light, 0, &f().beacon_lights_on},
      {inst_but_battery, 1, &f().battery_on[1]},
      {inst_but_generator, 0, &f().generator_on[0]},
      {inst_but_avionics, 0, &f().avionics_on},
      {inst_but_cmnd_slider, 23, &f().custom_slider_on[23]},
      {inst_ins_ice_pitot_heat, 0, &f().anti_ice[flt_ice_pitot_heat_on_pilot]},
      {inst_but_fuel_pump, 2, &f().engn[2].fuel_pump_on},
      {inst_but_fuel_pump_tank, 8, &f().fuel.fuel_tank_pump_on[8]},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(inst_enum_to_string(r.type));
    // The start is read rather than taken as 0, because a fresh flt_class already has its tank
    // pumps on. A light therefore goes 0, 1, 0 and tank pump 8 goes 1, 0, 1.
    const int start = *r.value;
    update_dashbool(r.type, r.index);
    EXPECT_EQ(*r.value, start == 0 ? 1 : 0);
    update_dashbool(r.type, r.index);
    EXPECT_EQ(*r.value, start);
  }
}

TEST_F(SwitchCommands, IndicesBeyondTheItemCountsChangeNothing)
{
  const flt_class before = f();
  // The values are one below the first item, the first index past eight items, and two far larger
  // ones.
  for (const int index : {-1, 8, 99, 1 << 30}) {
    update_dashbool(inst_but_battery, index);
    update_dashbool(inst_but_generator, index);
    update_dashbool(inst_but_fuel_pump, index);
    update_dashbool(inst_but_mag_l, index);
    update_dashbool(inst_but_clutch, index);
    // There is one more tank pump than there are engines or batteries, and index 8 is a valid
    // tank. So 8 is raised to 9 here, while -1 is passed on as it is.
    update_dashbool(inst_but_fuel_pump_tank, index < 0 ? index : index + 1);
    update_dashbool(inst_but_cmnd_slider, index + 24);
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(f().battery_on[i], before.battery_on[i]);
    EXPECT_EQ(f().generator_on[i], before.generator_on[i]);
    EXPECT_EQ(f().engn[static_cast<std::size_t>(i)].ignition_on, 0);
    EXPECT_EQ(f().clutch_engage[i], 0);
  }
  // Tank pumps start at 1, so a stray toggle would show up here as a 0.
  for (int t = 0; t < fuel_tanks; ++t) EXPECT_EQ(f().fuel.fuel_tank_pump_on[t], 1);
}

TEST_F(SwitchCommands, SwitchesThatSetSeveralValues)
{
  // Lights 0 and 7 are on and the others off. Flipping each light by itself would turn the others
  // on; reading 0 everywhere shows that one new value, worked out from switch 0, is written to
  // all.
  f().landing_lights_switch[0] = 0.5f;
  f().landing_lights_switch[7] = 1.0f;
  update_dashbool(inst_but_land_light, 0);
  for (float v : f().landing_lights_switch) EXPECT_EQ(v, 0.0f) << "all sixteen lights follow switch 0";

  // The order matters: the boot switch takes left and right from 0 to 1, and the heat switch then
  // finds that 1 and takes both back to 0.
  update_dashbool(inst_ins_ice_surf_boot, 0);
  EXPECT_EQ(f().anti_ice[flt_ice_surfce_heat_on], 1);
  EXPECT_EQ(f().anti_ice[flt_ice_surfce_heat_right_on], 1);
  update_dashbool(inst_ins_ice_surf_heat, 0);
  EXPECT_EQ(f().anti_ice[flt_ice_surfce_heat_on], 0) << "the heat and the boot switch share one value";
  EXPECT_EQ(f().anti_ice[flt_ice_surfce_heat_right_on], 0);

  // With one of the three aids on, the first call turns on the missing two instead of flipping
  // each, which would have switched pitch off. Only from all three on does a call switch them off,
  // and the sum of 0 checks them together.
  f().artificial_stability_pitch_on = 1;
  update_dashbool(inst_but_artstab, 0);
  EXPECT_EQ(f().artificial_stability_roll_on, 1) << "not all on: all go on";
  EXPECT_EQ(f().yaw_damper_on, 1);
  update_dashbool(inst_but_artstab, 0);
  EXPECT_EQ(f().artificial_stability_pitch_on + f().artificial_stability_roll_on + f().yaw_damper_on, 0);
}

TEST_F(SwitchCommands, MagnetosIgnitionAndFuelCutoff)
{
  flt_engn_class& e = f().engn[1];
  // The ignition value holds the two magnetos as bits: the left switch flips the bit worth 2 and
  // the right one the bit worth 1. So 1 becomes 3, and 3 becomes 2.
  e.ignition_on = 1;
  update_dashbool(inst_but_mag_l, 1);
  EXPECT_EQ(e.ignition_on, 3);
  update_dashbool(inst_but_mag_r, 1);
  EXPECT_EQ(e.ignition_on, 2);
  update_dashbool(inst_but_ignition, 1);
  EXPECT_EQ(e.ignition_on, 2) << "the ignition switch answers only a click";

  veh[0].acf_num_engn = 2;
  // A part setting of 0.8 shows that the cutoff does not remember the old mixture: the first call
  // goes to 0 and the second to full 1.0, not back to 0.8.
  flt_class::set_mixt(0, 1, 0.8f);
  update_dashbool(inst_but_fuel_engine_cutoff, 1);
  EXPECT_EQ(e.mixt, 0.0f);
  update_dashbool(inst_but_fuel_engine_cutoff, 1);
  EXPECT_EQ(e.mixt, 1.0f);
}

TEST_F(SwitchCommands, TheExtinguisherPutsOutTheFireAndLeavesTheEngineDead)
{
  // The engine index is added to two bases in the failure table. For engine 1 the entry at 247 is
  // cleared and the one at 263 is set; entry 262, belonging to engine 0, must stay working.
  f().fail.state[246 + 1] = fail_state_failed;
  update_dashbool(inst_but_fire_ext, 1);
  EXPECT_EQ(f().fail.state[246 + 1], fail_state_working);
  EXPECT_EQ(f().fail.state[262 + 1], fail_state_failed);
  EXPECT_EQ(f().fail.state[262], fail_state_working) << "only that engine";
}

TEST_F(SwitchCommands, KnobsAndIndicatorsIgnoreCommandCalls)
{
  f().fuel.fuel_tank_selector_left = f().fuel.fuel_tank_selector_right = 1;
  update_dashbool(inst_but_fuel_off_l_c_r, 0);
  update_dashbool(inst_but_cross_feed, 0);
  EXPECT_EQ(f().fuel.fuel_tank_selector_left, 1);
  // The command does not step the wiper knob, but the range limit is still applied on the call, so
  // 7 comes back as 3.
  f().wiper_speed = 7;
  update_dashbool(inst_but_wipers, 0);
  EXPECT_EQ(f().wiper_speed, 3) << "a stray value is pulled into range";
}

TEST_F(SwitchCommands, GearHandleMovesOnlyRetractableGear)
{
  // A fresh vehicle has acf_gear_retract at 0, so the handle stays where it is. Once that flag is
  // set, the same call moves it from 0 to 1.
  update_dashbool(inst_gear_handle_GA, 0);
  EXPECT_EQ(f().gear_handle_down, 0);
  veh[0].acf_gear_retract = 1;
  update_dashbool(inst_gear_handle_GA, 0);
  EXPECT_EQ(f().gear_handle_down, 1);
}

TEST_F(SwitchCommands, GearPumpExtendsEachWorkingStrutInNineToFourteenStrokes)
{
  veh_class& v = veh[0];
  v.acf_gear_retract = 1;
  v.acf_gear_pumps = 10.0f;
  // Struts 0 to 2 get a gear type and strut 3 keeps the default, which serves as the case of no
  // strut. Strut 2 is there but has its actuator failed below.
  for (int g = 0; g < 3; ++g) v.gear[static_cast<std::size_t>(g)].gear_type = 2;
  f().gear_handle_down = 1;
  f().fail.state[fcon_fail_gear_actuator + 2] = fail_state_failed;
  // A 0 means not yet extended. The loop stores the first stroke at which a strut reaches 1.0, so
  // a strut that never gets there keeps its 0 and fails the lower bound.
  std::vector<int> strokes(2, 0);
  // Twenty strokes leave room past the upper bound of 14. A strut that is full by stroke 14 has
  // moved at least 1/14 of its travel, about 0.07, per stroke on average.
  for (int stroke = 1; stroke <= 20; ++stroke) {
    update_dashbool(inst_but_gear_pump, 0);
    for (int g = 0; g < 2; ++g)
      if (strokes[static_cast<std::size_t>(g)] == 0 && v.acf_gear_deploy[g] >= 1.0f) strokes[static_cast<std::size_t>(g)] = stroke;
  }
  for (int s : strokes) {
    EXPECT_GE(s, 9);
    EXPECT_LE(s, 14);
  }
  EXPECT_EQ(v.acf_gear_deploy[2], 0.0f) << "a failed actuator does not move";
  EXPECT_EQ(v.acf_gear_deploy[3], 0.0f) << "no strut there";
}

TEST_F(SwitchCommands, CommandedSwitchesSetWhatTheyAreBoundTo)
{
  // The clock is set to a known 100 seconds, so a call has to leave the deadline 100 + 0.1 in the
  // value bound to the switch.
  xtim.total_running_time = 100.0f;
  navi = navi_class{};
  struct row {
    int type;
    const float* value;
  } rows[] = {
      {inst_but_ann_test, &navi.annunciator_test_timeout},
      {inst_but_fuel_ind_aux, &f().fuel.showing_aux_until},
      {inst_press_cabin_test, &f().pressure_test_timeout},
      {inst_but_ospeed_test, &f().prop_ospeed_test_timeout},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(inst_enum_to_string(r.type));
    update_dashbool(r.type, 0);
    EXPECT_FLOAT_EQ(*r.value, 100.1f) << "runs a tenth of a second past the last call";
  }
  // The fixture's TearDown does not reset the clock or navi, so the test puts both back itself.
  xtim = xtim_class{};
  navi = navi_class{};
}

TEST_F(SwitchCommands, TheDropTankButtonLetsTheTanksGoFromTheLastOne)
{
  veh_class& v = veh[0];
  // The tanks sit in slots with gaps between them, so the search has to pass over empty slots as
  // well as tanks that are already gone.
  for (const int i : {1, 4, 7}) {
    wpn_class& w = v.wpn[static_cast<std::size_t>(i)];
    w.type = wpn_type_drop_tank;
    w.file_ok = w.exists = 1;
    w.free_flyer = 1;
  }
  // Slot 9 lies above every tank, so a search from the end that did not look at the weapon type
  // would pick the gun first.
  v.wpn[9].type = 3;  // a gun stays
  v.wpn[9].file_ok = v.wpn[9].exists = 1;
  // Each press releases one tank, the highest slot not yet fired, which gives 7, then 4, then 1.
  for (const int expect : {7, 4, 1}) {
    update_dashbool(inst_but_drop_tank, 0);
    EXPECT_EQ(v.wpn[static_cast<std::size_t>(expect)].fired, 1) << expect;
  }
  for (const int i : {0, 2, 3, 9}) EXPECT_EQ(v.wpn[static_cast<std::size_t>(i)].fired, 0) << i;
  update_dashbool(inst_but_drop_tank, 0);  // none left: nothing more happens
  EXPECT_EQ(v.wpn[9].fired, 0);
}

TEST_F(SwitchCommands, FireRateStoresItsPositionAsTheRippleCode)
{
  // Position 3 is the top of the range, so the first call shows a legal value left alone and the
  // second a value of 7 cut down to it.
  f().wepn.firing_rate = 3;
  update_dashbool(inst_wpn_fire_rate, 0);
  EXPECT_EQ(f().wepn.firing_rate, 3);
  f().wepn.firing_rate = 7;
  update_dashbool(inst_wpn_fire_rate, 0);
  EXPECT_EQ(f().wepn.firing_rate, 3) << "a stray value is pulled into the switch's range";
  f().wepn.firing_mode = 9;
  update_dashbool(inst_wpn_fire_mode, 0);
  EXPECT_EQ(f().wepn.firing_mode, 3) << "pulled into range, otherwise unmoved by a command";
}

TEST(WeaponSelectors, EachArmsTheClassesOfItsPositionAndLeavesTheOthers)
{
  // The classes armed at positions 1 to 4 as bits: guns 1, rockets 2,
  // missiles 4, bombs 8.
  struct row {
    int type;
    // Entry k - 1 holds the classes armed at position k, added up as bits. inst_wpn_sel_all has
    // the single position 15, which arms all four at once; position 0, everything off, is not
    // listed.
    std::vector<int> at;
  } rows[] = {
      {inst_wpn_sel_all, {15}},          {inst_wpn_sel_gun_roc, {1, 2}},     {inst_wpn_sel_gun_mis, {1, 4}},
      {inst_wpn_sel_gun_bom, {1, 8}},    {inst_wpn_sel_roc_mis, {2, 4}},     {inst_wpn_sel_roc_bom, {2, 8}},
      {inst_wpn_sel_mis_bom, {4, 8}},    {inst_wpn_sel_gun_roc_mis, {1, 2, 4}}, {inst_wpn_sel_gun_roc_bom, {1, 2, 8}},
      {inst_wpn_sel_gun_mis_bom, {1, 4, 8}}, {inst_wpn_sel_roc_mis_bom, {2, 4, 8}}, {inst_wpn_sel_any, {1, 2, 4, 8}},
      {inst_wpn_sel_bom, {8}},           {inst_wpn_sel_gun, {1}},            {inst_wpn_sel_mis, {4}},
      {inst_wpn_sel_roc, {2}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(inst_enum_to_string(r.type));
    // The union of all positions gives the classes this selector controls. For guns and rockets it
    // is 1 | 2 = 3, so missiles and bombs must be left untouched.
    int named = 0;
    for (const int k : r.at) named |= k;
    wepn_class w;
    // Arming writes 0 or 1, so a field that still reads 7 proves the selector did not write it.
    w.guns_armed = w.rockets_armed = w.missiles_armed = w.bombs_armed = 7;  // what no switch wrote
    // Expected fields at one position: 7 for a class the selector does not control, otherwise 1 if
    // the class belongs to this position and 0 if not. For the gun and rocket selector at position
    // 2 that is guns 0, rockets 1, missiles and bombs 7.
    const auto check = [&](int pos) {
      const int want = pos == 0 ? 0 : r.at[static_cast<std::size_t>(pos - 1)];
      const std::pair<int, int> classes[] = {
          {1, w.guns_armed}, {2, w.rockets_armed}, {4, w.missiles_armed}, {8, w.bombs_armed}};
      for (const auto& [bit, field] : classes)
        EXPECT_EQ(field, (named & bit) == 0 ? 7 : (want & bit) != 0 ? 1 : 0) << "class " << bit << " at " << pos;
    };
    const int n = static_cast<int>(r.at.size());
    // One step more than there are positions, to see the upper end hold. With two positions the
    // frames are 1, 2, 2.
    for (int step = 1; step <= n + 1; ++step) {
      // The reset starts a new panel pass, so the one selector gets the same slot again and
      // carries on from its stored position. Without it each call would move on to another slot.
      w.wpn_reset_panel();
      int frame = -1, top = -1;
      w.wpn_build_panel(r.type, 1, &frame, &top);
      EXPECT_EQ(frame, std::min(step, n)) << "stops at the last position";
      EXPECT_EQ(top, n);
      check(std::min(step, n));
    }
    // Counting down starts from the last position reached above and also goes one step too far:
    // with two positions the frames are 1, 0, 0.
    for (int step = 0; step <= n; ++step) {
      w.wpn_reset_panel();
      int frame = -1, top = -1;
      w.wpn_build_panel(r.type, -1, &frame, &top);
      EXPECT_EQ(frame, std::max(n - 1 - step, 0));
    }
    // Back at position 0 the selector's own classes must read 0 and the others still 7.
    check(0);
  }
}

TEST(WeaponSelectors, EachSelectorOfAPanelPassKeepsItsOwnPosition)
{
  wepn_class w;
  int frame = 0, top = 0;
  // The first pass moves one selector up and tries to move the other below 0; the second pass
  // leaves the first alone and steps the other up. With a shared position the -1 would have undone
  // the first selector's step, and it would read 0 in the second pass.
  for (int pass = 0; pass < 2; ++pass) {
    w.wpn_reset_panel();
    w.wpn_build_panel(inst_wpn_sel_any, pass == 0 ? 1 : 0, &frame, &top);
    EXPECT_EQ(frame, 1);
    w.wpn_build_panel(inst_wpn_sel_gun_roc_bom, pass == 0 ? -1 : 1, &frame, &top);
    EXPECT_EQ(frame, pass == 0 ? 0 : 1);
  }
  // No reset comes between these calls, so each asks for a further slot until they run out. The
  // index then has to stay on the last one rather than run past the table.
  for (int k = 0; k < 25; ++k) w.wpn_build_panel(inst_wpn_sel_bom, 1, &frame, &top);
  EXPECT_EQ(w.wpn_switch_index, wpn_panel_switches - 1) << "later selectors share the last slot";
  // The catcher must exist before the bad call, since it is what turns the fatal alert into an
  // exception the test can expect.
  alert_catcher alerts;
  EXPECT_THROW(w.wpn_build_panel(inst_but_nav_light, 1, &frame, &top), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad switch type for wpn_build_panel!");
}

TEST_F(SwitchCommands, ATypeThatIsNoSwitchEndsTheProgram)
{
  // Two cases are kept apart here: a type the switch code does not know raises a crash alert,
  // while a known switch with no action simply returns.
  alert_catcher alerts;
  EXPECT_THROW(update_dashbool(inst_alt_GA, 0), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad update_dashbool type!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_crash);
  EXPECT_NO_THROW(update_dashbool(inst_but_map_mode_HSI, 0)) << "a switch whose action is not wired yet is no error";
}

TEST_F(SwitchCommands, AutopilotPowerGoesStraightBetweenOffAndServosAndResetsTheModes)
{
  otto = otto_class{};
  // Modes are set to values the reset must remove, so the checks below cannot pass just because
  // the fields were already at their defaults.
  otto.heading_mode = 5;
  otto.hnav_armed = 1;
  update_dashbool(inst_but_otto_pwr, 0);
  EXPECT_EQ(otto.autopilot_mode, 2);
  EXPECT_EQ(otto.heading_mode, 0);
  EXPECT_EQ(otto.altitude_mode, 3);
  EXPECT_EQ(otto.hnav_armed, 0);
  // The modes are disturbed again because switching off has to clear them too, and it also drops
  // the autothrottle. The mode went from 0 straight to 2 and now returns to 0 without stopping at
  // 1.
  otto.heading_mode = 5;
  otto.autothrottle_enabled = 1;
  update_dashbool(inst_but_otto_pwr, 0);
  EXPECT_EQ(otto.autopilot_mode, 0);
  EXPECT_EQ(otto.autothrottle_enabled, 0);
  EXPECT_EQ(otto.heading_mode, 0);
  update_dashbool(inst_but_SC_fdir_mode, 0);
  EXPECT_EQ(otto.autopilot_mode, 0) << "the mode knob ignores commands";
  otto = otto_class{};
}

TEST_F(SwitchCommands, TwoPositionHsiSelectorPullsAGpsSourceToNav2)
{
  navi = navi_class{};
  // Source 4 is GPS, which a selector with only two positions cannot show. The command moves
  // nothing by itself but brings the value down to 1, its highest position.
  navi.hsi_selector[0] = 4;
  update_dashbool(inst_but_hsi_12, 0);
  EXPECT_EQ(navi.hsi_selector[0], 1);
  navi.hsi_selector[0] = 4;
  update_dashbool(inst_but_hsi_12GPS, 0);
  EXPECT_EQ(navi.hsi_selector[0], 4) << "the three-position selector has a GPS position";
  navi = navi_class{};
}

TEST(KnotsMach, ConversionRoundTripsAndTheSearchIsBounded)
{
  // Speed of sound, temperature and pressure of the standard atmosphere at sea level. There 250
  // knots is 128.6 m/s, and 128.6 / 340.29 is 0.378, which gives 0.38 in hundredths.
  const float a = 340.29f, t = 15.0f, p = 101325.0f;
  const float m = otto_ias_kts_to_mach(250.0f, a, t, p);
  EXPECT_NEAR(m * 100.0f, std::round(m * 100.0f), 1e-3f) << "a whole number of hundredths";
  EXPECT_NEAR(m, 0.38f, 0.011f);
  // The answer has to be the nearest hundredth: half a step up, at 0.385, the speed is about 255
  // knots, and half a step down, at 0.375, about 248, so 250 lies between them.
  EXPECT_GE(otto_mach_to_ias_kts(m + 0.005f, a, t, p), 250.0f);
  EXPECT_LT(otto_mach_to_ias_kts(m - 0.005f, a, t, p), 250.0f);
  EXPECT_NEAR(otto_mach_to_ias_kts(0.0f, a, t, p), 0.0f, 1e-3f);
  // With zero pressure no Mach number reaches 250 knots, so a search without an upper limit would
  // not end.
  EXPECT_FLOAT_EQ(otto_ias_kts_to_mach(250.0f, a, t, 0.0f), 9.99f) << "no air: stops at the highest setting";
}

// Switches on a small panel, each with a two-frame strip: frame 0 blue,
// frame 1 red.
class SwitchPanel : public flight_panel_test {
 protected:
  // Writes a row of 10 by 10 frames as the picture for one instrument type. Only the last frame is
  // red, so red on the screen means the top frame was chosen; with three frames, both 0 and 1 are
  // blue. The tests call it before build().
  void strip(int type, int frames) const
  {
    test_image img(10 * frames, 10, 4);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10 * frames; ++x) {
        std::uint8_t* p = img.at(x, y);
        // Integer division turns the column into a frame number: with three frames, columns 20 to
        // 29 give 2 and are red.
        const bool red = x / 10 == frames - 1;
        p[0] = red ? 255 : 0;
        p[1] = 0;
        p[2] = red ? 0 : 255;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(type, "-1.png"), img);
  }
  void build()
  {
    finish();
    acf().init_panel();
  }
  // One frame with the button going down at (x, y) when click is set.
  void draw(float x, float y, bool click)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = click ? 1 : 0;
    mnw.mouse_is_down = click ? 1 : 0;
    // Clearing first means that the pixels read afterwards come from this frame alone. The update
    // then both handles the click and draws, so a test can check values and picture after one
    // call.
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = mnw.mouse_is_down = 0;
  }
  // The box reaches 15 pixels to each side of x, so instruments need at least 30 pixels between
  // them to be counted apart.
  int red_pixels_near(int x) { return red_box(x - 15, x + 15).count; }
  // Pixels of any colour in the 30 by 30 square around (x, y).
  int lit_near(int x, int y) const
  {
    const auto px = gl->read_pixels(x - 15, y - 15, 30, 30);
    int n = 0;
    // Pixels are four bytes each. Red or blue above half counts as lit, which covers both colours
    // the strips use.
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 127 || px[i + 2] > 127 ? 1 : 0;
    return n;
  }
};

TEST_F(SwitchPanel, AClickOnTheBoxEdgeTogglesButNotUnderAMenuOrTheMenuStrip)
{
  if (!gl) GTEST_SKIP() << "no display";
  strip(inst_but_nav_light, 2);
  add(inst_but_nav_light, 100, 100);
  add(inst_but_bea_light, 100, 245);
  build();
  // A click at 240 is only 5 pixels from the beacon switch at 245, well inside its box, so nothing
  // but the strip at the top can be holding it back.
  draw(100, 240, true);
  EXPECT_EQ(flt[0].beacon_lights_on, 0) << "the menu bar's strip at the top";
  // The box reaches 12 pixels from the centre, edge included: 112 and 88 still hit, 113 misses.
  draw(112, 88, true);  // the corner of the standard box
  EXPECT_EQ(flt[0].navigation_lights_on, 1);
  EXPECT_GT(red_pixels_near(100), 50) << "the on frame is drawn";
  EXPECT_EQ(mnw.cursor_kind, 18);
  draw(113, 100, true);
  EXPECT_EQ(flt[0].navigation_lights_on, 1) << "a pixel outside the box";
  draw(100, 100, false);
  EXPECT_EQ(flt[0].navigation_lights_on, 1) << "hovering changes nothing";
  // Index 0 stands for an open menu and -1 for none. It is set back right after the frame because
  // the menu bar is a global.
  mbar.open_menu = 0;
  draw(100, 100, true);
  mbar.open_menu = -1;
  EXPECT_EQ(flt[0].navigation_lights_on, 1);
  EXPECT_GT(red_pixels_near(100), 50) << "still drawn under the menu";
  // A frame without a click after the menu closes shows that the blocked click was not kept for
  // later.
  draw(100, 100, false);
  EXPECT_EQ(flt[0].navigation_lights_on, 1);
  draw(100, 100, true);
  EXPECT_EQ(flt[0].navigation_lights_on, 0);
  EXPECT_EQ(red_pixels_near(100), 0) << "the off frame is blue";
}

TEST_F(SwitchPanel, KnobHalvesStepTheSelectorAndTheDiagonalDoesNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  add(inst_but_fuel_off_l_c_r_any, 100, 100);
  build();
  fuel_class& fu = flt[0].fuel;
  // Both selectors start together at 2, in the middle, so there is room to step either way.
  fu.fuel_tank_selector_left = fu.fuel_tank_selector_right = 2;
  // The clicks fit a split by the sum of the offsets from the centre: +5 +5 steps up, +5 -5 is 0
  // and does nothing, and -5 -4 steps down.
  draw(105, 105, true);
  EXPECT_EQ(fu.fuel_tank_selector_left, 3);
  EXPECT_EQ(fu.fuel_tank_selector_right, 3);
  EXPECT_EQ(mnw.cursor_kind, 8);
  draw(105, 95, true);
  EXPECT_EQ(fu.fuel_tank_selector_left, 3) << "on the diagonal";
  // Three of the six clicks bring the selector from 3 to 0 and the other three push against the
  // stop.
  for (int k = 0; k < 6; ++k) draw(95, 96, true);
  EXPECT_EQ(fu.fuel_tank_selector_left, 0) << "stops at off";
  EXPECT_EQ(mnw.cursor_kind, 7);
}

TEST_F(SwitchPanel, GearLightsAndPressToTest)
{
  if (!gl) GTEST_SKIP() << "no display";
  strip(inst_gear_light_all_up, 2);
  strip(inst_gear_light_any_transit, 2);
  strip(inst_gear_light_one_GA, 3);
  add(inst_gear_light_all_up, 50, 100);
  add(inst_gear_light_any_transit, 100, 100);
  add(inst_gear_light_one_GA, 150, 100);
  build();
  veh_class& v = acf();
  for (int g = 0; g < 3; ++g) v.gear[static_cast<std::size_t>(g)].gear_type = 2;
  // At 0.005 the struts are not exactly 0 but still count as up, so the lights must work with a
  // tolerance and not compare with 0.
  for (int g = 0; g < 3; ++g) v.acf_gear_deploy[g] = 0.005f;
  draw(-100, -100, false);
  EXPECT_GT(red_pixels_near(50), 50) << "all up";
  EXPECT_EQ(red_pixels_near(100), 0) << "none in transit";
  EXPECT_EQ(lit_near(150, 100), 0) << "up and locked: no lamp";
  draw(150, 100, true);
  EXPECT_EQ(lit_near(150, 100), 0) << "a lamp that is not drawn stays dark under the test";
  // 0.01 is the limit itself and belongs to both ranges, so the two lights are on together at this
  // value.
  v.acf_gear_deploy[1] = 0.01f;
  draw(-100, -100, false);
  EXPECT_GT(red_pixels_near(50), 50) << "0.01 still counts as up";
  EXPECT_GT(red_pixels_near(100), 50) << "and as in transit";
  // One strut at half travel rules out the all-up state, so a red light here can only come from
  // the press.
  v.acf_gear_deploy[1] = 0.5f;
  draw(50, 100, true);
  EXPECT_GT(red_pixels_near(50), 50) << "pressed to test";
}

TEST_F(SwitchPanel, ArmamentKnobsStepAndDispenserButtonsPressTheirCommands)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The dispenser buttons work by pressing commands, so the commands have to be registered before
  // any click is drawn.
  CMND_register_press_weapons();
  CMND_register_press_flight_controls();
  add(inst_wpn_sel_any, 40, 40);
  add(inst_wpn_fire_mode, 100, 40);
  add(inst_wpn_fire_rate, 160, 40);
  add(inst_wpn_but_chaff, 40, 120);
  add(inst_wpn_but_flare, 100, 120);
  add(inst_wpn_but_paraf, 160, 120);
  build();
  flt_class& f = flt[0];
  f.parachute_flares = 3;
  // The rows build on each other: each click starts from what the row before it left, so their
  // order cannot be changed. The fields in a row are the complete state expected after its click.
  const struct {
    float x, y;
    int guns, rockets, missiles, mode, rate;
  } clicks[] = {
      {45, 45, 1, 0, 0, 0, 0},    // the selector's upper half: guns
      {45, 45, 0, 1, 0, 0, 0},    // rockets
      {35, 35, 1, 0, 0, 0, 0},    // the lower half: back to guns
      {105, 45, 1, 0, 0, 1, 0},   // release mode: pair
      {165, 45, 1, 0, 0, 1, 1},   // rate position 1 (0.5 s)
      {165, 45, 1, 0, 0, 1, 2},
      {155, 35, 1, 0, 0, 1, 1},
  };
  for (const auto& c : clicks) {
    draw(c.x, c.y, true);
    EXPECT_EQ(f.wepn.guns_armed, c.guns) << c.x << "," << c.y;
    EXPECT_EQ(f.wepn.rockets_armed, c.rockets);
    EXPECT_EQ(f.wepn.missiles_armed, c.missiles);
    EXPECT_EQ(f.wepn.firing_mode, c.mode);
    EXPECT_EQ(f.wepn.firing_rate, c.rate);
  }
  // A frame with the mouse away from every instrument must leave the selector and the dispensers
  // as they are.
  draw(-100, -100, false);
  EXPECT_EQ(f.wepn.guns_armed, 1) << "the selector keeps its position from pass to pass";
  EXPECT_EQ(f.chaff_time_left, 0.0f);
  draw(40, 120, true);
  EXPECT_FLOAT_EQ(f.chaff_time_left, 3.0f);
  EXPECT_EQ(f.flare_time_left, 0.0f);
  draw(100, 120, true);
  EXPECT_FLOAT_EQ(f.flare_time_left, 3.0f);
  draw(160, 120, true);
  EXPECT_EQ(f.parachute_flares, 2);
  draw(160, 120, false);
  EXPECT_EQ(f.parachute_flares, 2) << "a hover presses nothing";
}

TEST_F(SwitchPanel, AFailedGearIndicatorDarkensOneLightForTheRun)
{
  if (!gl) GTEST_SKIP() << "no display";
  strip(inst_gear_light_one_dn, 2);
  strip(inst_gear_light_all_dn, 2);
  add(inst_gear_light_one_dn, 50, 100);
  add(inst_gear_light_one_dn, 100, 100);
  add(inst_gear_light_one_dn, 150, 100);
  add(inst_gear_light_all_dn, 200, 100);
  build();
  veh_class& v = acf();
  for (int g = 0; g < 3; ++g) {
    v.gear[static_cast<std::size_t>(g)].gear_type = 2;
    v.acf_gear_deploy[g] = 1.0f;
  }
  flt[0].gear_handle_down = 1;
  const int xs[] = {50, 100, 150, 200};
  // All lights are seen lit before the failure is set, so one that goes dark later does so because
  // of the failure.
  draw(-100, -100, false);
  for (const int x : xs) EXPECT_GT(red_pixels_near(x), 50) << "down and locked at " << x;
  flt[0].fail.state[89] = fail_state_failed;
  // Which light fails is not fixed in advance. The first frame finds it, and the later frames must
  // find the same one.
  int dark = -1;
  for (int frame = 0; frame < 3; ++frame) {
    draw(-100, -100, false);
    int now_dark = -1, count = 0;
    for (int g = 0; g < 3; ++g)
      if (red_pixels_near(xs[g]) == 0) now_dark = g, ++count;
    EXPECT_EQ(count, 1) << "one light of the struts";
    if (frame == 0) dark = now_dark;
    EXPECT_EQ(now_dark, dark) << "the same light every frame";
  }
  // Stops here if no dark light was found, since the value is used as an index into xs below.
  ASSERT_GE(dark, 0);
  // Setting ZV_SHOT to a file name saves the whole 256 by 256 window as a picture, for a look at
  // the lights by eye.
  if (const char* shot = std::getenv("ZV_SHOT")) write_gl_pixels_png(shot, gl->read_pixels(0, 0, 256, 256), 256, 256);
  EXPECT_EQ(red_pixels_near(200) == 0, dark == 0) << "the all-gear light, index 0, only when 0 is the failed one";
  draw(static_cast<float>(xs[dark]), 100, true);
  EXPECT_GT(red_pixels_near(xs[dark]), 50) << "press to test still lights it";
  // Clearing the failure has to bring back every light at once, including the one chosen to be
  // dark.
  flt[0].fail.state[89] = fail_state_working;
  draw(-100, -100, false);
  for (const int x : xs) EXPECT_GT(red_pixels_near(x), 50) << "repaired at " << x;
}

}  // namespace
