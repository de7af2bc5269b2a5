// Jet engines: available thrust over density and Mach, the spool, idle,
// reverser, afterburner, lift-fan draw, and the default airliner's engines.
#include <gtest/gtest.h>

#include <cmath>

#include "engines_rig.h"
#include "veh/veh_part_enums.h"

namespace {

// A bare high-bypass design of 100 kN with its spool held at 100 %, so one
// step shows the thrust law alone.
struct jet_at_full_spool : engines_rig {
  jet_at_full_spool() : engines_rig(JET_HIB)
  {
    v->acf_thrust_max_thermo = v->acf_thrust_max_limit = 100000.0f;
    v->acf_bypass_ratio = 5.0f;
    v->acf_max_mach_eff = 2.5f;
    v->acf_face_jet = 2.0f;
    v->acf_spool_time_jet = 1.0e6f;
    v->acf_fuel_intro_time_jet = 1.0f;
    f->engn[0].N2 = 100.0f;
    f->engn[0].ENGN_fuel_intro = 1.0f;
  }
};

}  // namespace

TEST(engines_jet, available_thrust_lapses_with_density_bypass_and_mach)
{
  struct lapse_case {
    float sigma, mach, bypass, thrust, intake_sigma;
  } cases[] = {
      {1.0f, 0.0f, 5.0f, 100000.0f, 1.0f},     // the design's sea-level static thrust
      {0.5f, 0.0f, 5.0f, 48884.76f, 0.5f},     // density lapse
      {1.0f, 0.8f, 5.0f, 47856.0f, 1.0f},      // speed lapse
      {1.0f, 0.8f, 0.0f, 59998.4f, 1.0f},      // a low-bypass engine keeps more at speed
      {1.0f, 1.0f, 5.0f, 0.0f, 1.0f},          // Mach 1 exactly is still subsonic (checked below)
      {0.3f, 1.5f, 5.0f, 110130.92f, 1.10131f},  // supersonic: ram recovery
      {0.3f, 3.0f, 5.0f, 50000.0f, 1.0f},      // half a Mach number past the intake's limit: half faded
  };
  for (const lapse_case& c : cases) {
    jet_at_full_spool r;
    r.v->acf_bypass_ratio = c.bypass;
    r.f->sigma = c.sigma;
    r.f->machno = c.mach;
    r.jet(0.0f);
    const flt_engn_class& e = r.f->engn[0];
    if (c.mach == 1.0f) {
      const float sub = 1.25f * 100000.0f * (0.14f + (0.66f - 0.8492f + 0.4097f));
      EXPECT_NEAR(e.thrust_dry, sub, 1.0f);
      continue;
    }
    EXPECT_NEAR(e.thrust_dry, c.thrust, 2e-4f * c.thrust) << c.sigma << " " << c.mach;
    EXPECT_NEAR(e.ENGN_sigma, c.intake_sigma, 1e-4f) << c.sigma << " " << c.mach;
    EXPECT_NEAR(r.f->faxil_prop, -e.point_thrust, 1e-3f * c.thrust);
  }
}

TEST(engines_jet, ram_drag_reverser_and_afterburner)
{
  jet_at_full_spool r;
  r.f->Qstatic = 10000.0f;
  r.jet(0.0f);
  const float D = -0.3f * 10000.0f * 2.0f;
  EXPECT_NEAR(r.f->engn[0].thrust_dry, D + (100000.0f - D), 1.0f);

  // Reverse pushes back with half the forward thrust; power and EPR keep the forward thrust.
  jet_at_full_spool rev;
  rev.f->engn[0].propmode = 3;
  rev.jet(0.0f);
  const flt_engn_class& e = rev.f->engn[0];
  EXPECT_NEAR(e.point_thrust, -0.5f * e.thrust_dry, 1.0f);
  EXPECT_GT(rev.f->faxil_prop, 0.0f);
  EXPECT_NEAR(e.EPR, 1.0f + e.thrust_dry / 2.0f / 101325.0f, 1e-4f);

  jet_at_full_spool ab;
  ab.v->acf_burner_inc = 30000.0f;
  ab.f->engn[0].afterburner_ratio = 0.5f;
  ab.f->sigma = 0.5f;
  ab.jet(0.0f);
  EXPECT_NEAR(ab.f->engn[0].point_thrust - ab.f->engn[0].thrust_dry, 0.5f * 30000.0f * 0.5f, 1.0f);
}

TEST(engines_jet, lift_fan_draw_never_takes_more_than_the_dry_thrust)
{
  jet_at_full_spool r;
  r.v->acf_burner_inc = 20000.0f;
  r.f->engn[0].afterburner_ratio = 1.0f;
  r.f->lift_fan_total_power = 1.0e12f;
  r.jet(0.0f);
  EXPECT_NEAR(r.f->engn[0].point_thrust, 20000.0f, 1.0f);  // only the afterburner is left
}

