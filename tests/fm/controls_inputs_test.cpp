/*
 * Checks the path from yoke to flight-control ratios: actuator rate, locks, hydraulics, stuck
 * controls, artificial stability, joystick augmentation and the plug-in override. Each test sets
 * the yoke or aircraft motion, runs update_defs(1) and reads FC_ptch, FC_roll, FC_hdng or the
 * stability ratio. Rate-limited values build up over calls, so the number of steps matters. The
 * override flags and joystick settings are global: the rig clears the overrides, but a test that
 * changes the joystick must restore it.
 */
#include <gtest/gtest.h>

#include "controls_rig.h"
#include "input/joys.h"

namespace {

TEST(ControlsInputs, ActuatorRateLimitsEachStep)
{
  controls_rig g;
  g.v->acf_elev_def_time = 0.5f;  // 0.1 per 0.05 s step
  g.f->yoke_pitch_ratio = 1.0f;
  const float want[] = {0.1f, 0.2f, 0.3f};
  for (float w : want) {
    g.f->update_defs(1);
    EXPECT_NEAR(g.f->FC_ptch, w, 1e-6f);
  }
  // Far more steps than the seven still needed, to show that the ratio stops at the target without
  // overshoot.
  g.steps(20);
  EXPECT_FLOAT_EQ(g.f->FC_ptch, 1.0f);
}

TEST(ControlsInputs, ZeroDeflectionTimeFollowsThePilotAtOnce)
{
  controls_rig g;
  // A deflection time of zero stands for no rate limit, so the whole movement happens in one call.
  g.f->yoke_roll_ratio = -0.7f;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->FC_roll, -0.7f);
}

TEST(ControlsInputs, ModeZeroLeavesRatiosAsSet)
{
  controls_rig g;
  g.f->yoke_pitch_ratio = 1.0f;
  g.f->FC_ptch = 0.25f;
  g.f->artstab_pitch_ratio = 0.5f;
  g.f->artificial_stability_pitch_on = 0;
  g.f->update_defs(0);
  EXPECT_FLOAT_EQ(g.f->FC_ptch, 0.25f);
  EXPECT_FLOAT_EQ(g.f->artstab_pitch_ratio, 0.5f);
  // The decay is a constant rate, not a fraction of what is left: 0.5 - 5 x 0.05 = 0.25.
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->artstab_pitch_ratio, 0.25f);  // decays at 5 per second when off
}

TEST(ControlsInputs, ControlLockLeavesOnlyTheTabs)
{
  controls_rig g;
  g.v->acf_elev_tab = 0.2f;
  g.v->acf_ailn_tab = -0.1f;
  g.f->yoke_pitch_ratio = 1.0f;
  g.f->yoke_roll_ratio = 1.0f;
  g.f->yoke_heading_ratio = 1.0f;
  g.f->fail.state[2] = fail_state_failed;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->FC_ptch, 0.2f);
  EXPECT_FLOAT_EQ(g.f->FC_roll, -0.1f);
  EXPECT_FLOAT_EQ(g.f->FC_hdng, 0.0f);
}

TEST(ControlsInputs, LostHydraulicsFallBackToManualReversion)
{
  controls_rig g;
  g.v->acf_hyd_flightcons = 1;
  g.v->acf_hyd_max_p = 3000.0f;
  g.v->acf_manual_reversion_rat = 0.3f;
  // Despite their names these fields hold pressures in the unit of acf_hyd_max_p, as the 600 out
  // of 3000 below shows.
  g.f->hydraulic_pressure_ratio = g.f->hydraulic_pressure_ratio2 = 0.0f;
  g.f->yoke_pitch_ratio = 1.0f;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->FC_ptch, 0.3f);
  g.f->hydraulic_pressure_ratio2 = 600.0f;  // 0.2 of full: authority 0.4
  g.f->update_defs(1);
  // One system alone is enough to give authority, here twice its pressure fraction, which lies
  // above the manual floor of 0.3.
  EXPECT_FLOAT_EQ(g.f->FC_ptch, 0.4f);
}

