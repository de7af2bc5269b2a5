// Torque engines: piston combustion and magnetos, carburettor heat and ice,
// electric motors on a draining battery, free turbines, the FADEC speed
// limit, wrong fuel, and the Pipit's engine at its design power.
#include <gtest/gtest.h>

#include <cmath>

#include "engines_rig.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float redline = 300.0f;  // rad/s
constexpr float full_torque = 1000.0f;

// A bare engine of 1000 N m turning at its red line, full throttle, both
// magnetos, fuel fully in; the failures and levers are the test's.
struct torque_at_redline : engines_rig {
  explicit torque_at_redline(int kind = RCP_INJ) : engines_rig(kind)
  {
    v->acf_RSC_redline_ENGN = redline;
    v->acf_RSC_idlespeed_ENGN = 80.0f;
    v->acf_trq_max_eng_nm_thermo = full_torque;
    v->acf_engine_pwr_rat_from_crit_alt = 1.0f;
    v->acf_max_MP_limit = 29.92f;
    v->acf_fuel_intro_time_prop = 1.0f;
    v->acf_battery_watt_hr_max = 1000.0f;
    v->acf_spool_time_jet = 5.0f;
    flt_engn_class& e = f->engn[0];
    e.tacrad = redline;
    e.ignition_on = 3;
    e.mixt = 0.9f;  // the best mixture at sea level and red line
    e.ENGN_fuel_intro = 1.0f;
  }
  flt_engn_class& e() { return f->engn[0]; }
  void fail(int first, int instance = 0) { f->fail.state[first + instance] = fail_state_failed; }
};

}  // namespace

TEST(engines_torque, piston_torque_by_mixture_magnetos_heat_and_running)
{
  struct piston_case {
    const char* what;
    int kind, ignition, failure;
    float mixt, carb_heat, running, torque;
  } cases[] = {
      {"best mixture, both magnetos", RCP_INJ, 3, -1, 0.9f, 0.0f, 1.0f, (1.7f * 1.02f - 0.7f) * full_torque},
      {"right magneto only, and it failed", RCP_INJ, 1, 238, 0.9f, 0.0f, 1.0f, -0.7f * full_torque},
      {"both on, left failed", RCP_INJ, 3, 230, 0.9f, 0.0f, 1.0f, (1.7f * 1.02f * 0.95f - 0.7f) * full_torque},
      {"too lean to burn", RCP_INJ, 3, -1, 0.69f, 0.0f, 1.0f, -0.7f * full_torque},
      {"rich", RCP_INJ, 3, -1, 1.0f, 0.0f, 1.0f, (1.7f * 1.01f - 0.7f) * full_torque},
      {"full carburettor heat", RCP_CRB, 3, -1, 0.9f, 1.0f, 1.0f, (1.7f * 0.95f * 1.02f - 0.7f) * full_torque},
      {"not running: friction only", RCP_INJ, 3, -1, 0.9f, 0.0f, 0.0f, -0.7f * full_torque},
  };
  for (const piston_case& c : cases) {
    torque_at_redline r(c.kind);
    r.e().ignition_on = c.ignition;
    r.e().mixt = c.mixt;
    r.e().carb_heat_ratio = c.carb_heat;
    r.e().running = c.running;
    if (c.failure >= 0) r.fail(c.failure);
    r.torque(0.0f);
    EXPECT_NEAR(r.e().TRQ, c.torque, 0.5f) << c.what;
    EXPECT_NEAR(r.e().N1, 100.0f, 1e-3f) << c.what;
  }
}

TEST(engines_torque, lean_engine_makes_no_heat_and_wrong_fuel_doubles_it)
{
  torque_at_redline lean;
  lean.e().mixt = 0.6f;
  lean.torque(0.0f);
  EXPECT_EQ(lean.e().ENGN_burn_eff, 0.0f);
  EXPECT_EQ(lean.e().ENGN_heat_rat, 0.0f);

  torque_at_redline good, wrong;
  good.e().thro = wrong.e().thro = 0.5f;
  wrong.fail(8);
  good.torque(0.0f);
  wrong.torque(0.0f);
  EXPECT_GT(good.e().ENGN_heat_rat, 0.0f);
  EXPECT_NEAR(wrong.e().ENGN_heat_rat, 2.0f * good.e().ENGN_heat_rat, 1e-5f);
}

