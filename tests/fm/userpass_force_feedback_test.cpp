// Control force feedback of the user's aircraft.
#include <algorithm>
#include <cmath>

#include "shell/fixed_tables.h"
#include "userpass_rig.h"

namespace {

// Sets round numbers so the forces can be worked out by hand: airspeed at the reference speed,
// full pressure in both hydraulic systems, and springs well below the 50 lb maximum. With these a
// force is the spring times the deflection, with the opposite sign.
class userpass_force_feedback : public userpass_rig {
 protected:
  void SetUp() override
  {
    userpass_rig::SetUp();
    veh_class& d = v();
    d.acf_frc_ptch_ias = d.acf_frc_roll_ias = d.acf_frc_hdng_ias = 100.0f;
    d.acf_frc_spring_ptch_lb = 20.0f;
    d.acf_frc_spring_roll_lb = 10.0f;
    d.acf_frc_spring_hdng_lb = 30.0f;
    d.acf_frc_spring_brak_lb = 40.0f;
    d.acf_frc_max_ptch_lb = d.acf_frc_max_roll_lb = d.acf_frc_max_hdng_lb = d.acf_frc_max_brak_lb = 50.0f;
    d.acf_hyd_max_p = 3000.0f;
    d.acf_no_hydro_force_mult_flcons = 3.0f;
    d.acf_no_hydro_force_mult_brakes = 2.0f;
    f().hydraulic_pressure_ratio = f().hydraulic_pressure_ratio2 = 3000.0f;
    f().equivalent_airspeed_kt = 100.0f;
  }
  // Holds the controls still for two frames so no damping term is left.
  static void hold(float pitch, float roll, float yaw, float brakes)
  {
    f().yoke_pitch_ratio = pitch;
    f().yoke_roll_ratio = roll;
    f().yoke_heading_ratio = yaw;
    f().l_brake_add = f().r_brake_add = brakes;
    // The first call sees the controls move to their new place. The second sees no change, so only
    // the spring force remains.
    f().control_force_feedback();
    f().control_force_feedback();
  }
};

TEST_F(userpass_force_feedback, springs_at_the_reference_airspeed)
{
  hold(0.5f, -0.5f, 0.2f, 0.25f);
  // -20 * 0.5 = -10 lb: pulling one way is met by a force the other way.
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, -10.0f);
  EXPECT_FLOAT_EQ(f().act_frc_roll_lb, 5.0f);
  EXPECT_FLOAT_EQ(f().act_frc_hdng_lb, -6.0f);
  EXPECT_FLOAT_EQ(f().act_frc_lbrk_lb, -10.0f);
  EXPECT_FLOAT_EQ(f().act_frc_rbrk_lb, -10.0f);
}

TEST_F(userpass_force_feedback, no_airspeed_no_control_forces_but_the_brakes_push)
{
  f().equivalent_airspeed_kt = 0.0f;
  hold(0.5f, 0.5f, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, 0.0f);
  EXPECT_FLOAT_EQ(f().act_frc_roll_lb, 0.0f);
  EXPECT_FLOAT_EQ(f().act_frc_hdng_lb, 0.0f);
  // The brakes are not moved by the air, so their spring does not depend on airspeed: -40 * 0.25 =
  // -10 lb.
  EXPECT_FLOAT_EQ(f().act_frc_lbrk_lb, -10.0f);
}

TEST_F(userpass_force_feedback, damping_opposes_movement)
{
  v().acf_frc_damp_ptch_lb = 0.1f;
  xtim.smoothed_frame_period = 0.02f;
  f().yoke_pitch_ratio = 0.0f;
  // This call stores the neutral position, from which the next one measures the movement.
  f().control_force_feedback();
  f().yoke_pitch_ratio = 0.1f;
  f().control_force_feedback();
  // The spring gives -2 lb. The yoke moved 0.1 in 0.02 s, a rate of 5 per second, and 0.1 times
  // that adds -0.5 lb, so -2.5 in all.
  EXPECT_NEAR(f().act_frc_ptch_lb, -20.0f * 0.1f - 0.1f * 0.1f / 0.02f, 1e-4f);
}

