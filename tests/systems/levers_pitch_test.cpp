// The pitch actuator and the per-frame propeller step: limits by mode,
// the governor, feathering and the speed schedules.
#include "levers_fixture.h"

#include <cmath>

#include "systems/levers_common.h"

namespace {

class prop_pitch : public lever_aircraft {
 protected:
  void SetUp() override
  {
    lever_aircraft::SetUp();
    v().acf_num_engn = v().acf_num_prop = 1;
    v().acf_feathered_pitch = 85.0f;
    v().acf_beta_pitch = 2.0f;
    v().acf_reversed_pitch = -15.0f;
    v().acf_RSC_mingov_PROP = 100.0f;
    v().acf_RSC_maxgreen_PROP = 200.0f;
    v().acf_RSC_redline_PROP = 250.0f;
    v().acf_trq_max_eng_nm_limit = 1000.0f;
    for (int p = 0; p < 2; ++p) {
      prop(p).prop_type = prop_kind_constant_rpm;
      prop(p).min_pitch = 10.0f;
      prop(p).max_pitch = 40.0f;
      engine(p).propmode = prop_mode_normal;
      engine(p).point_pitch_deg = 25.0f;
      engine(p).mixt = 1.0f;
      engine(p).prop = 200.0f;
      engine(p).point_tacrad = 200.0f;
    }
  }
};

struct actuator_case {
  const char* what;
  int kind, mode;
  float start, request, oil_psi;
  float pitch;
};

TEST_F(prop_pitch, ActuatorKeepsTheBladeInItsModesLimits)
{
  v().acf_nom_oilP = 50.0f;
  const actuator_case cases[] = {
      {"manual, normal, below min", prop_kind_manual_pitch, prop_mode_normal, 25.0f, 0.0f, 50.0f, 10.0f},
      {"manual, normal, above max", prop_kind_manual_pitch, prop_mode_normal, 25.0f, 60.0f, 50.0f, 40.0f},
      {"manual, feathered", prop_kind_manual_pitch, prop_mode_feathered, 25.0f, 20.0f, 50.0f, 85.0f},
      {"manual, beta", prop_kind_manual_pitch, prop_mode_beta, 25.0f, 20.0f, 50.0f, 2.0f},
      {"manual, reverse, deep", prop_kind_manual_pitch, prop_mode_reverse, 25.0f, -40.0f, 50.0f, -15.0f},
      {"manual, reverse, fine", prop_kind_manual_pitch, prop_mode_reverse, 25.0f, 30.0f, 50.0f, 10.0f},
      {"manual, unknown mode", prop_kind_manual_pitch, 9, 25.0f, 30.0f, 50.0f, 0.0f},
      // Governed blades move at most 45 degrees a second: 0.9 per 0.02 s frame.
      {"governed, rate limited up", prop_kind_constant_rpm, prop_mode_normal, 25.0f, 40.0f, 50.0f, 25.9f},
      {"governed, rate limited down", prop_kind_vtol_cyclic, prop_mode_normal, 25.0f, 10.0f, 50.0f, 24.1f},
      {"governed, small step", prop_kind_const_tip_mach, prop_mode_normal, 25.0f, 25.5f, 50.0f, 25.5f},
      // Without oil pressure a constant-speed hub can run to feather.
      {"no oil, toward feather", prop_kind_constant_rpm, prop_mode_normal, 84.5f, 90.0f, 5.0f, 85.0f},
      {"oil, held at max", prop_kind_constant_rpm, prop_mode_normal, 40.0f, 90.0f, 50.0f, 40.0f},
  };
  for (const actuator_case& c : cases) {
    SCOPED_TRACE(c.what);
    prop(0).prop_type = c.kind;
    engine(0).propmode = c.mode;
    engine(0).point_pitch_deg = c.start;
    engine(0).oil_press_psi = c.oil_psi;
    flt_class::set_ptch(0, 0, c.request);
    EXPECT_NEAR(engine(0).point_pitch_deg, c.pitch, 1e-4f);
  }
}

TEST_F(prop_pitch, GovernorCoarsensInProportionToOverspeed)
{
  struct row {
    float over_share;  // of the red line, above the lever's speed
    float acc;
    float rate_deg_s;
  };
  const row rows[] = {
      {0.1f, 0.0f, 10.0f}, {0.3f, 0.0f, 30.0f}, {0.6f, 0.0f, 30.0f}, {-0.1f, 0.0f, -10.0f},
      {0.0f, 10.0f, 6.0f},  // the governor leads a speed trend by 1.5 s
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "overspeed " << r.over_share << " acc " << r.acc);
    engine(0).point_pitch_deg = 25.0f;
    engine(0).point_tacrad = 200.0f + r.over_share * 250.0f;
    engine(0).POINT_tacrad_acc = r.acc;
    f().prop_per_frame(0, 25.0f);
    EXPECT_EQ(engine(0).propmode, prop_mode_normal);
    EXPECT_NEAR(engine(0).point_pitch_deg, 25.0f + r.rate_deg_s * 0.02f, 1e-4f);
  }
}

