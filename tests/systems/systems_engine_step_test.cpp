// The user's systems step for one engine: whether it runs, its fuel flow
// and its temperatures; and the short step of computer-flown aircraft.
#include <gtest/gtest.h>

#include "failures/fail.h"
#include "systems/systems_failures.h"
#include "systems_rig.h"

namespace {

// The rig describes a single engine of a chosen kind with everything it needs to run: mixture,
// ignition, shaft speed and a standard 15 C day. Tests then spoil or vary one condition and call
// the engine step, once for decisions that take effect immediately or over many seconds for fuel
// flow and temperatures that settle gradually. The running flag is both input and output of the
// step, because a turbine that already runs needs less to continue than a stopped one needs to
// light. The last test uses the separate step for other aircraft, which fills in design values in
// a single call.
struct one_engine : systems_rig {
  explicit one_engine(int type)
  {
    V().acf_num_engn = 1;
    V().engn[0].type = type;
    V().acf_nom_fuelP = 20.0f;
    V().acf_nom_oilP = 60.0f;
    V().acf_elec_fuelP = 10.0f;
    V().acf_RSC_idlespeed_ENGN = 60.0f;
    V().acf_RSC_redline_ENGN = 250.0f;
    V().acf_trq_max_eng_nm_limit = 1000.0f;
    V().acf_max_ITT = 800.0f;
    V().acf_max_EGT = 700.0f;
    V().acf_max_CHT = 250.0f;
    V().acf_max_oilT = 120.0f;
    V().acf_V_ref_ms = 60.0f;
    F().temperature_ambient_c = 15.0f;
    F().sigma = 1.0f;
    F().g_nrml_smooth = 1.0f;
    E(0).mixt = 1.0f;
    E(0).ignition_on = 3;
    E(0).N1 = E(0).N2 = 60.0f;
    E(0).tacrad = 150.0f;
    E(0).ENGN_fuel_rat = 1.0f;
  }
};

TEST(SystemsEngineStep, RunningDecisionByKind)
{
  struct row {
    const char* what;
    int type;
    float was_running, N1, mixt;
    int ignition, igniter, quadrant, inverted;
    float g, tacrad;
    float want;
  };
  // Rows that stop an engine sit just past a limit: 4 % N1 against 5 %, mixture 0.4 against 0.5,
  // and 5 rad/s against a tenth of the 60 rad/s idle speed, which is 6.
  const row rows[] = {
      {"running turbine keeps running without igniters", TRB_FRE, 1, 60, 1, 0, 0, 0, 0, 1, 150, 1},
      {"turbine spooled below 5 % stops", TRB_FRE, 1, 4, 1, 0, 0, 0, 0, 1, 150, 0},
      {"stopped turbine lights with igniters", TRB_FRE, 0, 20, 1, 0, 1, 0, 0, 1, 150, 1},
      {"stopped turbine stays stopped without igniters", TRB_FRE, 0, 20, 1, 0, 0, 0, 0, 1, 150, 0},
      {"jet below half mixture starves", JET_HIB, 1, 60, 0.4f, 0, 0, 0, 0, 1, 150, 0},
      {"with a throttle quadrant only cut-off starves", JET_HIB, 1, 60, 0.4f, 0, 0, 1, 0, 1, 150, 1},
      {"piston with fuel and magnetos", RCP_CRB, 0, 50, 1, 3, 0, 0, 0, 1, 150, 1},
      {"piston without magnetos", RCP_CRB, 1, 50, 1, 0, 0, 0, 0, 1, 150, 0},
      {"piston turning below a tenth of idle", RCP_CRB, 1, 50, 1, 3, 0, 0, 0, 1, 5, 0},
      {"negative g starves a normal fuel system", RCP_INJ, 1, 50, 1, 3, 0, 0, 0, -0.2f, 150, 0},
      {"an inverted system keeps feeding", RCP_INJ, 1, 50, 1, 3, 0, 0, 1, -0.2f, 150, 1},
      {"electric motor needs no fuel pressure", ELE, 0, 0, 1, 1, 0, 0, 0, 1, 150, 1},
  };
  for (const row& r : rows) {
    one_engine a(r.type);
    a.E(0).running = r.was_running;
    a.E(0).N1 = a.E(0).N2 = r.N1;
    a.E(0).mixt = r.mixt;
    a.E(0).ignition_on = r.ignition;
    a.E(0).igniter_on = r.igniter;
    a.E(0).tacrad = r.tacrad;
    // This setting is global and outlives the rig, so each row writes it, and the last row leaves
    // it at 0 for later tests.
    hard.eq_CHthroquad = r.quadrant;
    a.V().acf_inverted_fuel_oil_EQ = r.inverted;
    a.F().g_nrml_smooth = r.g;
    a.F().sys_engine_step(0);
    EXPECT_EQ(a.E(0).running, r.want) << r.what;
  }
}

TEST(SystemsEngineStep, EngineFailureStopsAndNegativeGDropsPressuresAtOnce)
{
  one_engine a(TRB_FRE);
  a.E(0).running = 1.0f;
  a.fail(sys_fail_engine_fail);
  a.F().sys_engine_step(0);
  EXPECT_EQ(a.E(0).running, 0.0f);

  one_engine b(RCP_CRB);
  // Thirty seconds let the fuel pressure build up from the rig's start, so the next steps begin
  // with fuel flowing.
  b.run(30.0f, [&] { b.F().sys_engine_step(0); });
  EXPECT_GT(b.E(0).fuel_press_raw, 1.0f);
  EXPECT_EQ(b.E(0).has_fuel_flow_after_mixture, 1);
  b.F().g_nrml_smooth = -0.1f;
  // A single step is enough to lose flow on both sides of the mixture control, whatever pressure
  // had built up before.
  b.F().sys_engine_step(0);
  EXPECT_EQ(b.E(0).has_fuel_flow_before_mixture, 0);
  EXPECT_EQ(b.E(0).has_fuel_flow_after_mixture, 0);
  // Exactly zero g does not count as negative, and flow is back after one step.
  b.F().g_nrml_smooth = 0.0f;
  b.F().sys_engine_step(0);
  EXPECT_EQ(b.E(0).has_fuel_flow_after_mixture, 1);
}

TEST(SystemsEngineStep, AnEngineArmedToFailAfterAMinuteStopsThen)
{
  one_engine a(TRB_FRE);
  a.E(0).running = 1.0f;
  flt_class& f = a.F();
  f.fail.state[sys_fail_engine_fail] = fail_mode_exact_time;
  f.fail.fail_left_min[sys_fail_engine_fail] = 1.0f;
  // The failure step works on slot 0: the rig's aircraft is put there.
  const flt_class saved = flt[0];
  // The working copy goes in only after the failure is armed, since later changes to the rig's
  // aircraft would not reach the slot.
  flt[0] = f;
  // No frame loop runs here to raise the tick, so it is held at 1 for the calls below and cleared
  // afterwards because it is global.
  xtim.sim_tick[tick_0_1s] = 1;
  // The loop ends as soon as the failure strikes. The bound of 1250 calls turns a timer that never
  // expires into a failed expectation instead of a hang.
  for (int k = 0; k < 1250 && flt[0].fail.broken(sys_fail_engine_fail) == 0; ++k) fail.fail_per_frame(0);
  xtim.sim_tick[tick_0_1s] = 0;
  // The failure state has to be copied out before the slot is restored, or the result would be
  // lost.
  f.fail = flt[0].fail;
  flt[0] = saved;
  EXPECT_EQ(f.fail.broken(sys_fail_engine_fail), 1);
  f.sys_engine_step(0);
  EXPECT_EQ(a.E(0).running, 0.0f);
}

TEST(SystemsEngineStep, JetFuelFlowFollowsThrustShare)
{
  // Full 1000 N; half-thrust consumption 0.6, full 0.5, idle a fifth of full.
  struct row {
    float thrust, want;
  };
  // Flow is linear on either side of half thrust. 250 N lies midway between 120 and 300, giving
  // 210; above half the slope is 200 / 500 = 0.4 per newton, and it continues past full thrust, so
  // 1200 N gives 500 + 80 = 580. The 120 at zero thrust matches 0.2 x 0.6 x 1000.
  const row rows[] = {{1000.0f, 500.0f}, {500.0f, 300.0f}, {250.0f, 210.0f}, {0.0f, 120.0f}, {1200.0f, 580.0f}};
  for (const row& r : rows) {
    one_engine a(JET_HIB);
    a.V().acf_thrust_max_limit = 1000.0f;
    // The low and high figures are set equal so that any blend between them gives the same
    // consumption.
    a.V().acf_SFC_half_lo_JET = a.V().acf_SFC_half_hi_JET = 0.6f;
    a.V().acf_SFC_full_lo_JET = a.V().acf_SFC_full_hi_JET = 0.5f;
    a.V().acf_ff_rat_idle_JET = 0.2f;
    a.E(0).ENGN_sigma = 1.0f;
    a.E(0).running = 1.0f;
    a.E(0).point_thrust = r.thrust;
    // The flow needs time to settle; five seconds bring it within the 0.5 tolerance.
    a.run(5.0f, [&] { a.F().sys_engine_step(0); });
    EXPECT_NEAR(a.E(0).FF, r.want, 0.5f) << "thrust " << r.thrust;
  }
}

TEST(SystemsEngineStep, HotEngineSettlesAtItsGaugeMaximumPlusTheDayOffset)
{
  struct row {
    int is_c;
    float ambient_c, max, want;
  };
  // The offset is the ambient temperature above 15 C, in the gauge's own unit: 10 C adds 10 to a
  // Celsius gauge and 10 x 1.8 = 18 to a Fahrenheit one. ITT_c therefore holds Fahrenheit in the
  // last row, despite its name.
  const row rows[] = {{1, 15.0f, 800.0f, 800.0f}, {1, 25.0f, 800.0f, 810.0f}, {0, 25.0f, 1500.0f, 1518.0f}};
  for (const row& r : rows) {
    one_engine a(JET_HIB);
    a.V().acf_ITT_is_C = r.is_c;
    a.V().acf_max_ITT = r.max;
    a.F().temperature_ambient_c = r.ambient_c;
    a.E(0).running = 1.0f;
    a.E(0).ENGN_heat_rat = 1.0f;
    a.run(80.0f, [&] { a.F().sys_engine_step(0); });
    EXPECT_NEAR(a.E(0).ITT_c, r.want, 1.0f) << "ambient " << r.ambient_c;
  }
  one_engine b(JET_HIB);
  b.E(0).ENGN_heat_rat = 1.0f;
  b.fail(sys_fail_runaway_itt);
  b.run(80.0f, [&] { b.F().sys_engine_step(0); });
  // A runaway settles at one and a half times the rig's 800 maximum. The 15 C day adds no offset
  // in either unit.
  EXPECT_NEAR(b.E(0).ITT_c, 1200.0f, 2.0f);
}

TEST(SystemsOtherAircraft, HoldDesignValuesAndRunOnAnyFuel)
{
  struct row {
    float fuel_kg, running;
  };
  // Five grams count as empty and 50 kg as fuel; the tank alone decides, for both engines.
  for (const row r : {row{0.005f, 0.0f}, row{50.0f, 1.0f}}) {
    one_engine a(JET_HIB);
    a.V().acf_num_engn = 2;
    a.V().acf_nom_bat_volt = 24.0f;
    a.V().acf_nom_gen_volt = 28.0f;
    a.V().acf_hyd_max_p = 3000.0f;
    a.F().m_fuel[0] = r.fuel_kg;
    a.F().update_systems_p_other();
    for (int e = 0; e < 2; ++e) {
      EXPECT_EQ(a.E(e).running, r.running);
      EXPECT_EQ(a.E(e).has_fuel_flow_after_mixture, static_cast<int>(r.running));
      EXPECT_EQ(a.E(e).ENGN_fuel_intro, 1.0f);
    }
    // High indices are checked because the design values are written to these slots too, although
    // this test sets no bus or battery count.
    EXPECT_EQ(a.F().bus_volts[5], 28.0f);
    EXPECT_EQ(a.F().battery_voltage_actual_volts[7], 24.0f);
    EXPECT_EQ(a.F().hydraulic_pressure_ratio2, 3000.0f);
  }
}

}  // namespace
