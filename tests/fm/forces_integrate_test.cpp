// Forces into motion: free fall, rates, attitude, limits and bad states.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fm/fm_quat.h"
#include "forces_rig.h"
#include "support/alert_catcher.h"
#include "weapons/boat.h"

namespace {

// Steps one aircraft through time and compares its speeds, attitude, loads and alerts with values
// worked out by hand. Many cases write forces, moments or rates straight into the flight object
// and call integrate_motion with three moments of inertia, so no other stage of the build-up takes
// part; a few run the whole step through update_flight. Cases that need an aircraft build their
// own forces_rig, which sets the world globals and puts them back when it is destroyed. The rig
// does not save plg and boat, so the cases that change those restore them by hand.
float quat_norm(const float q[4]) { return std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]); }

TEST(ForcesIntegrate, FreeFallWithoutAir)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  rig.place(3000.0, 0.0f);
  geoid.planet = 7;  // no atmosphere, so nothing but gravity acts
  const int n = 60;
  for (int i = 0; i < n; ++i) f.update_flight();
  // At 3000 m this is 3.986012e14 / 6381145^2 = 9.789 m/s2. It can stay constant in the sums
  // below, since a fall of about 5 m changes it by far less than the tolerances.
  const double g = earth_gm / ((earth_radius_m + 3000.0) * (earth_radius_m + 3000.0));
  // Semi-implicit Euler: the velocity first, then the position with it.
  EXPECT_NEAR(f.local_vy, -g * n * forces_dt, 1e-3);
  // The speed after step i is g * dt * i, so the drop is g * dt^2 * (1 + 2 + ... + 60) = 9.789 *
  // 1830 / 3600 = 4.976 m. Moving before updating the velocity would sum to 1770 instead and fail.
  EXPECT_NEAR(f.local_y, 3000.0 - g * forces_dt * forces_dt * n * (n + 1) / 2.0, 1e-3);
  EXPECT_NEAR(f.local_vx, 0.0f, 1e-6f);
  EXPECT_NEAR(f.local_vz, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(f.m_total, 1000.0f);
  // Falling freely is weightless.
  EXPECT_NEAR(f.g_total, 0.0f, 1e-4f);
  EXPECT_NEAR(f.g_nrml, 0.0f, 1e-6f);
  EXPECT_NEAR(f.vvi_fpm, f.local_vy * 196.85039f, 1e-2f);
  // Nothing moves sideways here, so groundspeed has to include the vertical speed.
  EXPECT_NEAR(f.groundspeed, -f.local_vy, 1e-4f);
}

TEST(ForcesIntegrate, ConstantPitchMomentGivesSteadyAngularAcceleration)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  const float Ix = 4000.0f;  // 1000 kg with a 2 m radius of gyration
  const float M = 400.0f;    // 0.1 rad/s2
  const int n = 30;
  float theta_expected = 0.0f;
  for (int i = 0; i < n; ++i) {
    f.m_total = 1000.0f;
    f.M_aero = M;
    ASSERT_TRUE(f.integrate_motion(Ix, 4000.0f, 4000.0f));
    // The rate is read after the step because the attitude turns with the new rate. Over 30 steps
    // this sums to 0.1 * 465 / 3600 rad, about 0.74 degrees.
    theta_expected += f.Qrad * forces_dt * fm_rad_to_deg;
    EXPECT_NEAR(quat_norm(f.q), 1.0f, 1e-6f);
  }
  EXPECT_NEAR(f.Q_dot, 0.1f, 1e-6f);
  EXPECT_NEAR(f.Qrad, 0.1f * forces_dt * n, 1e-5f);
  EXPECT_NEAR(f.theta, theta_expected, 1e-3f);
  // The pitch rate grows steadily and never changes sign, so no damping may build up.
  EXPECT_EQ(f.rate_damp, 0.0f);
  EXPECT_NEAR(f.phi, 0.0f, 1e-5f);
  EXPECT_NEAR(f.psi, 0.0f, 1e-5f);
}

TEST(ForcesIntegrate, YawRateTurnsTheHeadingAndKeepsTheQuaternionUnit)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.Rrad = 0.1f;
  for (int i = 0; i < 60; ++i) {
    f.m_total = 1000.0f;
    ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  }
  // 0.1 rad/s over 60 steps of 1/60 s is 0.1 rad, or 5.73 degrees.
  EXPECT_NEAR(f.psi, 0.1f * fm_rad_to_deg, 1e-3f);
  EXPECT_NEAR(quat_norm(f.q), 1.0f, 1e-6f);
  // The stored sine and cosine of the heading must follow the quaternion, or stages that read them
  // would work with the old attitude.
  EXPECT_NEAR(f.sh, std::sin(0.1f), 1e-5f);
  EXPECT_NEAR(f.ch, std::cos(0.1f), 1e-5f);
}