TEST_F(prop_pitch, OverspeedTestAndSyncShiftTheGovernedSpeed)
{
  // The overspeed test governs to 7/8 of the lever: at 200 rad/s with the
  // lever at 200 it sees 25 rad/s overspeed, 10 % of the red line.
  f().prop_ospeed_test_timeout = 101.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_NEAR(engine(0).point_pitch_deg, 25.2f, 1e-4f);

  // Propeller 1 is trimmed toward propeller 0's lever, by at most 50 rpm.
  f().prop_ospeed_test_timeout = 0.0f;
  v().acf_num_engn = v().acf_num_prop = 2;
  v().acf_xmsn_of_engn[1] = v().acf_xmsn_of_prop[1] = 1;
  f().prop_sync_on = 1;
  engine(0).TRQ = engine(1).TRQ = 500.0f;
  engine(0).prop = 250.0f;
  f().prop_per_frame(1, 25.0f);
  EXPECT_NEAR(engine(1).point_pitch_deg, 25.0f - 100.0f * 5.235988f / 250.0f * 0.02f, 1e-4f);
}

TEST_F(prop_pitch, FeatheringByMixtureStaysUntilTheBladeWindmills)
{
  v().acf_feather_on_mixt_pull_EQ = 1;
  engine(0).mixt = 0.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_feathered);
  EXPECT_NEAR(engine(0).point_pitch_deg, 25.9f, 1e-4f);  // on its way at the actuator's rate

  // Request gone, but the blade turns at 40 rpm: it stays feathered.
  engine(0).mixt = 1.0f;
  engine(0).point_tacrad = 40.0f / lever_rad_to_rpm;
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_feathered);
  engine(0).point_tacrad = 60.0f / lever_rad_to_rpm;
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_normal);
}

TEST_F(prop_pitch, FeatheringByPropLever)
{
  v().acf_feather_on_prop_pull_EQ = 1;
  engine(0).prop = 105.0f;  // below min-gov + 5 % of max-green
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_feathered);
  engine(0).prop = 115.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_normal);
}

TEST_F(prop_pitch, AutoFeatherOnATwinFeathersTheDeadSide)
{
  v().acf_num_engn = v().acf_num_prop = 2;
  v().acf_xmsn_of_engn[1] = v().acf_xmsn_of_prop[1] = 1;
  v().acf_feather_on_engn_fail_EQ = 1;
  f().auto_feather_mode = 1;
  engine(0).thro = engine(1).thro = 0.6f;
  engine(0).TRQ = 0.5f * 1000.0f;
  engine(1).TRQ = 0.05f * 1000.0f;
  f().prop_per_frame(0, 25.0f);
  f().prop_per_frame(1, 25.0f);
  EXPECT_EQ(f().auto_feather_armed[0], 0);
  EXPECT_EQ(f().auto_feather_armed[1], 1);
  EXPECT_EQ(engine(0).propmode, prop_mode_normal);
  EXPECT_EQ(engine(1).propmode, prop_mode_feathered);

  // Throttles below half: mode 1 arms nothing, a mixture cut-off still does.
  engine(1).propmode = prop_mode_normal;
  engine(0).thro = engine(1).thro = 0.4f;
  f().prop_per_frame(1, 25.0f);
  EXPECT_EQ(f().auto_feather_armed[1], 0);
  EXPECT_EQ(engine(1).propmode, prop_mode_normal);
  engine(1).mixt = 0.0f;
  f().prop_per_frame(1, 25.0f);
  EXPECT_EQ(f().auto_feather_armed[1], 1);
  EXPECT_EQ(engine(1).propmode, prop_mode_feathered);

  // The failed system arms nothing.
  engine(1).propmode = prop_mode_normal;
  f().fail.state[lever_fail_auto_feather] = fail_state_failed;
  f().prop_per_frame(1, 25.0f);
  EXPECT_EQ(engine(1).propmode, prop_mode_normal);
}