TEST(ControlsInputs, StuckControlsBlockOneSide)
{
  struct row {
    int failure;
    float p, r, h;        // yoke
    float wp, wr, wh;     // flight-control ratios
  };
  // Each failure stops one direction of one axis: 72 and 73 pitch up and down, 70 and 71 roll left
  // and right, 68 and 69 heading left and right. Rows with the opposite yoke show that the other
  // direction still gets through.
  const row rows[] = {
      {72, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},   {72, -1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f},
      {73, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  {73, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
      {70, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f},  {71, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {71, 0.0f, -1.0f, 0.0f, 0.0f, -1.0f, 0.0f}, {68, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f},
      {69, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},   {69, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, -1.0f},
  };
  for (const row& r : rows) {
    controls_rig g;
    g.f->fail.state[static_cast<std::size_t>(r.failure)] = fail_state_failed;
    g.f->yoke_pitch_ratio = r.p;
    g.f->yoke_roll_ratio = r.r;
    g.f->yoke_heading_ratio = r.h;
    g.f->update_defs(1);
    EXPECT_FLOAT_EQ(g.f->FC_ptch, r.wp) << r.failure;
    EXPECT_FLOAT_EQ(g.f->FC_roll, r.wr) << r.failure;
    EXPECT_FLOAT_EQ(g.f->FC_hdng, r.wh) << r.failure;
  }
}

// A rate damper only: pitch rate commanded 0 at centre stick, so a nose-up
// rate calls for nose-down control, whose size grows as the target sinks in.
TEST(ControlsInputs, StabilitySystemOpposesPitchRate)
{
  controls_rig g;
  g.f->artificial_stability_pitch_on = 1;
  g.v->acf_ASlo_the_V = 0.0f;
  g.v->acf_AShi_the_V = 100.0f;
  g.v->acf_ASlo_thedot_k = 0.05f;
  g.v->acf_ASlo_ptch_rat = g.v->acf_AShi_ptch_rat = 1.0f;
  g.v->acf_collective_EQ = 1;  // no dynamic-pressure scaling
  g.f->equivalent_airspeed_kt = 0.0f;  // low-speed terms alone
  g.f->Qrad = 0.1f;  // 5.73 deg/s nose up: target -0.286
  g.f->update_defs(1);
  // The target is -5.73 x 0.05 = -0.286, but one step may move only 5 x 0.05 = 0.25. The next call
  // covers the rest.
  EXPECT_NEAR(g.f->artstab_pitch_ratio, -0.25f, 1e-6f);  // at most 5 dt per step
  g.steps(5);
  EXPECT_NEAR(g.f->artstab_pitch_ratio, -0.2864789f, 1e-4f);
  EXPECT_LT(g.f->FC_ptch, 0.0f);
}

TEST(ControlsInputs, SpeedFadeKeepsHighSpeedTermsOutBelowOneKnot)
{
  controls_rig g;
  g.f->artificial_stability_pitch_on = 1;
  g.v->acf_ASlo_the_V = 0.0f;
  // A blend band of 0 to 1 knot puts 200 knots wholly on the high-speed terms.
  g.v->acf_AShi_the_V = 1.0f;
  g.v->acf_AShi_alpha_k = 0.1f;
  g.v->acf_collective_EQ = 1;
  g.f->equivalent_airspeed_kt = 200.0f;  // high-speed weight 1
  g.f->alpha = 10.0f;
  // True airspeed drives the fade separately from the equivalent airspeed that sets the blend, so
  // zero here silences the terms despite the 200 knots.
  g.f->true_airspeed = 0.0f;
  g.f->update_defs(1);
  EXPECT_FLOAT_EQ(g.f->artstab_pitch_ratio, 0.0f);
  g.f->true_airspeed = 100.0f;
  g.steps(10);
  EXPECT_NEAR(g.f->artstab_pitch_ratio, -1.0f, 1e-6f);  // (0 - 10) x 0.1, then limited
}

TEST(ControlsInputs, JoystickAugmentationOnlyForTheHandFlownAircraft)
{
  joys.joy_con_add[1] = 1.0f;
  // The slot stays 5 for both kinds, so the augmentation is chosen by update_type and not by slot.
  for (int kind : {1, 3}) {
    controls_rig g;
    g.f->update_type = kind;
    g.f->Prad = 1.0f;  // rolling right at 57 deg/s
    g.f->update_defs(1);
    EXPECT_FLOAT_EQ(g.f->FC_roll, kind == 1 ? -1.0f : 0.0f);  // -5.73 x 0.2, limited
  }
  // Global joystick settings outlive the rig and would otherwise add roll control in later tests.
  joys.joy_con_add[1] = 0.0f;
}

TEST(ControlsInputs, FlightControlOverrideHoldsOnlyForTheUser)
{
  controls_rig user;
  controls_rig other;
  // This must come after both rigs are built, because their constructor clears the override flags.
  inet.override_flightcontrol = 1;
  // Here the user is recognised by slot 0 alone, as update_type is still 3 in both rigs.
  user.f->slot = 0;
  user.f->yoke_pitch_ratio = 1.0f;
  user.f->update_defs(1);
  EXPECT_FLOAT_EQ(user.f->FC_ptch, 0.0f);
  other.f->yoke_pitch_ratio = 1.0f;
  other.f->update_defs(1);
  EXPECT_FLOAT_EQ(other.f->FC_ptch, 1.0f);
  inet.override_flightcontrol = 0;
}

}  // namespace
