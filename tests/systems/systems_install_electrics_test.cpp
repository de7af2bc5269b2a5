// The install aircraft's electrical systems on the main road, flown by the
// whole frame as the user's aircraft: with the engines running their
// generators hold the main bus at its nominal voltage and charge a partly
// drained battery; from cold, the light single's battery turns its engine
// over on the starter until it runs, and its alternator then takes the bus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "placement/frame_world.h"
#include "shell/shared_constants.h"

namespace {

class InstallElectrics : public ::testing::Test {
 protected:
  InstallElectrics()
  {
    sea = place_world::apt_index("KSEA");
    stg.start_onramp = 0;
  }

  // The design on the threshold of 16L, engines running or cold.
  bool load(const std::string& path, bool running)
  {
    stg.start_running = running ? 1 : 0;
    reset_flt.apt = sea;
    reset_flt.rwy = 0;
    reset_flt.backwards = 0;
    veh[0].acf_path_rel = path;
    return sea >= 0 && veh[0].load_veh(start_takeoff, 0) == 1;
  }

  frame_world world;
  int sea = -1;
};

enum class install_aircraft { airliner, pipit, wren };

std::string path_of(install_aircraft a)
{
  switch (a) {
    case install_aircraft::airliner: return acf_path_def;
    case install_aircraft::pipit: return pipit_path;
    case install_aircraft::wren: return "Aircraft/Helicopters/Wren 5T/Wren 5T.acf";
  }
  return {};
}

std::string name_of(const ::testing::TestParamInfo<install_aircraft>& info)
{
  constexpr const char* names[] = {"Airliner", "Pipit", "Wren"};
  return names[static_cast<int>(info.param)];
}

class InstallElectricsRunning : public InstallElectrics, public ::testing::WithParamInterface<install_aircraft> {};

TEST_P(InstallElectricsRunning, GeneratorsHoldTheMainBusAndChargeTheBattery)
{
  ASSERT_TRUE(load(path_of(GetParam()), true));
  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  ASSERT_GT(v.acf_nom_gen_volt, v.acf_nom_bat_volt);
  ASSERT_GT(v.acf_nom_bat_volt, 0.0f);
  for (int e = 0; e < v.acf_num_engn; ++e) ASSERT_EQ(f.engn[static_cast<std::size_t>(e)].running, 1.0f) << e;
  // A fifth of the charge gone, as after a start.
  const float drained = 0.8f * v.acf_battery_watt_hr_max;
  f.battery_charge_wh[0] = drained;
  world.run(5.0f);
  EXPECT_NEAR(f.bus_volts[0], v.acf_nom_gen_volt, 0.05f * v.acf_nom_gen_volt);
  EXPECT_GT(f.gen_amp[0], 0.0f);
  EXPECT_GT(f.bat_amp[0], 0.1f * v.acf_max_bat_amp);
  EXPECT_GT(f.battery_charge_wh[0], drained);
}

INSTANTIATE_TEST_SUITE_P(All, InstallElectricsRunning,
                         ::testing::Values(install_aircraft::airliner, install_aircraft::pipit, install_aircraft::wren),
                         name_of);

TEST_F(InstallElectrics, PipitStartsFromColdOnItsStarter)
{
  ASSERT_TRUE(load(pipit_path, false));
  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  flt_engn_class& en = f.engn[0];
  ASSERT_EQ(en.running, 0.0f);
  // Master switch on, both halves: battery and alternator.
  f.battery_on[0] = 1;
  f.generator_on[0] = 1;
  en.mixt = 1.0f;
  en.ignition_on = 3;
  world.run(1.0f);
  // The battery alone holds the bus.
  EXPECT_NEAR(f.bus_volts[0], v.acf_nom_bat_volt, 0.05f * v.acf_nom_bat_volt);

  float started_after = -1.0f;
  for (int i = 0; i < static_cast<int>(15.0f / xtim.frame_period) && started_after < 0.0f; ++i) {
    flt_class::hit_starter(0, 0);
    world.frame();
    ASSERT_TRUE(std::isfinite(en.tacrad)) << i;
    if (en.running != 0.0f && en.tacrad > v.acf_RSC_idlespeed_ENGN) started_after = static_cast<float>(i + 1) * xtim.frame_period;
  }
  ASSERT_GT(started_after, 0.0f) << "engine speed " << en.tacrad << ", running " << en.running;
  EXPECT_LT(started_after, 10.0f);

  // Off the starter it keeps running, and the alternator takes the bus up to
  // its own voltage.
  world.run(5.0f);
  EXPECT_EQ(en.running, 1.0f);
  EXPECT_NEAR(f.bus_volts[0], v.acf_nom_gen_volt, 0.05f * v.acf_nom_gen_volt);
  EXPECT_GT(f.gen_amp[0], 0.0f);
}

}  // namespace