TEST_F(prop_pitch, BetaAndReversePitchFollowTheThrottle)
{
  struct row {
    int mode;
    float thro;
    int mode_after;
    float target;
  };
  const row rows[] = {
      {prop_mode_reverse, 0.0f, prop_mode_reverse, 2.0f},
      {prop_mode_reverse, 1.0f, prop_mode_reverse, -15.0f},
      {prop_mode_reverse, 0.5f, prop_mode_reverse, -6.5f},
      {prop_mode_beta, 0.04f, prop_mode_beta, 2.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << " throttle " << r.thro);
    engine(0).propmode = r.mode;
    engine(0).thro = r.thro;
    engine(0).point_pitch_deg = r.target + 0.5f;  // within one frame's travel
    f().prop_per_frame(0, 25.0f);
    EXPECT_EQ(engine(0).propmode, r.mode_after);
    EXPECT_NEAR(engine(0).point_pitch_deg, r.target, 1e-4f);
  }
  // Throttle up out of beta: back to governing.
  engine(0).propmode = prop_mode_beta;
  engine(0).thro = 0.06f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_normal);
}

TEST_F(prop_pitch, FixedPitchHoldsItsPitch)
{
  prop(0).prop_type = prop_kind_fixed;
  prop(0).min_pitch = prop(0).max_pitch = 18.0f;
  engine(0).propmode = prop_mode_beta;
  engine(0).point_tacrad = 400.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_EQ(engine(0).propmode, prop_mode_normal);
  EXPECT_EQ(engine(0).point_pitch_deg, 18.0f);
}

TEST_F(prop_pitch, TipMachScheduleNeverGoesBelowTheGovernorsFloor)
{
  prop(0).prop_type = prop_kind_const_tip_mach;
  v().acf_tip_mach_des_50 = 0.6f;
  v().acf_tip_mach_des_100 = 0.8f;
  v().wing[0].els = 2;
  v().wing[0].crib_x_arm[2] = 1.5f;
  f().speed_sound_ms = 340.0f;
  engine(0).thro = 1.0f;
  // Flying faster than the tip's Mach number: the target is 1.05 x min-gov.
  f().true_airspeed = 300.0f;
  engine(0).prop = 200.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_NEAR(engine(0).prop, 200.0f + 0.1f * 0.02f * (105.0f - 200.0f), 1e-3f);
  // At rest the target is M a / R = 0.8 x 340 / 1.5, held below the red line.
  f().true_airspeed = 0.0f;
  engine(0).prop = 200.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_NEAR(engine(0).prop, 200.0f + 0.1f * 0.02f * (181.3333f - 200.0f), 1e-3f);
}

TEST_F(prop_pitch, ThrustVectorScheduleRaisesTheGovernedSpeed)
{
  v().acf_auto_rpm_with_tvec = 1;
  v().acf_vect_min_disc = 0.0f;
  v().acf_vect_max_disc = 90.0f;
  f().vect_rat = 1.0f;
  f().prop_per_frame(0, 25.0f);
  EXPECT_NEAR(engine(0).prop, 200.0f, 1e-3f);
  f().vect_rat = 1.0f / 3.0f;  // 30 degrees: sqrt(sin 30) of the way up
  f().prop_per_frame(0, 25.0f);
  EXPECT_NEAR(engine(0).prop, 100.0f + 100.0f * std::sqrt(0.5f), 1e-3f);
}

}  // namespace
