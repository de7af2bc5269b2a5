// The electrical system: buses fed by batteries and generators, consumers
// charged to their bus once per frame, the power test, charging and ties.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/shell_globals.h"
#include "systems/systems_failures.h"
#include "systems_rig.h"

namespace {

// These tests drive one bus-fed electrical model by hand. A query of a consumer answers whether it
// has power and also books its amperes on its bus, while the frame step sets bus voltages from the
// sources, moves battery charge and clears the booked loads. A frame must therefore run before the
// first query, so that the bus has a voltage, and again after a switch or failure that changes a
// source. Queries made between two frames are what the second one draws from the battery.
constexpr int nav_lights = 124;  // a consumer on bus 1
constexpr int nav1_radio = 56;

struct electric : systems_rig {
  electric()
  {
    // Bus masks count from bit 0, so mask 1 is the bus at index 0 and mask 2 the one at index 1.
    // The battery starts full, 1000 of 1000 Wh, with its voltage set to the matching 24 V.
    veh_class& v = V();
    v.acf_num_engn = 1;
    v.acf_num_buses = 2;
    v.acf_num_batteries = 1;
    v.acf_num_generators = 1;
    v.acf_nom_bat_volt = 24.0f;
    v.acf_nom_gen_volt = 28.0f;
    v.acf_red_lo_bat_volt = 20.0f;
    v.acf_max_bat_amp = 50.0f;
    v.acf_battery_watt_hr_max = 1000.0f;
    v.acf_max_gen_amp_per_gen[0] = 100.0f;
    v.acf_esys_bus_bit_add[nav_lights] = 1;
    v.acf_esys_amperage[nav_lights] = 5.0f;
    v.acf_esys_bus_bit_add[nav1_radio] = 1;
    v.acf_esys_amperage[nav1_radio] = 2.0f;
    F().battery_on[0] = 1;
    F().battery_charge_wh[0] = 1000.0f;
    F().battery_voltage_actual_volts[0] = 24.0f;
    F().avionics_on = 1;
  }
  void frame() { F().manage_esys_per_frame_fm(); }
  // Not a pure read: asking also adds the item's amperes to its bus for the current frame, so a
  // load only exists in tests that ask.
  bool powered(int index) { return F().broken(1, index, 0) == 0; }
};

TEST(SystemsElectrical, BatteryPowersItsBusAndEachConsumerIsChargedOncePerFrame)
{
  electric a;
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[0], 24.0f);
  EXPECT_TRUE(a.powered(nav_lights));
  // The second query must not book the lights again: the load below stays 5 A, not 10.
  EXPECT_TRUE(a.powered(nav_lights));
  EXPECT_FLOAT_EQ(a.F().bus_load_amps[0], 5.0f);
  const float charge = a.F().battery_charge_wh[0];
  // The lights have to be queried before each frame, because the frame spends the booked load and
  // clears it. Without the query the battery would see no draw.
  a.run(2.0f, [&] {
    a.powered(nav_lights);
    a.frame();
  });
  // Discharge is negative, so the 5 A of the lights reads as -5.
  EXPECT_NEAR(a.F().bat_amp[0], -5.0f, 0.1f);
  EXPECT_LT(a.F().battery_charge_wh[0], charge);
  EXPECT_FLOAT_EQ(a.F().bus_load_amps[0], 0.0f);  // spent at the end of the step

  a.F().battery_on[0] = 0;
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[0], 0.0f);
  EXPECT_FALSE(a.powered(nav_lights));
}

TEST(SystemsElectrical, FlatBatteryLeavesTheBusDeadAndCarriesNoCurrent)
{
  electric a;
  // Charge and voltage are emptied together so that the battery starts in a consistent state. The
  // lights are still queried each frame, which shows that a dead bus draws nothing from it.
  a.F().battery_charge_wh[0] = 0.0f;
  a.F().battery_voltage_actual_volts[0] = 0.0f;
  a.run(1.0f, [&] {
    a.powered(nav_lights);
    a.frame();
  });
  EXPECT_FLOAT_EQ(a.F().battery_voltage_actual_volts[0], 0.0f);
  EXPECT_FLOAT_EQ(a.F().bus_volts[0], 0.0f);
  EXPECT_FLOAT_EQ(a.F().bat_amp[0], 0.0f);
  EXPECT_FALSE(a.powered(nav_lights));
}

