// The autopilot's per-frame step: dial tidying, captures and signal loss,
// the servo and autothrottle laws with their numbers, the bars' limits and
// the protections.
#include <gtest/gtest.h>

#include <cmath>

#include "autopilot_rig.h"
#include "systems/otto_laws.h"

namespace {

using AutopilotServos = autopilot_rig;

TEST_F(AutopilotServos, DialsRoundEvenWithTheAutopilotOff)
{
  struct row {
    float vvi, vvi_after;
  };
  // Halves round away from zero: 150 down becomes 200 down, and 50 becomes 100 rather than 0.
  for (const row r : {row{151.0f, 200.0f}, row{-150.0f, -200.0f}, row{149.0f, 100.0f}, row{50.0f, 100.0f}}) {
    SCOPED_TRACE(r.vvi);
    otto.vertical_velocity = r.vvi;
    otto.altitude = 5004.0f;
    otto.update_otto_acf();
    EXPECT_FLOAT_EQ(otto.vertical_velocity, r.vvi_after);
    EXPECT_FLOAT_EQ(otto.altitude, 5000.0f);
  }
}

TEST_F(AutopilotServos, SpeedDialLimitedOnlyWithAWideSpeedRange)
{
  struct row {
    float Vs, dial_after;
  };
  // The rig's Vne is 300. A stall speed of 70 leaves a range of 230 kt and the dial is cut to 300;
  // at 280 the range is 20 kt and the dial keeps its 400.
  for (const row r : {row{70.0f, 300.0f}, row{280.0f, 400.0f}}) {
    SCOPED_TRACE(r.Vs);
    v().acf_Vs_kts = r.Vs;
    otto.change_level(2);
    // Set again for each row, because the first row's frame has already cut it.
    otto.airspeed = 400.0f;
    otto.update_otto_acf();
    EXPECT_FLOAT_EQ(otto.airspeed, r.dial_after);
  }
}

TEST_F(AutopilotServos, RollServoNumbers)
{
  otto.change_level(2);
  set_attitude(0.0f, 2.0f, 90.0f);
  // Bar and held bank both start at zero, so the bank of 2 degrees is the whole position error.
  otto.flight_director_roll = 0.0f;
  otto.sync_hold_roll_deg = 0.0f;
  f().Prad = 0.01f;
  otto.update_otto_acf();
  // e = (0 - 2) - 0.01 rad/s * 57.3 * 1 s; the integral adds e dt / 4 s.
  const float e = -2.0f - 0.57295776f;
  EXPECT_NEAR(otto.roll_servo_integral, e * 0.05f / 4.0f, 1e-5f);
  // The yoke uses the integral already updated in this frame: (-2.5730 - 0.0322) / 20 = -0.1303.
  EXPECT_NEAR(f().yoke_roll_ratio, (e + e * 0.05f / 4.0f) / 20.0f, 1e-5f);
}

TEST_F(AutopilotServos, PitchServoNumbersAndTrimUnloading)
{
  otto.change_level(2);
  set_attitude(1.0f, 0.0f, 90.0f);
  otto.flight_director_pitch = 0.0f;
  otto.sync_hold_pitch_deg = 0.0f;
  // Equal to the present pitch, so the measured rate is zero and the look-ahead adds nothing; the
  // yoke is then just (0 - 1) / 40.
  otto.pitch_prev_deg = 1.0f;
  otto.update_otto_acf();
  EXPECT_EQ(otto.pitch_servo_active, 1);
  EXPECT_NEAR(f().yoke_pitch_ratio, -1.0f / 40.0f, 1e-6f);
  // The trim follows the nose-down yoke, to take the load off it.
  EXPECT_LT(f().elv_trim, 0.0f);
}

TEST_F(AutopilotServos, AutothrottleTrimsAndIsRateLimited)
{
  otto.change_level(2);
  otto.autothrottle_enabled = 1;
  otto.airspeed = 200.0f;
  indi.airspeed_kts_pilot = 210.0f;
  // Smoothed and previous speed both match the dial reading, so neither smoothing lag nor
  // acceleration enters the numbers.
  otto.ias_smoothed_kts = otto.ias_prev_kts = 210.0f;
  f().engn[0].thro = f().engn[1].thro = 0.5f;
  otto.update_otto_acf();
  // 10 kt fast: trim -0.1 * 0.05 * 10 / 20; the lever may move 0.5/s.
  EXPECT_NEAR(otto.autothrottle_trim, -0.0025f, 1e-6f);
  // The lever takes the full step it is allowed: 0.5 - 0.5 * 0.05 = 0.475.
  EXPECT_NEAR(f().engn[0].thro, 0.475f, 1e-6f);
  EXPECT_NEAR(f().engn[1].thro, 0.475f, 1e-6f);
}

TEST_F(AutopilotServos, HeadingTurnKeepsItsDirectionUntilTheErrorIsSmall)
{
  set_attitude(0.0f, 0.0f, 0.0f);
  otto.heading_mag = 170.0f;
  otto.set_mode(ott_hdg);
  frames(10);
  EXPECT_EQ(otto.turn_direction, 1.0f);
  // At 8 degrees a second the bar can move 4 degrees in ten frames and 8 in twenty, hence the
  // bounds of 3 here and 7 below.
  EXPECT_GT(otto.flight_director_roll, 3.0f);
  // The shorter way is now left, but 170 is far beyond the design's 30 degrees, so the turn goes
  // on to the right instead of rolling back through level.
  otto.heading_mag = 190.0f;  // the error now reads -170
  frames(10);
  EXPECT_EQ(otto.turn_direction, 1.0f);
  EXPECT_GT(otto.flight_director_roll, 7.0f);
  otto.heading_mag = 340.0f;  // -20: within the reversal threshold
  frames(1);
  EXPECT_EQ(otto.turn_direction, -1.0f);
}

TEST_F(AutopilotServos, HeadingOvershootReversesEvenWithoutADesignThreshold)
{
  v().acf_auto_psi_for_dir_change = 0.0f;
  set_attitude(0.0f, 0.0f, 0.0f);
  otto.heading_mag = 10.0f;
  otto.set_mode(ott_hdg);
  // Half a degree past the dial. No error lies within a threshold of zero, so without a rule of
  // its own for overshoot the turn would go on the long way, 359.5 degrees round.
  set_attitude(0.0f, 0.0f, 10.5f);
  frames(1);
  EXPECT_EQ(otto.turn_direction, -1.0f);
}

TEST_F(AutopilotServos, LocalizerNearTheGroundDoublesTheGains)
{
  auto ratio_at = [this](float agl) {
    // A fresh autopilot for each height, or the integral of the first call would add to the
    // second.
    otto = otto_class();
    otto.change_level(2);
    otto.heading_mode = ott_nav;
    navi.nav_type[0] = 4;
    set_attitude(0.0f, 3.0f, 0.0f);
    otto.flight_director_roll = 0.0f;
    f().y_agl = agl;
    otto.agl_sample_sec = 1.0f;
    otto.update_otto_acf();
    return f().yoke_roll_ratio;
  };
  const float high = ratio_at(100.0f);
  const float low = ratio_at(5.0f);
  EXPECT_NEAR(high, (-3.0f - 3.0f * 0.05f / 4.0f) / 20.0f, 1e-5f);
  // Error and integral give -3.0375 / 20 = -0.1519 at the greater height and twice that, -0.3038,
  // near the ground.
  EXPECT_NEAR(low, 2.0f * high, 1e-5f);
}

TEST_F(AutopilotServos, FlareCutsTheThrottlesOnce)
{
  otto.change_level(2);
  otto.heading_mode = ott_nav;
  otto.altitude_mode = ott_gls;
  navi.nav_type[0] = 10;
  otto.autothrottle_enabled = 1;
  f().engn[0].thro = f().engn[1].thro = 0.4f;
  f().y_agl = 8.0f;
  otto.agl_sample_sec = 1.0f;
  otto.update_otto_acf();
  EXPECT_EQ(otto.autothrottle_enabled, 0);
  EXPECT_FLOAT_EQ(f().engn[0].thro, 0.0f);
  EXPECT_FLOAT_EQ(f().engn[1].thro, 0.0f);
  // Opened again by hand: the next frame must leave it alone, so the cut is a single event and not
  // a hold at idle.
  f().engn[0].thro = 0.3f;
  otto.update_otto_acf();
  EXPECT_FLOAT_EQ(f().engn[0].thro, 0.3f);
  EXPECT_EQ(otto.altitude_mode, ott_gls);
}

TEST_F(AutopilotServos, LevelChangeNeverPitchesAwayFromTheSelectedAltitude)
{
  otto.change_level(2);
  otto.altitude_mode = ott_spd;
  otto.altitude_hold_armed = 1;
  otto.altitude = 8000.0f;  // above us
  otto.airspeed = 200.0f;
  indi.airspeed_kts_pilot = 150.0f;  // slow: the speed law would pitch 10 degrees down
  // The speeds agree, so the error is a steady 50 kt, and 50 * 0.2 degrees per knot gives the 10
  // degrees.
  otto.ias_smoothed_kts = otto.ias_prev_kts = 150.0f;
  f().alpha_smooth = 2.0f;
  float lowest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    otto.update_otto_acf();
    // Keeps the minimum over the whole 3 s, so a short dip on the way is caught as well as the
    // final value.
    lowest = std::fmin(lowest, otto.flight_director_pitch);
  }
  EXPECT_GE(lowest, 0.0f);
  // The bar settles on the angle of attack: pitch 2 with alpha 2 is a level flight path, the
  // lowest allowed while the selected altitude is above.
  EXPECT_NEAR(otto.flight_director_pitch, 2.0f, 1e-4f);
}