struct euler_case {
  float psi, theta, phi;
};

// Angles are compared without wrapping, so a new row must use the ranges the conversion returns,
// such as a heading of 270 and not -90. Pitch stops at 80 degrees because at 90 heading and roll
// can no longer be told apart.
const euler_case euler_cases[] = {
    {0.0f, 0.0f, 0.0f},    {90.0f, 0.0f, 0.0f},    {270.0f, 10.0f, -20.0f}, {359.0f, -45.0f, 170.0f},
    {45.0f, 80.0f, 30.0f}, {180.0f, -80.0f, -90.0f},
};

TEST(ForcesIntegrate, AttitudeAnglesFromTheQuaternion)
{
  for (const euler_case& c : euler_cases) {
    SCOPED_TRACE(testing::Message() << c.psi << " " << c.theta << " " << c.phi);
    float q[4];
    fm_quat_from_euler(c.psi, c.theta, c.phi, q);
    EXPECT_NEAR(quat_norm(q), 1.0f, 1e-6f);
    float psi, theta, phi;
    fm_euler_from_quat(q, &psi, &theta, &phi);
    EXPECT_NEAR(psi, c.psi, 2e-3f);
    EXPECT_NEAR(theta, c.theta, 2e-3f);
    EXPECT_NEAR(phi, c.phi, 2e-3f);
  }
}

TEST(ForcesIntegrate, CollapsedQuaternionIsBlownUpNotDividedByZero)
{
  float q[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  fm_quat_normalise(q);
  // Dividing by a length of zero would give NaN, which fails this comparison.
  EXPECT_EQ(q[0], 0.0f);
  float small[4] = {0.1f, 0.0f, 0.0f, 0.0f};
  fm_quat_normalise(small);
  // A length of 0.1 would need a factor of 10 to become 1. The expected factor is only about 3.16,
  // giving 0.316, so one call does not bring a very short quaternion back to unit length.
  EXPECT_NEAR(small[0], 0.1f * std::sqrt(9.9999998f), 1e-6f);
}

// The rows fix the local axes as x east, y up and z south: nose north gives az = -1, nose east
// gives ax = 1. Angles are in degrees.
struct thrust_case {
  float psi, theta, phi;
  float ax, ay, az;  // expected local acceleration of a forward push of 1 g
};

// 1 g of thrust (axial force negative) points where the nose points.
const thrust_case thrust_cases[] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f},
    {90.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    {180.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 30.0f, 0.0f, 0.0f, 0.5f, -0.8660254f},
    {0.0f, 0.0f, 60.0f, 0.0f, 0.0f, -1.0f},
};

TEST(ForcesIntegrate, BodyForcesTurnIntoTheLocalFrame)
{
  for (const thrust_case& c : thrust_cases) {
    SCOPED_TRACE(testing::Message() << c.psi << " " << c.theta << " " << c.phi);
    forces_rig rig(1000.0f);
    rig.attitude(c.psi, c.theta, c.phi);
    flt_class& f = *rig.f;
    // Without weight the acceleration comes from the thrust alone, so ay can be compared with the
    // row directly.
    f.gravity_mss = 0.0f;
    f.m_total = 1000.0f;
    f.faxil_prop = -1000.0f * 9.79828f;
    ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
    EXPECT_NEAR(f.local_ax / 9.79828f, c.ax, 1e-5f);
    EXPECT_NEAR(f.local_ay / 9.79828f, c.ay, 1e-5f);
    EXPECT_NEAR(f.local_az / 9.79828f, c.az, 1e-5f);
  }

  // Lift along a banked wing pulls up and towards the lowered wing.
  forces_rig bank(1000.0f);
  bank.attitude(0.0f, 0.0f, 30.0f);
  bank.f->gravity_mss = 0.0f;
  bank.f->m_total = 1000.0f;
  bank.f->fnrml_aero = 1000.0f * 9.79828f;
  ASSERT_TRUE(bank.f->integrate_motion(4000.0f, 4000.0f, 4000.0f));
  // Heading north with 30 degrees of roll, the right wing is low. A lift of 1 g then splits into
  // sin 30 = 0.5 to the east and cos 30 = 0.866 up.
  EXPECT_NEAR(bank.f->local_ax / 9.79828f, 0.5f, 1e-5f);
  EXPECT_NEAR(bank.f->local_ay / 9.79828f, 0.8660254f, 1e-5f);
}

