/*
 * Checks how one flight-model call turns engine levers, failures and design limits into throttle,
 * propeller and rotor settings. Each test builds a rig, writes design data through v and pilot or
 * engine state through f, runs update_defs(1) one or more times, and reads the results back from
 * the same records. Used throttle and emergency state carry over from call to call, so the order
 * of the writes and steps is part of each test.
 */
#include <gtest/gtest.h>

#include "controls_rig.h"
#include "veh/veh_part_enums.h"

namespace {

// A jet aircraft whose normal limit (0.9) differs from its emergency limit (1.0), so a settled
// throttle shows which one was applied. With a 4 s throttle time, one 0.05 s step moves the used
// throttle up by at most 0.0125.
struct jet_rig : controls_rig {
  explicit jet_rig(int engines = 2)
  {
    v->acf_num_engn = engines;
    v->acf_throt_max_fwd_nrm = 0.9f;
    v->acf_throt_max_fwd_emr = 1.0f;
    v->acf_throt_max_rev = 0.5f;
    v->acf_throt_time_jet = 4.0f;
    v->acf_fadec_allows_overboost = 1;
    for (int e = 0; e < engines; ++e) v->engn[static_cast<std::size_t>(e)].type = JET_HIB;
  }
  flt_engn_class& en(int e) { return f->engn[static_cast<std::size_t>(e)]; }
};

TEST(ControlsEngines, JetThrottleSpoolsUpSlowAndDownFast)
{
  jet_rig g(1);
  g.v->acf_throt_max_fwd_nrm = 1.0f;
  g.en(0).thro = 1.0f;
  g.steps(20);
  EXPECT_NEAR(g.en(0).thro_use, 0.25f, 1e-5f);  // one second at 1/4 per second
  // Writing the used throttle directly skips the spool-up. Two steps of 0.05 s at 2.5 per second
  // then take off 0.25.
  g.en(0).thro_use = 1.0f;
  g.en(0).thro = 0.0f;
  g.steps(2);
  EXPECT_NEAR(g.en(0).thro_use, 0.75f, 1e-5f);  // 2.5 per second
}

TEST(ControlsEngines, EngineFailureAtFullThrottleUnlocksEmergencyThrust)
{
  jet_rig g;
  for (int e = 0; e < 2; ++e) g.en(e).thro = 1.0f;
  // Two healthy engines at full lever only arm the function (state 1). The drop of one N1 from 70
  // to 40 in the next call is what raises it to state 2.
  g.en(0).N1 = 80.0f;
  g.en(1).N1 = 70.0f;
  g.f->update_defs(1);
  EXPECT_EQ(g.f->emer_thrust_state, 1);
  g.en(1).N1 = 40.0f;
  g.f->update_defs(1);
  EXPECT_EQ(g.f->emer_thrust_state, 2);
  g.steps(200);
  EXPECT_NEAR(g.en(0).thro_use, 1.0f, 1e-5f);  // the emergency limit
  // Pulling the levers back does not end the emergency state, because it latches until
  // emer_thrust_armed is cleared.
  g.en(0).thro = g.en(1).thro = 0.5f;
  g.f->update_defs(1);
  EXPECT_EQ(g.f->emer_thrust_state, 2);  // until the arming flag goes
  g.f->emer_thrust_armed = 0;
  g.f->update_defs(1);
  EXPECT_EQ(g.f->emer_thrust_state, 0);
}

TEST(ControlsEngines, JamAtCurrentFreezesThatEngine)
{
  jet_rig g;
  // The jam index counts from zero, so 1 selects en(1).
  g.f->jam_engine = 1;
  g.en(1).thro = 0.5f;
  g.steps(200);
  const float held = g.en(1).thro_use;
  g.f->fail.state[123] = fail_state_failed;
  // Without the jam, 20 steps at 0.0125 would raise the used throttle by 0.25, so an unchanged
  // value can't be mere slowness.
  g.en(1).thro = 1.0f;
  g.steps(20);
  EXPECT_FLOAT_EQ(g.en(1).thro_use, held);
  // Failure 123 is still set here, so this also shows that 121 wins over the hold. It cuts the
  // throttle in a single call, without the usual spool-down of 0.125 per step.
  g.f->fail.state[121] = fail_state_failed;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.en(1).thro_use, 0.0f);
}

TEST(ControlsEngines, CentreLineEngineGetsNoDifferentialThrust)
{
  jet_rig g(1);
  g.v->acf_diff_thro_hdng = 0.5f;
  g.f->yoke_heading_ratio = 1.0f;
  g.en(0).thro = 0.2f;
  g.steps(200);
  EXPECT_NEAR(g.en(0).thro_use, 0.2f * 0.9f, 1e-5f);
  jet_rig w(1);
  w.v->acf_diff_thro_hdng = 0.5f;
  w.v->part[0].part_x = 5.0f;  // right of the centre line
  w.f->yoke_heading_ratio = 1.0f;  // yaw right: the right engine idles back
  // The differential is taken off before the limit scales the lever: 0.6 - 0.5 = 0.1, then 0.1 x
  // 0.9 = 0.09. Scaling first would give 0.04.
  w.en(0).thro = 0.6f;
  w.steps(200);
  EXPECT_NEAR(w.en(0).thro_use, 0.1f * 0.9f, 1e-5f);
}