TEST_F(AutopilotServos, LostNavSignalFallsToTheWingLevelerHoldingTheBank)
{
  struct row {
    float roll, held;
  };
  for (const row r : {row{15.0f, 15.0f}, row{4.0f, 0.0f}}) {
    SCOPED_TRACE(r.roll);
    otto = otto_class();
    otto.change_level(2);
    // The rig's navigation has no receiver type set, so nav mode finds no signal on its first
    // frame.
    otto.heading_mode = ott_nav;
    set_attitude(0.0f, r.roll, 0.0f);
    otto.update_otto_acf();
    EXPECT_EQ(otto.heading_mode, ott_rol);
    // Levelled before the second frame, so a held 15 can come only from the bank at the moment of
    // the loss; the 4 degree bank was small enough to be taken as wings level.
    set_attitude(0.0f, 0.0f, 0.0f);
    otto.update_otto_acf();
    EXPECT_FLOAT_EQ(otto.sync_hold_roll_deg, r.held);
  }
}

TEST_F(AutopilotServos, WithoutAnAttitudeSourceThePitchBarStaysWithinTen)
{
  v().acf_otto_ah_source_type = 0;
  otto.change_level(2);
  otto.sync_hold_pitch_deg = 25.0f;
  set_attitude(20.0f, 0.0f, 0.0f);  // shown nowhere the autopilot looks
  // 15 s leaves the bar ample time to pass 10 on its way to the held 25, if nothing stopped it.
  frames(300);
  EXPECT_FLOAT_EQ(otto.flight_director_pitch, 10.0f);
}

