// Hydraulic systems 1 and 2: the strongest pump feeding each, fluid,
// failures and the ram-air turbine dropping out.
#include <gtest/gtest.h>

#include "systems/systems_failures.h"
#include "systems_rig.h"

namespace {

// Each test chooses which pumps feed which system, sets engine speed, fluid or bus voltage by
// hand, and steps the hydraulics until the pressures settle. A pump's key works as a mask: 1 feeds
// system 1, 2 feeds system 2, 3 feeds both and 0 neither. The pump kinds have different maximum
// pressures, so the settled value also tells which one is supplying. The engines are not simulated
// here, so their speeds stay as set and a stopped engine's pump gives nothing.
struct hydraulic : systems_rig {
  hydraulic()
  {
    veh_class& v = V();
    v.acf_num_engn = 2;
    v.acf_num_prop = 2;
    v.engn[0].type = v.engn[1].type = TRB_FRE;
    v.acf_RSC_redline_ENGN = 200.0f;
    v.acf_hyd_max_p = 3300.0f;
    v.acf_hyd_max_p_eng = 3000.0f;
    v.acf_hyd_max_p_RAT = 2000.0f;
    v.acf_hyd_max_p_ele = 1500.0f;
    v.acf_nom_bat_volt = 24.0f;
    v.acf_Vne_kts = 400.0f;
    v.acf_hyd_engn_pump_0123[0] = 1;
    v.acf_hyd_engn_pump_0123[1] = 2;
    F().hydraulic_fluid_ratio_1 = F().hydraulic_fluid_ratio_2 = 0.85f;
    F().hydraulic_pressure_ratio = F().hydraulic_pressure_ratio2 = 0.0f;
    F().onground_any = 1;
  }
  // Pressure approaches its target gradually; 20 seconds bring it within the 5 units the tests
  // allow, both rising and falling.
  void settle(float seconds = 20.0f) { run(seconds, [&] { F().hydr_per_frame(); }); }
};

TEST(SystemsHydraulics, EnginePumpsPressuriseTheirSystems)
{
  struct row {
    const char* what;
    int key0;
    float speed0, fluid1;
    int leak1, overpressure1;
    float want1, want2;
  };
  // Engine 1 at 40 % of red line gives h = 0.5 + 0.816 x (0.632 - 0.387) = 0.70.
  const row rows[] = {
      {"engine 1 at 40 % feeds system 1", 1, 80.0f, 0.85f, 0, 0, 0.70f * 3000.0f, 0.0f},
      {"a pump set to 3 feeds both", 3, 200.0f, 0.85f, 0, 0, 3000.0f, 3000.0f},
      {"a quarter of the fluid still gives full pressure", 1, 200.0f, 0.25f, 0, 0, 3000.0f, 0.0f},
      {"an eighth gives half", 1, 200.0f, 0.125f, 0, 0, 1500.0f, 0.0f},
      {"no fluid, no pressure", 1, 200.0f, 0.0f, 0, 0, 0.0f, 0.0f},
      {"over-pressure without fluid", 1, 200.0f, 0.0f, 0, 1, 1.1f * 3300.0f, 0.0f},
  };
  for (const row& r : rows) {
    hydraulic a;
    a.V().acf_hyd_engn_pump_0123[0] = r.key0;
    a.E(0).tacrad = r.speed0;
    a.F().hydraulic_fluid_ratio_1 = r.fluid1;
    if (r.overpressure1) a.fail(sys_fail_hyd_overpressure);
    a.settle();
    EXPECT_NEAR(a.F().hydraulic_pressure_ratio, r.want1, 5.0f) << r.what;
    EXPECT_NEAR(a.F().hydraulic_pressure_ratio2, r.want2, 5.0f) << r.what;
  }
}

TEST(SystemsHydraulics, PumpFailureOfIndexNServesEngineAndRotorPumpN)
{
  hydraulic a;
  // Engine 2's own pump is disconnected, leaving the propeller pump at the same index as the only
  // supply of system 2.
  a.V().acf_hyd_engn_pump_0123[1] = 0;
  a.V().acf_hyd_prop_pump_0123[1] = 2;
  a.V().acf_hyd_max_p_rot = 2500.0f;
  a.E(0).tacrad = 200.0f;
  a.E(1).N1 = 100.0f;  // a propeller (not a rotor) pump runs by its N1
  a.settle();
  EXPECT_NEAR(a.F().hydraulic_pressure_ratio2, 2500.0f, 5.0f);
  a.fail(sys_fail_hyd_engine_pump + 1);
  a.settle();
  EXPECT_NEAR(a.F().hydraulic_pressure_ratio2, 0.0f, 5.0f);
  EXPECT_NEAR(a.F().hydraulic_pressure_ratio, 3000.0f, 5.0f);  // engine 1's pump is untouched
}

TEST(SystemsHydraulics, LeakEmptiesASystemInAHundredSeconds)
{
  hydraulic a;
  a.F().hydraulic_fluid_ratio_1 = 1.0f;
  a.fail(sys_fail_hyd_leak);
  a.run(50.0f, [&] { a.F().hydr_per_frame(); });
  // The loss is 0.01 of the ratio per second, so 50 seconds take it from 1.0 to 0.5.
  EXPECT_NEAR(a.F().hydraulic_fluid_ratio_1, 0.5f, 1e-3f);
  EXPECT_NEAR(a.F().hydraulic_fluid_ratio_2, 0.85f, 1e-6f);
}

TEST(SystemsHydraulics, ElectricPumpFollowsTheFirstBus)
{
  hydraulic a;
  a.V().acf_hyd_ele_pump_0123 = 3;
  a.F().electric_hydraulic_pump_on = 1;
  a.F().bus_volts[0] = 28.0f;
  a.settle();
  // The engines stand still, so the electric pump works alone. Its pressure scales with bus over
  // nominal battery voltage and is not held at its rated value: 28 / 24 x 1500 = 1750.
  EXPECT_NEAR(a.F().hydraulic_pressure_ratio2, 28.0f / 24.0f * 1500.0f, 5.0f);
  a.fail(sys_fail_hyd_elec_pump);
  a.settle();
  EXPECT_NEAR(a.F().hydraulic_pressure_ratio2, 0.0f, 5.0f);
}

TEST(SystemsHydraulics, RamAirTurbineDropsOutInFlightOnly)
{
  for (int on_ground : {1, 0}) {
    hydraulic a;
    a.V().acf_hyd_rat_pump_0123 = 1;
    a.F().onground_any = on_ground;
    a.F().equivalent_airspeed_kt = 200.0f;
    a.E(0).tacrad = a.E(1).tacrad = 200.0f;
    // Both systems start pressurised, so the flight begins healthy and the loss comes only when
    // the engines stop.
    a.F().hydraulic_pressure_ratio = a.F().hydraulic_pressure_ratio2 = 3000.0f;
    a.settle();
    EXPECT_EQ(a.F().ram_air_turbine_on, 0);
    a.E(0).tacrad = a.E(1).tacrad = 0.0f;  // both engines lost
    a.settle();
    EXPECT_EQ(a.F().ram_air_turbine_on, on_ground ? 0 : 1);
    if (!on_ground) {
      // Turbine pressure scales with airspeed over Vne: half of 2000, so 1000.
      EXPECT_NEAR(a.F().hydraulic_pressure_ratio, 200.0f / 400.0f * 2000.0f, 5.0f);
    }
  }
}

}  // namespace