TEST(engines_torque, carburettor_ice_takes_density_only_as_n1_rises)
{
  torque_at_redline r(RCP_CRB);
  r.e().crbice = 1.0f;
  r.e().N1 = 0.0f;
  r.torque(0.0f);
  EXPECT_EQ(r.e().ENGN_sigma, 1.0f);
  r.torque(0.0f);  // N1 is 100 from the step before
  EXPECT_EQ(r.e().ENGN_sigma, 0.0f);
}

TEST(engines_torque, electric_motor_follows_its_battery)
{
  struct battery_case {
    float charge_ratio, torque;
  } cases[] = {{0.0f, -0.01f * full_torque}, {0.0025f, (1.01f * 0.5f - 0.01f) * full_torque}, {1.0f, 1.0f * full_torque}};
  for (const battery_case& c : cases) {
    torque_at_redline r(ELE);
    r.f->battery_charge_wh[0] = c.charge_ratio * 1000.0f;
    r.torque(0.0f);
    EXPECT_NEAR(r.e().TRQ, c.torque, 0.5f) << c.charge_ratio;
    EXPECT_EQ(r.e().ENGN_sigma, 1.0f);
  }
}

TEST(engines_torque, fadec_cuts_the_throttle_above_the_red_line_only)
{
  for (float speed : {redline, redline + 1.0f, redline}) {
    torque_at_redline r;
    r.v->acf_fadec_EQ_rpm_limit = 1;
    r.e().fadec_on = 1;
    r.e().tacrad = speed;
    r.torque(0.0f);
    if (speed > redline) EXPECT_LT(r.e().TRQ, 0.0f);
    else EXPECT_GT(r.e().TRQ, 0.0f);
  }
}

TEST(engines_torque, free_turbine_spools_its_gas_generator)
{
  torque_at_redline r(TRB_FRE);
  r.e().tacrad = 0.0f;
  r.e().N1 = 20.0f;  // lit: a spool at rest needs the starter first
  r.torque(30.0f);
  EXPECT_GT(r.e().N1, 90.0f);
  EXPECT_LE(r.e().N1, 100.0f);
  EXPECT_GT(r.e().TRQ, 0.9f * full_torque);  // a stalled power turbine takes full gas-generator torque
  EXPECT_EQ(r.e().N2, 0.0f);

  r.e().running = 0.0f;
  r.torque(60.0f);
  EXPECT_LT(r.e().N1, 15.0f);
  EXPECT_EQ(r.e().ENGN_heat_rat, 0.0f);
}

TEST(engines_torque, turbine_at_a_minimum_n1_of_100_uses_a_fixed_spool_fraction)
{
  torque_at_redline r(TRB_FIX);
  r.v->acf_min_n1 = 100.0f;
  r.v->acf_idle_rat[0] = 1.0f;
  r.torque(0.0f);
  // Throttle 1 and no bleed air (the hot-start heat lags toward -0.05).
  EXPECT_NEAR(r.e().ENGN_heat_rat, 1.0f + 1.0f - std::pow(0.5f, 0.25f) - 0.05f * engines_dt, 1e-5f);
}

TEST(engines_torque, pipit_makes_its_design_torque_at_the_red_line)
{
  engines_rig r;
  ASSERT_TRUE(r.load("General Aviation/Pipit 4/Pipit 4.acf"));
  const veh_class& v = *r.v;
  ASSERT_EQ(v.engn[0].type, RCP_CRB);
  flt_engn_class& e = r.f->engn[0];
  e.running = 1.0f;
  e.thro_use = e.thro = 1.0f;
  e.mixt = 1.0f;
  e.ignition_on = 3;
  e.tacrad = v.acf_RSC_redline_ENGN;
  r.torque(5.0f);  // fuel comes in over the design's time, the manifold follows
  const float design = v.acf_power_max_limit / v.acf_RSC_redline_ENGN;
  EXPECT_NEAR(v.acf_trq_max_eng_nm_thermo, design, 1e-3f * design);
  EXPECT_NEAR(e.TRQ, (1.7f * 1.01f - 0.7f) * design, 0.01f * design);
  EXPECT_NEAR(e.MPR, v.acf_max_MP_limit, 0.1f);

  e.running = 0.0f;  // an engine that does not run makes no power
  r.torque(0.0f);
  EXPECT_LT(e.TRQ, 0.0f);
}