TEST(engines_jet, spools_from_idle_to_full_thrust_and_stops_without_running)
{
  engines_rig r(JET_HIB);
  r.v->acf_thrust_max_thermo = 100000.0f;
  r.v->acf_face_jet = 2.0f;
  r.v->acf_spool_time_jet = 5.0f;
  r.v->acf_fuel_intro_time_jet = 1.0f;
  r.v->acf_idle_rat[0] = 1.0f;
  r.v->acf_starter_rat = 1.0f;
  r.v->acf_nom_bat_volt = 24.0f;
  r.f->bus_volts[0] = 24.0f;
  flt_engn_class& e = r.f->engn[0];
  e.thro_use = 0.0f;
  // A spool at rest stays there, lit or not, until the starter turns it.
  e.running = 0.0f;
  r.jet(5.0f);
  EXPECT_EQ(e.N2, 0.0f);
  e.starter_stamp = xtim.total_running_time + 20.0f;
  r.jet(20.0f);
  EXPECT_GT(e.N2, 20.0f);
  e.running = 1.0f;
  r.jet(60.0f);
  const float idle = e.point_thrust;
  EXPECT_GT(e.N1, 20.0f);
  EXPECT_LT(e.N1, 45.0f);
  EXPECT_GT(idle, 0.02f * 100000.0f);
  EXPECT_LT(idle, 0.10f * 100000.0f);

  e.thro_use = 1.0f;
  r.jet(1.0f);
  // Half the thrust follows the lever at once, the other half the fan.
  EXPECT_LT(e.N1, 80.0f) << "spools up, not at once";
  EXPECT_LT(e.point_thrust, 0.9f * 100000.0f);
  EXPECT_GT(e.point_thrust, idle);
  r.jet(60.0f);
  EXPECT_NEAR(e.point_thrust, 100000.0f, 100.0f);
  EXPECT_NEAR(e.N1, 100.0f, 0.1f);
  EXPECT_GT(e.ENGN_heat_rat, 0.0f);

  // Fuel off: the spool runs down and there is no thrust.
  e.running = 0.0f;
  r.jet(60.0f);
  EXPECT_EQ(e.point_thrust, 0.0f);
  EXPECT_LT(e.N1, 1.0f);
  EXPECT_EQ(e.ENGN_heat_rat, 0.0f);
  EXPECT_EQ(e.ENGN_fuel_intro, 0.0f);
}

TEST(engines_jet, on_mars_a_lubricated_spool_has_no_friction)
{
  engines_rig r(JET_HIB);
  r.v->acf_spool_time_jet = 1.0f;
  geoid.planet = 1;
  flt_engn_class& e = r.f->engn[0];
  e.running = 0.0f;
  e.N2 = 50.0f;
  r.f->sigma = 0.0f;  // no air: no load and no wind-milling either
  r.jet(0.0f);
  EXPECT_EQ(e.N2, 50.0f);
  geoid.planet = 0;
  r.jet(0.0f);
  EXPECT_NEAR(e.N2, 50.0f - 75.0f * engines_dt * 0.025f, 1e-4f);
}

TEST(engines_jet, default_airliner_makes_take_off_thrust_at_full_throttle)
{
  engines_rig r;
  ASSERT_TRUE(r.load(acf_path_def.substr(acf_path.size())));
  const veh_class& v = *r.v;
  ASSERT_EQ(v.acf_num_engn, 4);
  ASSERT_EQ(v.engn[0].type, JET_HIB);
  for (int i = 0; i < 4; ++i) {
    r.f->engn[i].running = 1.0f;
    r.f->engn[i].thro_use = 0.0f;
    r.f->engn[i].N2 = 60.0f;  // as a flight with the engines running starts
  }
  auto all = [&](float seconds) {
    r.steps(seconds, [&] {
      for (int i = 0; i < 4; ++i) r.f->engn[i].do_a_jet(*r.f, i);
    });
  };
  all(60.0f);
  const float idle = r.f->engn[0].point_thrust;
  EXPECT_GT(idle, 0.0f);
  EXPECT_LT(idle, 0.1f * v.acf_thrust_max_thermo);
  for (int i = 0; i < 4; ++i) r.f->engn[i].thro_use = 1.0f;
  all(1.0f);
  EXPECT_LT(r.f->engn[0].point_thrust, 0.8f * v.acf_thrust_max_thermo) << "spool-up lag";
  all(60.0f);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.f->engn[i].point_thrust, v.acf_thrust_max_thermo, 0.01f * v.acf_thrust_max_thermo);
  EXPECT_NEAR(-r.f->faxil_prop, 4.0f * v.acf_thrust_max_thermo, 0.02f * 4.0f * v.acf_thrust_max_thermo);
}
