/*
 * Checks how ice grows, melts and is cleared on one aircraft. The tests fix temperature, moisture
 * and engines in a rig, preset ice or switches, then run ice_build or ice_init and compare the
 * result. Moisture is written straight into the wind record because the wind stage is not run
 * here.
 */
#include <gtest/gtest.h>

#include "bodies_rig.h"
#include "fm/fm_dice.h"
#include "veh/veh_part_enums.h"

namespace {

// Must equal the frame period set by bodies_rig, since a one-step change is divided by it to get a
// rate per second.
constexpr float dt = 0.02f;

struct ice_rig : bodies_rig {
  explicit ice_rig(float T, float cloud, float precip, int engine_type = RCP_CRB, int engines = 2)
  {
    f->temperature_le_c = T;
    f->wind.wxr_rats[wind_rat_incloud] = cloud;
    f->wind.wxr_rats[wind_rat_precip] = precip;
    v->acf_num_engn = engines;
    for (auto& e : v->engn) e.type = engine_type;
    f->dice.ice_init();
  }
  void set_all(float ice)
  {
    dice_class& d = f->dice;
    d.window_ice = ice;
    // Carburettor ice is kept per engine and is not touched here.
    for (float* pair : {d.inlet_ice, d.prop_ice, d.pitot_ice, d.static_ice, d.aoa_ice, d.wing_ice})
      pair[0] = pair[1] = ice;
  }
};

}  // namespace

TEST(bodies_ice, base_rate_by_temperature_and_moisture)
{
  struct rate_case {
    const char* name;
    float T, cloud, precip, rate;
  } cases[] = {
      {"in cloud at -5 C", -5.0f, 1.0f, 0.0f, 0.001f * 0.75f * std::sqrt(0.1f) - 0.0001f},
      {"heavy precipitation at -25 C", -25.0f, 0.0f, 1.0f, -0.0001f},
      {"dry air at -5 C", -5.0f, 0.05f, 0.0f, -0.0001f},
      {"warm air at +10 C", 10.0f, 1.0f, 1.0f, -0.005f},
  };
  for (const rate_case& c : cases) {
    ice_rig r(c.T, c.cloud, c.precip);
    r.set_all(0.5f);
    r.f->dice.ice_build();
    // The in-cloud case gains about 0.000137 per second, under 0.000003 in one step. Float
    // rounding just above 0.5 can shift the result by 0.00000003, which becomes 0.0000015 after
    // dividing by dt, so the tolerance cannot be much tighter.
    EXPECT_NEAR((r.f->dice.wing_ice[0] - 0.5f) / dt, c.rate, 2e-6f) << c.name;
    EXPECT_NEAR((r.f->dice.window_ice - 0.5f) / dt, c.rate, 2e-6f) << c.name;
  }
}

TEST(bodies_ice, heaters_melt_at_their_own_rate_and_fail)
{
  ice_rig r(-5.0f, 1.0f, 0.0f);
  r.set_all(0.5f);
  r.f->anti_ice[flt_ice_pitot_heat_on_pilot] = 1;
  r.f->dice.ice_build();
  const dice_class& d = r.f->dice;
  EXPECT_NEAR((d.pitot_ice[0] - 0.5f) / dt, -0.01f, 1e-5);
  EXPECT_NEAR((d.static_ice[0] - 0.5f) / dt, -0.01f, 1e-5);
  EXPECT_GT(d.pitot_ice[1], 0.5f);  // the copilot's side keeps icing

  // The master switch protects everything unless it has failed; then only
  // a part with its own working heat stays clear.
  ice_rig m(-5.0f, 1.0f, 0.0f);
  m.set_all(0.5f);
  m.f->anti_ice[flt_ice_all_on] = 1;
  m.f->anti_ice[flt_ice_window_heat_on] = 1;
  m.f->fail.state[150] = fail_state_failed;
  m.f->dice.ice_build();
  EXPECT_NEAR((m.f->dice.window_ice - 0.5f) / dt, -0.001f, 1e-5);
  EXPECT_GT(m.f->dice.wing_ice[0], 0.5f);
  m.f->fail.state[150] = fail_state_working;
  m.f->dice.ice_build();
  // The wing already gained one step of ice above 0.5 while the switch was failed, so this melting
  // step has to remove more than that.
  EXPECT_LT(m.f->dice.wing_ice[0], 0.5f);
}