TEST_F(AutopilotServos, EngagingAfterAnAttitudeChangeStartsWithoutARateSpike)
{
  frames(5);
  set_attitude(5.0f, 0.0f, 90.0f);
  // One frame with the autopilot still off takes the jump into the stored pitch. Without it the
  // first engaged frame would see 5 degrees in 0.05 s, a rate of 100 degrees per second.
  frames(1);
  otto.change_level(2);
  otto.update_otto_acf();
  EXPECT_NEAR(otto.pitch_rate_dps, 0.0f, 1e-4f);
  EXPECT_NEAR(otto.ias_smoothed_kts, 200.0f, 1e-3f);
}

TEST_F(AutopilotServos, ProtectionsDropTheServosOrTheAutopilot)
{
  otto.change_level(2);
  f().stallwarning = 1;
  otto.update_otto_acf();
  EXPECT_EQ(otto.autopilot_mode, 1);

  f().stallwarning = 0;
  otto.change_level(2);
  v().acf_inverter_for_otto = 1;
  v().acf_num_inverters = 1;
  f().inverter_on[0] = 1;
  otto.update_otto_acf();
  // Checks that the servos hold on a working inverter, so the drop to 0 below is due to the
  // failure. The stall warning above cost the servos alone and left the bars.
  EXPECT_EQ(otto.autopilot_mode, 2);
  fail(otto_fail_inverter_1);
  otto.update_otto_acf();
  EXPECT_EQ(otto.autopilot_mode, 0);
}