TEST(ControlsEngines, AfterburnerRatioSettlesByBurnerLevel)
{
  for (int level : {0, 1}) {
    jet_rig g(1);
    g.v->acf_burner_inc = 1000.0f;
    g.f->burner_level = level;
    g.en(0).afterburner_enabled = 1;
    g.en(0).running = 1.0f;
    g.en(0).thro = 1.0f;
    g.en(0).N1 = 100.0f;
    g.steps(100);
    EXPECT_EQ(g.en(0).afterburner_on, 1);
    // After five seconds the ratio only has to lie within 0.026 of its level's target, half for
    // level 0 and full for level 1.
    EXPECT_NEAR(g.en(0).afterburner_ratio, level == 0 ? 0.5f : 1.0f, 0.026f) << level;
  }
}

TEST(ControlsEngines, GovernorWithNoRunningEngineChangesNothing)
{
  controls_rig g;
  g.v->acf_num_engn = 1;
  g.v->engn[0].type = TRB_FRE;
  g.v->acf_govnr_EQ = 1;
  g.v->acf_govnr_del = 0.01f;
  g.v->acf_RSC_redline_PROP = g.v->acf_RSC_redline_ENGN = 30.0f;
  g.f->engn[0].governor_on = 1;
  g.f->engn[0].thro = 0.4f;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->engn[0].thro, 0.4f);
  // The same design and lever as before, so the running flag alone decides whether the governor
  // acts.
  g.f->engn[0].running = 1.0f;  // running below the red line: more throttle
  g.f->update_defs(1);
  EXPECT_GT(g.f->engn[0].thro, 0.4f);
  EXPECT_FLOAT_EQ(g.f->engn[0].prop, 30.0f);
}

TEST(ControlsEngines, FadecLimiterHoldsThrustAtItsLimit)
{
  jet_rig g(1);
  g.v->acf_fadec_allows_overboost = 0;
  g.v->acf_throt_max_fwd_nrm = 1.0f;
  g.v->acf_thrust_max_limit = 1000.0f;
  g.en(0).fadec_on = 1;
  g.en(0).thro = 1.0f;
  g.en(0).point_thrust = 1100.0f;  // 10 % over
  g.f->update_defs(1);
  EXPECT_LT(g.en(0).limiter_ratio, 1.0f);
  EXPECT_GE(g.en(0).limiter_ratio, 0.01f);
}

TEST(ControlsEngines, SingleLeverSetsPropellerSpeed)
{
  controls_rig g;
  g.v->acf_num_engn = g.v->acf_num_prop = 1;
  g.v->engn[0].type = RCP_INJ;
  g.v->prop[0].prop_type = 1;
  g.v->acf_auto_rpm_EQ = 1;
  g.v->acf_auto_omega_idle = 100.0f, g.v->acf_auto_omega_open = 200.0f, g.v->acf_auto_omega_fire = 300.0f;
  g.v->acf_throt_max_fwd_nrm = 1.0f;
  g.f->engn[0].propmode = 1;
  // Below the knee the lever drives two outputs. Propeller speed goes from idle to open, 100 +
  // 0.25 / 0.5 x (200 - 100) = 150, while the used throttle becomes 0.25 / 0.5 = 0.5.
  g.f->engn[0].thro = 0.25f;  // half way to the knee at 0.5
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->engn[0].prop, 150.0f);
  EXPECT_FLOAT_EQ(g.f->engn[0].thro_use, 0.5f);  // no lever time: at once
}

TEST(ControlsEngines, TailRotorPitchFollowsPedalsAndCollective)
{
  struct row {
    float pedal, collective_pitch, want;
  };
  // Blades -10 to 20 degrees; main rotor 0 to 10 degrees, at half collective
  // adding 2 of the 4 degrees the design gives for full collective.
  const row rows[] = {{-1.0f, 0.0f, 20.0f}, {1.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 5.0f}, {0.0f, 5.0f, 7.0f}};
  // Full left pedal gives the upper blade limit and full right the lower one. Centred pedals give
  // the middle, (-10 + 20) / 2 = 5, and half collective adds 0.5 x 4 = 2, making 7.
  for (const row& r : rows) {
    controls_rig g;
    g.v->acf_num_prop = 2;
    g.v->prop[0].prop_type = 3;
    g.v->prop[0].prop_dir = 1.0f;
    g.v->prop[0].max_pitch = 10.0f;
    g.v->prop[1].prop_type = 5;
    g.v->prop[1].min_pitch = -10.0f;
    g.v->prop[1].max_pitch = 20.0f;
    g.v->acf_tail_with_coll = 4.0f;
    g.f->engn[0].point_pitch_deg = r.collective_pitch;
    g.f->yoke_heading_ratio = r.pedal;
    g.f->update_defs(1);
    EXPECT_FLOAT_EQ(g.f->engn[1].point_pitch_deg, r.want) << r.pedal << " " << r.collective_pitch;
    EXPECT_FLOAT_EQ(g.f->engn[1].point_pitch_deg_use, r.want);
  }
}

}  // namespace