TEST(bodies_ice, ice_never_goes_below_zero)
{
  ice_rig r(30.0f, 0.0f, 0.0f);
  r.set_all(0.0001f);
  r.f->dice.ice_build();
  EXPECT_EQ(r.f->dice.wing_ice[1], 0.0f);
}

TEST(bodies_ice, propeller_ice_only_on_propeller_engines)
{
  ice_rig jet(-5.0f, 1.0f, 0.0f, JET_HIB, 2);
  for (int k = 0; k < 100; ++k) jet.f->dice.ice_build();
  EXPECT_EQ(jet.f->dice.prop_ice[0], 0.0f);
  EXPECT_GT(jet.f->dice.inlet_ice[0], 0.0f);

  ice_rig twin(-5.0f, 1.0f, 0.0f, RCP_INJ, 2);
  for (int k = 0; k < 100; ++k) twin.f->dice.ice_build();
  EXPECT_GT(twin.f->dice.prop_ice[0], 0.0f);
  EXPECT_EQ(twin.f->dice.prop_ice[1], twin.f->dice.prop_ice[0]);

  // The rig sets a propeller type in every engine slot, so only the engine count keeps the second
  // propeller clear.
  ice_rig single(-5.0f, 1.0f, 0.0f, RCP_INJ, 1);
  for (int k = 0; k < 100; ++k) single.f->dice.ice_build();
  EXPECT_EQ(single.f->dice.prop_ice[1], 0.0f);
}

TEST(bodies_ice, carburettor_ices_at_part_power_in_flight_and_heat_clears_it)
{
  ice_rig r(10.0f, 0.0f, 0.0f, RCP_CRB, 1);
  r.v->acf_RSC_idlespeed_ENGN = 70.0f;
  r.v->acf_RSC_mingreen_ENGN = 200.0f;
  flt_engn_class& e = r.f->engn[0];
  // Lies between the idle speed of 70 and the 200 set above.
  e.tacrad = 100.0f;
  for (int k = 0; k < 50; ++k) r.f->dice.ice_build();
  EXPECT_NEAR(e.crbice, 0.005f * 1.0f, 1e-5);  // 1 s of idling
  r.f->onground_any = 1;
  r.f->dice.ice_build();
  EXPECT_NEAR(e.crbice, 0.005f, 1e-5);
  e.carb_heat_ratio = 1.0f;
  r.f->dice.ice_build();
  // Full heat takes off 0.2 * 0.02 = 0.004 in one step, leaving 0.001.
  EXPECT_NEAR(e.crbice, 0.005f - 0.2f * dt, 1e-5);
  e.carb_heat_ratio = 0.5f;  // exactly half neither forms nor removes
  // Back in flight, where ice would otherwise form, so the unchanged value is due to the heat
  // setting alone.
  r.f->onground_any = 0;
  const float before = e.crbice;
  r.f->dice.ice_build();
  EXPECT_EQ(e.crbice, before);
}

TEST(bodies_ice, init_clears_ice_and_switches_and_arms_the_detector)
{
  ice_rig r(-5.0f, 1.0f, 0.0f);
  r.set_all(0.7f);
  r.f->anti_ice[flt_ice_all_on] = 1;
  // Lies beyond the two engines fitted, so the reset must cover unused slots too.
  r.f->engn[3].crbice = 0.4f;
  r.f->ice_detect_on = 0;
  r.f->dice.ice_init();
  EXPECT_EQ(r.f->dice.aoa_ice[1], 0.0f);
  EXPECT_EQ(r.f->anti_ice[flt_ice_all_on], 0);
  EXPECT_EQ(r.f->engn[3].crbice, 0.0f);
  EXPECT_EQ(r.f->ice_detect_on, 1);
}