TEST_F(userpass_force_feedback, lost_hydraulics_and_control_lock)
{
  f().hydraulic_pressure_ratio = f().hydraulic_pressure_ratio2 = 0.0f;
  hold(0.5f, 0.0f, 0.0f, 0.25f);
  // Without pressure the flight control springs are multiplied by 3 and the brakes by 2, so both
  // -10 lb forces grow accordingly.
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, -30.0f);
  EXPECT_FLOAT_EQ(f().act_frc_lbrk_lb, -20.0f);

  f().hydraulic_pressure_ratio = 1500.0f;  // half pressure: half way to the multiplier
  hold(0.5f, 0.0f, 0.0f, 0.0f);
  // Half pressure in one system gives 1 + (3 - 1) * 0.5 = 2 times the spring, though the other
  // system is still at 0.
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, -20.0f);

  f().hydraulic_pressure_ratio = 3000.0f;
  f().fail.state[2] = fail_state_failed;  // "control lock still in!"
  hold(0.1f, -0.1f, 0.0f, 0.0f);
  // With the lock in, a deflection of only 0.1 meets the full 50 lb maximum against the movement.
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, -50.0f);
  EXPECT_FLOAT_EQ(f().act_frc_roll_lb, 50.0f);
}

TEST_F(userpass_force_feedback, a_design_without_hydraulics_keeps_full_assistance)
{
  // With a maximum pressure of 0 there is no ratio to form, and the zero pressures must not be
  // taken for a failure, which would give -30 lb.
  v().acf_hyd_max_p = 0.0f;
  f().hydraulic_pressure_ratio = f().hydraulic_pressure_ratio2 = 0.0f;
  hold(0.5f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, -10.0f);
}

TEST_F(userpass_force_feedback, ground_roughness_and_turbulence_stay_within_their_settings)
{
  // The random and trigonometry tables are filled before any force is computed.
  MACIBM_fill_randrat();
  MACIBM_fill_trig_tables();
  v().acf_frc_ground_ptch_lb = 4.0f;
  v().acf_frc_turb_roll_lb = 0.5f;
  f().onground_any = 1;
  f().wind.wxr_rats[wind_rat_turbulence] = 0.2f;
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 200; ++i) {
    // The roughness depends on the position, so the aircraft is moved before each pair of frames.
    // The controls are neutral, which leaves no spring or damping force in the way.
    f().local_x = 0.37 * i;
    f().local_z = 0.53 * i;
    hold(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_LE(std::fabs(f().act_frc_ptch_lb), 4.0f);
    // The bound is 3 * 0.2 * 15 * 0.5 = 4.5 lb, plus a little for rounding.
    EXPECT_LE(std::fabs(f().act_frc_roll_lb), 3.0f * 0.2f * 15.0f * 0.5f + 1e-4f);
    lo = std::min(lo, f().act_frc_ptch_lb);
    hi = std::max(hi, f().act_frc_ptch_lb);
  }
  // The limits above would also hold for a force of 0, so the pitch force must have swung clearly
  // to both sides.
  EXPECT_LT(lo, -0.5f);
  EXPECT_GT(hi, 0.5f);
}

TEST_F(userpass_force_feedback, a_design_without_a_roll_reference_speed_leaves_the_outputs)
{
  // The missing roll speed turns off the whole feedback and not only roll, so pitch and brakes
  // keep the values put there, even with the yoke at full deflection.
  v().acf_frc_roll_ias = 0.0f;
  f().act_frc_ptch_lb = 7.0f;
  f().act_frc_rbrk_lb = 8.0f;
  f().yoke_pitch_ratio = 1.0f;
  frame();
  EXPECT_FLOAT_EQ(f().act_frc_ptch_lb, 7.0f);
  EXPECT_FLOAT_EQ(f().act_frc_rbrk_lb, 8.0f);
}

}  // namespace