TEST_F(AutopilotServos, RunawayDragsTheBarsSlowlyToTheStop)
{
  otto.change_level(2);
  fail(otto_fail_runaway);
  frames(20);  // 1 s at a fifth of 8 degrees per second
  EXPECT_NEAR(otto.flight_director_roll, 1.6f, 1e-4f);
}

TEST(AutopilotLaws, MachDialBecomesIndicatedAirspeed)
{
  // At sea level in the standard air indicated equals true airspeed.
  EXPECT_NEAR(otto_mach_to_ias_kts(0.5f, 340.29f, 15.0f, 101325.0f), 330.7f, 0.5f);
  // High up the same Mach number reads far slower: Mach 0.8 at 35,000 ft.
  EXPECT_NEAR(otto_mach_to_ias_kts(0.8f, 296.5f, -54.3f, 23842.0f), 271.9f, 1.0f);
}

TEST(AutopilotLaws, KnotsToMachSearchIsBoundedAndRoundTrips)
{
  const float m = otto_ias_kts_to_mach(250.0f, 340.29f, 15.0f, 101325.0f);
  EXPECT_NEAR(m * 100.0f, std::round(m * 100.0f), 1e-3f) << "a whole hundredth";
  EXPECT_NEAR(otto_mach_to_ias_kts(m, 340.29f, 15.0f, 101325.0f), 250.0f, 3.0f) << "within a hundredth of Mach";
  // At zero pressure no Mach number reaches 250 kt, so without the bound the search would not end.
  EXPECT_FLOAT_EQ(otto_ias_kts_to_mach(250.0f, 340.29f, 15.0f, 0.0f), otto_max_mach_setting)
      << "no pressure: the search stops at the dial's top";
  EXPECT_FLOAT_EQ(otto_ias_kts_to_mach(0.0f, 340.29f, 15.0f, 101325.0f), 0.0f);
}

TEST(AutopilotLaws, StandardRateBankAndGainScale)
{
  // The speed is in m/s and the stall speed in knots: at 3 degrees per second the bank is atan(100
  // * 0.05236 / 9.81) = 28.1 degrees.
  EXPECT_NEAR(otto_standard_bank_deg(100.0f, 60.0f), 28.1f, 0.1f);
  EXPECT_NEAR(otto_standard_bank_deg(0.0f, 120.0f), 18.3f, 0.2f);  // floored at the stall speed
  EXPECT_FLOAT_EQ(otto_gain_scale(10.0f, 100.0f), 10.0f);
  // The first argument is in knots, the reference in m/s. Twice the reference speed gives (1/2)^2
  // = 0.25; 10 kt would give several hundred and is capped at 10, and a zero reference means no
  // scaling.
  EXPECT_NEAR(otto_gain_scale(2.0f * 100.0f / 0.5144445f, 100.0f), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(otto_gain_scale(200.0f, 0.0f), 1.0f);
}

}  // namespace