TEST(SystemsElectrical, RunningGeneratorHoldsTheBusAndChargesALowBattery)
{
  struct row {
    float charge_wh, want_amps;
    int want_hi;
  };
  // Full: (28 - 24) / (28 - 24) - 1 = 0, neither charging nor discharging.
  // 64 %: 19.2 V, x = 1.2, charging at the 0.5 cap of 50 A.
  for (const row r : {row{1000.0f, 0.0f, 0}, row{640.0f, 25.0f, 1}}) {
    electric a;
    a.F().battery_charge_wh[0] = r.charge_wh;
    // Voltage follows the square root of the charge share: 640 of 1000 Wh gives 24 x 0.8 = 19.2 V.
    // It is set here so that the run starts from the voltage belonging to the charge.
    a.F().battery_voltage_actual_volts[0] = 24.0f * std::sqrt(r.charge_wh / 1000.0f);
    a.F().generator_on[0] = 1;
    a.E(0).N1 = 60.0f;
    a.run(1.0f, [&] { a.frame(); });
    EXPECT_NEAR(a.F().bus_volts[0], 28.0f, 1e-3f);
    EXPECT_EQ(a.F().bat_charge_hi, r.want_hi);
    // The tolerance grows with the expected current: 3.76 A around 25 A, but only 0.01 A for the
    // full battery, which must carry practically nothing.
    EXPECT_NEAR(a.F().bat_amp[0], r.want_amps, 0.15f * r.want_amps + 0.01f) << "charge " << r.charge_wh;
    EXPECT_EQ(a.F().adg_deployed, 0);
  }
}

TEST(SystemsElectrical, TiedBusesShareOneVoltage)
{
  electric a;
  a.V().acf_esys_bus_bit_add[nav_lights] = 2;  // bus 2 only; the battery is on bus 1
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[1], 0.0f);
  EXPECT_FALSE(a.powered(nav_lights));
  a.F().cross_tie = 1;
  // The tie takes effect when the frame recomputes the voltages, so the query comes after it.
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[1], 24.0f);
  EXPECT_TRUE(a.powered(nav_lights));
}

TEST(SystemsElectrical, GeneratorSwitchAtTwoTiesButIsNoSource)
{
  electric a;
  // With the battery off the generator is the only possible source, so 0 V shows that position 2
  // feeds nothing although the engine turns at 60 % N1. Position 1 at the same speed gives the
  // full 28 V.
  a.F().battery_on[0] = 0;
  a.F().generator_on[0] = 2;
  a.E(0).N1 = 60.0f;
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[0], 0.0f);
  EXPECT_FLOAT_EQ(a.F().bus_volts[1], a.F().bus_volts[0]);
  a.F().generator_on[0] = 1;
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[0], 28.0f);
}

TEST(SystemsElectrical, AirDrivenGeneratorDeploysWithoutGenerators)
{
  electric a;
  a.V().acf_has_ADG = 1;
  // Having no generator is enough to deploy it within one frame, even though the rig's battery is
  // full and switched on.
  a.V().acf_num_generators = 0;
  a.frame();
  EXPECT_EQ(a.F().adg_deployed, 1);
}

TEST(SystemsElectrical, FailedBusAvionicsMasterAndRadioSwitchUnpower)
{
  electric a;
  a.F().radio_power[0][0] = 1;
  a.frame();
  EXPECT_TRUE(a.powered(nav1_radio));
  // The radio switch and the avionics master are read at the query itself, so no frame is needed
  // between changing them and asking. The bus failure further down is followed by a frame because
  // it acts through the bus voltage.
  a.F().radio_power[0][0] = 0;
  EXPECT_FALSE(a.powered(nav1_radio));
  a.F().radio_power[0][0] = 1;
  a.F().avionics_on = 0;
  EXPECT_FALSE(a.powered(nav1_radio));
  EXPECT_TRUE(a.powered(nav_lights));
  a.fail(sys_fail_bus);
  a.frame();
  EXPECT_FLOAT_EQ(a.F().bus_volts[0], 0.0f);
  EXPECT_FALSE(a.powered(nav_lights));
  // Items without a bus mask are never unpowered.
  EXPECT_EQ(a.F().broken(1, 125, 0), 0);
}

TEST(SystemsElectrical, CycleDumpReportsLoadsAndTheReset)
{
  // The stream is global, so the test steps aside when something else has it open.
  if (cyc.is_open()) GTEST_SKIP() << "the report stream is in use";
  const auto path = std::filesystem::temp_directory_path() / "zv_systems_esys_dump.txt";
  cyc.open(path);
  {
    electric a;
    // This frame gives the bus its voltage before the dump is switched on; the query then writes
    // the load line and the next frame the end and reset lines.
    a.frame();
    a.F().cycle_dump_now = 1;
    a.powered(nav_lights);
    a.frame();
  }
  // Closing flushes the buffered text, so it must come before the file is read back.
  cyc.close();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(path);
  EXPECT_NE(text.str().find("ELECTRICAL SYSTEM MANAGEMENT: bus-code=1, to bus=0, amperage=5 for total bus load=5 of "
                            "amps from lites: nav.\n"),
            std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("ELECTRICAL SYSTEM MANAGEMENT: end of cycle, bus loads are now 5 0 0 0 0 0.\n"),
            std::string::npos);
  EXPECT_NE(text.str().find("ELECTRICAL SYSTEM MANAGEMENT: start of cycle, resetting now.\n"), std::string::npos);
}

}  // namespace