TEST(ForcesIntegrate, GroundSpeedMultiplierMovesFurtherWithoutSpeedingUp)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  rig.place(3000.0, 100.0f);
  f.gravity_mss = 0.0f;
  xtim.ground_speed = 4.0f;
  f.m_total = 1000.0f;
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  // One step covers 4 * 100 / 60 = 6.67 m, while the stored velocity stays at 100 m/s.
  EXPECT_NEAR(f.local_z, -4.0 * 100.0 * forces_dt, 1e-4);
  EXPECT_FLOAT_EQ(f.local_vz, -100.0f);
}

TEST(ForcesIntegrate, LoadsAreClampedAtOneThousandG)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  // With 1 kg, a side force of 1e6 N is about 102,000 g, far beyond the limit. With the 1 m offset
  // the yaw moment should be 9798 N m and not 1e6.
  f.m_total = 1.0f;
  f.fside_aero = 1.0e6f;
  f.cgz_ref_to_default = 1.0f;
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  EXPECT_EQ(f.g_side, 1000.0f);
  // The centre-of-gravity offset uses the clamped load.
  EXPECT_NEAR(f.N_total, 1000.0f * 9.79828f, 1e-2f);
}

TEST(ForcesIntegrate, RateReversalRaisesTheDamping)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.m_total = 1000.0f;
  // Opposite signs in the previous and the present roll rate are what counts as a reversal.
  f.P_prev = 0.5f;
  f.Prad = -0.5f;
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  EXPECT_NEAR(f.rate_damp, 2.0f * forces_dt, 1e-7f);
  // The damping raised in this step already acts in it: 0.0333 / 60 takes 0.056 percent off the
  // rate.
  EXPECT_NEAR(f.Prad, -0.5f * (1.0f - 2.0f * forces_dt * forces_dt), 1e-6f);
  // No further reversal: the damping decays again.
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  // The first call must have stored the negative rate as the previous one, or this call would
  // count a second reversal. The decay gives 0.0333 * 0.9667 = 0.0322.
  EXPECT_NEAR(f.rate_damp, 2.0f * forces_dt * (1.0f - 2.0f * forces_dt), 1e-7f);
}

TEST(ForcesIntegrate, AngularLimitsApplyFullDamping)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.m_total = 1000.0f;
  f.L_aero = 1.0e9f;
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  // 1e9 / 4000 is 250,000 rad/s2, which is cut to 100. Damping at its full value of 1 then takes
  // off one sixtieth, leaving 98.33.
  EXPECT_FLOAT_EQ(f.P_dot, 100.0f * (1.0f - forces_dt));
  // Full damping, then this step's decay (no rate reversed).
  EXPECT_FLOAT_EQ(f.rate_damp, 1.0f - 2.0f * forces_dt);
}

TEST(ForcesIntegrate, GroundLockHoldsANearlyStillAircraft)
{
  for (const bool held_off : {false, true}) {
    SCOPED_TRACE(held_off);
    forces_rig rig(1000.0f);
    flt_class& f = *rig.f;
    rig.place(2.0, 0.0f);
    f.m_total = 1000.0f;
    f.onground_any_was = 1;
    f.local_vx = 0.05f;
    f.Rrad = 0.05f;
    xtim.total_running_time = 100.0f;
    // A time half a second ahead of the running time suspends the lock; one long past leaves it
    // active.
    plg.vel_hold_off_time = held_off ? 100.5f : -999.0f;
    ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
    if (held_off) {
      EXPECT_EQ(f.local_vx, 0.05f);
      EXPECT_NE(f.Rrad, 0.0f);
    } else {
      EXPECT_EQ(f.local_vx, 0.0f);
      EXPECT_EQ(f.Rrad, 0.0f);
      EXPECT_EQ(f.R_dot, 0.0f);
    }
  }
  // The rig does not save plg, and a hold-off left at 100.5 could keep the lock suspended in later
  // tests.
  plg.vel_hold_off_time = -999.0f;
}

TEST(ForcesIntegrate, WaitingOnTheCatapultRidesTheCarrier)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.slot = 0;
  f.is_user_acf = 1;
  f.m_total = 1000.0f;
  // The rig restores ren but not boat, so the carrier is copied here and put back at the end.
  const boat_class saved = boat[0];
  boat[0].x = 100.0f;
  boat[0].y = 20.0f;
  boat[0].z = -300.0f;
  boat[0].vz = -10.0f;
  ren.cat_attached = 1;
  double cat_x = 0.0, cat_y = 0.0, cat_z = 0.0;
  float cat_psi = 0.0f;
  boat[0].current_cat_loc_for_acf(0, &cat_x, &cat_y, &cat_z, &cat_psi);
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  EXPECT_FLOAT_EQ(f.local_vz, -10.0f);
  EXPECT_NEAR(f.local_x, cat_x, 1e-5);
  // The catapult position was read before the step, so the aircraft must also have moved with the
  // carrier for one step: 10 / 60 = 0.167 m north.
  EXPECT_NEAR(f.local_z, cat_z - 10.0 * forces_dt, 1e-5);
  EXPECT_LT(cat_z, -300.0 - 60.0) << "the shuttle lies well ahead of the carrier's reference point";
  boat[0] = saved;
}

TEST(ForcesIntegrate, SlungLoadHookFollowsTheAircraft)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.slot = 0;
  f.is_user_acf = 1;
  rig.place(500.0, 0.0f);
  rig.attitude(90.0f, 0.0f, 0.0f);  // facing east: aft is west
  rig.v->acf_slung_len = 20.0f;
  // Without a load it waits under the aircraft.
  f.m_total = 1000.0f;
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  EXPECT_NEAR(ren.slung_load_xyz[1], 480.0f, 1e-3f);

  rig.v->acf_jett_is_slung = 1;
  // The hook sits 1 m below and 2 m aft of the aircraft's reference. Facing east, aft is -x, hence
  // the 2 m taken from local_x below.
  rig.v->acf_jett_xyz[1] = -1.0f;
  rig.v->acf_jett_xyz[2] = 2.0f;
  f.m_jettison = 300.0f;
  ren.slung_load_vxyz[0] = 6.0f;
  const float load_x = ren.slung_load_xyz[0];
  f.m_total = 1000.0f;
  ASSERT_TRUE(f.integrate_motion(4000.0f, 4000.0f, 4000.0f));
  EXPECT_NEAR(ren.slung_hook_xyz[0], static_cast<float>(f.local_x) - 2.0f, 1e-3f);
  EXPECT_NEAR(ren.slung_hook_xyz[1], static_cast<float>(f.local_y) - 1.0f, 1e-3f);
  EXPECT_NEAR(ren.slung_hook_xyz[2], static_cast<float>(f.local_z), 1e-3f);
  // The hook is about 19.1 m from the load, within the 20 m length, so the load just coasts: 6 /
  // 60 = 0.1 m.
  EXPECT_NEAR(ren.slung_load_xyz[0], load_x + 6.0f * forces_dt, 1e-5f);
}

TEST(ForcesIntegrate, MasslessDesignStaysFinite)
{
  forces_rig rig(0.0f);
  flt_class& f = *rig.f;
  // With no mass and no inertia, an unguarded division of zero force or moment would give NaN.
  rig.v->acf_Jxx_unitmass = rig.v->acf_Jyy_unitmass = rig.v->acf_Jzz_unitmass = 0.0f;
  for (int i = 0; i < 10; ++i) f.update_flight();
  EXPECT_TRUE(std::isfinite(f.local_vy));
  EXPECT_TRUE(std::isfinite(f.Prad));
  EXPECT_EQ(f.g_nrml, 0.0f);
  // This check matters because a frozen aircraft has its velocities zeroed, so the finite checks
  // above would pass for it too.
  EXPECT_EQ(f.reset_request, 0);
}

TEST(ForcesIntegrate, OtherAircraftGoingNonFiniteIsFrozenForAReset)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  // place() zeroes the good position, so one sound step is run first to give the bad step a real
  // height to return to.
  f.update_flight();
  const double y_good = f.local_y;
  f.local_vz = std::nanf("");
  alert_catcher alerts;
  f.update_flight();
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(f.reset_request, 1);
  EXPECT_EQ(f.local_vz, 0.0f);
  EXPECT_EQ(f.local_vy, 0.0f);
  EXPECT_EQ(f.local_y, y_good);
}

TEST(ForcesIntegrate, UserAircraftGoingNonFiniteIsFatal)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.slot = 0;
  f.is_user_acf = 1;
  rig.v->acf_path_rel = "Aircraft/Test/test.acf";
  f.local_x = std::numeric_limits<double>::infinity();
  alert_catcher alerts;
  // The check is called directly so that the number in the message is known: its argument 0
  // appears as #0, followed by the name of the bad value.
  EXPECT_THROW(f.integration_state_ok(0), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const alert_message& m = alerts.alerts()[0];
  EXPECT_EQ(m.lines[0], "standard-integ error #0! dob_x");
  EXPECT_EQ(m.lines[1], "Aircraft/Test/test.acf");
  EXPECT_EQ(m.lines[2], "p=0.000000");
  EXPECT_EQ(m.lines[3], "Copy this down word-for-word and let Telvor know!");
  EXPECT_EQ(m.kind, t_crash);
}

}  // namespace
