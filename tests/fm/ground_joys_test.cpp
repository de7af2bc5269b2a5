// Joystick input into the user's aircraft: axes, overrides and lockouts.
#include "ground_rig.h"

namespace {

// Feeds made-up joystick axes to update_joy_input and checks which controls of the user's aircraft
// in slot 0 they reach, and with what scaling. An axis counts once it has a usage number, an
// active flag and a value, which the axis helper sets together. SetUp starts from no axes, no
// overrides and a twin jet, so each case adds only what it examines. The joystick, override,
// autopilot and hardware globals are put back by the base fixture.
class ground_joys : public ground_rig {
 protected:
  void SetUp() override
  {
    ground_rig::SetUp();
    std::fill(std::begin(joys.joy_AXIS_use), std::end(joys.joy_AXIS_use), 0);
    std::fill(std::begin(joys.joy_usage_active), std::end(joys.joy_usage_active), 0);
    std::fill(std::begin(joys.joy_usage_value), std::end(joys.joy_usage_value), 0.0f);
    inet.override_joystick = inet.override_joystick_pitch = inet.override_joystick_roll = 0;
    inet.override_joystick_heading = inet.override_gearbrake = inet.override_mixture = 0;
    inet.override_prop_pitch = 0;
    otto.autothrottle_enabled = 0;
    hard.eq_CHthroquad = 0;
    veh_class& v = V(0);
    v.acf_num_engn = 2;
    v.acf_num_prop = 2;
    v.engn[0].type = 5;  // jets
    v.engn[1].type = 5;
    v.acf_elev_trim_time = 10.0f;
  }

  // Usage u on axis a with value x.
  void axis(int a, int u, float x)
  {
    joys.joy_AXIS_use[a] = u;
    joys.joy_usage_active[u] = 1;
    joys.joy_usage_value[u] = x;
  }
  flt_class& user() { return F(0); }
};

TEST_F(ground_joys, yoke_axes_unless_overridden)
{
  struct row {
    int all, pitch, roll, heading;
    bool p, r, y;  // reach the yoke
  };
  const row rows[] = {{0, 0, 0, 0, true, true, true},
                      {1, 0, 0, 0, false, false, false},
                      {0, 1, 0, 0, false, true, true},
                      {0, 0, 1, 0, true, false, true},
                      {0, 0, 0, 1, true, true, false}};
  for (const row& r : rows) {
    // Cleared for each row, so a blocked axis reads 0 and not the value a former row left behind.
    user().yoke_pitch_ratio = user().yoke_roll_ratio = user().yoke_heading_ratio = 0.0f;
    inet.override_joystick = r.all;
    inet.override_joystick_pitch = r.pitch;
    inet.override_joystick_roll = r.roll;
    inet.override_joystick_heading = r.heading;
    axis(0, 1, -0.4f);
    axis(1, 2, 0.6f);
    axis(2, 3, 0.2f);
    user().update_joy_input();
    EXPECT_EQ(user().yoke_pitch_ratio, r.p ? -0.4f : 0.0f);
    EXPECT_EQ(user().yoke_roll_ratio, r.r ? 0.6f : 0.0f);
    EXPECT_EQ(user().yoke_heading_ratio, r.y ? 0.2f : 0.0f);
  }
}

TEST_F(ground_joys, toe_brakes_have_a_dead_tenth_and_yield_to_the_override)
{
  axis(0, 6, 0.05f);
  axis(1, 7, 0.55f);
  user().update_joy_input();
  EXPECT_EQ(user().l_brake_add, 0.0f);
  // The range above the dead tenth is stretched back to 0..1: (0.55 - 0.1) / 0.9 = 0.5.
  EXPECT_NEAR(user().r_brake_add, 0.5f, 1e-5f);
  inet.override_gearbrake = 1;
  joys.joy_usage_value[7] = 1.0f;
  user().update_joy_input();
  // The override freezes the brake at its former value; it neither follows the lever to 1 nor
  // drops to 0.
  EXPECT_NEAR(user().r_brake_add, 0.5f, 1e-5f);
}

TEST_F(ground_joys, reverse_levers_select_the_propeller_mode)
{
  axis(0, 32, 0.05f);  // reverse 1 in its dead band: forward
  axis(1, 33, 0.55f);  // reverse 2: reverse at half throttle
  axis(2, 20, 0.9f);   // throttle 1: not applied while its reverse lever is out
  user().engn[0].thro = 0.2f;
  user().update_joy_input();
  EXPECT_EQ(user().engn[0].propmode, 1);
  EXPECT_EQ(user().engn[0].thro, 0.2f);
  EXPECT_EQ(user().engn[1].propmode, 3);
  // Same scaling as the toe brakes: (0.55 - 0.1) / 0.9 = 0.5.
  EXPECT_NEAR(user().engn[1].thro, 0.5f, 1e-5f);
  // The common throttle still reaches engine 0.
  axis(3, 4, 0.3f);
  user().update_joy_input();
  EXPECT_NEAR(user().engn[0].thro, 0.3f, 1e-6f);
}

TEST_F(ground_joys, throttle_lockouts_autothrottle_and_reverse)
{
  axis(0, 4, 0.7f);
  otto.autothrottle_enabled = 1;
  user().update_joy_input();
  EXPECT_EQ(user().engn[0].thro, 0.0f);
  user().fail.state[116] = fail_state_failed;  // the autothrottle failed: the lever acts again
  // Marked active again so the result does not depend on whether the locked-out call cleared the
  // flag.
  joys.joy_usage_active[4] = 1;
  user().update_joy_input();
  EXPECT_NEAR(user().engn[0].thro, 0.7f, 1e-6f);

  // A reverse lever is fitted and engine 0 is in reverse: the common and
  // first throttles are ignored.
  otto.autothrottle_enabled = 0;
  // Only the usage is assigned, with no value or active flag: having the lever on some axis is
  // enough.
  joys.joy_AXIS_use[5] = 16;
  user().engn[0].propmode = 3;
  user().engn[0].thro = 0.1f;
  user().engn[1].thro = 0.1f;
  joys.joy_usage_active[4] = 1;
  axis(1, 20, 0.9f);
  user().update_joy_input();
  EXPECT_EQ(user().engn[0].thro, 0.1f);
  // Only engine 0 was put in reverse here, yet engine 1 must also ignore the common throttle.
  EXPECT_EQ(user().engn[1].thro, 0.1f);
}

TEST_F(ground_joys, throttle_quadrant_with_reverse_detent)
{
  hard.eq_CHthroquad = 1;
  struct row {
    float lever, thro;
    int mode;
  };
  // The forward rows fit 1.05 * lever - 0.05, held at 0 from below: 0.5 gives 0.475 and 0.03 gives
  // 0. A lever almost at its stop, 0.005, selects full reverse.
  const row rows[] = {{0.005f, 1.0f, 3}, {0.03f, 0.0f, 1}, {1.0f, 1.0f, 1}, {0.5f, 0.475f, 1}};
  for (const row& r : rows) {
    axis(0, 20, r.lever);
    user().update_joy_input();
    EXPECT_NEAR(user().engn[0].thro, r.thro, 1e-5f) << r.lever;
    EXPECT_EQ(user().engn[0].propmode, r.mode) << r.lever;
  }
}

TEST_F(ground_joys, a_glider_uses_the_throttle_for_speedbrakes)
{
  // With neither engines nor propellers, the throttle lever has no engine to drive. It works
  // inverted: fully forward closes the brakes, fully back opens them.
  V(0).acf_num_engn = 0;
  V(0).acf_num_prop = 0;
  for (float lever : {1.0f, 0.0f}) {
    axis(0, 4, lever);
    user().update_joy_input();
    EXPECT_EQ(user().sbrkrqst, 1.0f - lever);
  }
  // Its own speedbrake axis wins over the throttle lever.
  axis(1, 14, 0.25f);
  axis(0, 4, 1.0f);
  user().update_joy_input();
  // This axis is inverted too, 1 - 0.25 = 0.75; the throttle lever at 1 would have given 0.
  EXPECT_EQ(user().sbrkrqst, 0.75f);
}

TEST_F(ground_joys, a_helicopter_uses_the_throttle_as_collective)
{
  veh_class& v = V(0);
  v.acf_num_engn = 1;
  v.acf_num_prop = 1;
  v.engn[0].type = 2;
  v.prop[0].prop_type = 3;
  v.prop[0].min_pitch = 2.0f;
  v.prop[0].max_pitch = 14.0f;
  v.acf_collective_EQ = 1;
  v.acf_collective_en = 0;
  user().engn[0].thro = 0.4f;
  user().engn[0].propmode = 1;  // normal: the rotor's own pitch range
  for (float lever : {0.0f, 1.0f}) {
    axis(0, 4, lever);
    user().update_joy_input();
    // The lever is inverted: 0 gives the maximum pitch of 14 degrees and 1 the minimum of 2. The
    // engine's own throttle must stay at 0.4.
    EXPECT_NEAR(user().engn[0].point_pitch_deg, lever == 0.0f ? 14.0f : 2.0f, 1e-4f);
    EXPECT_EQ(user().engn[0].thro, 0.4f);
  }
}

TEST_F(ground_joys, levers_leave_key_settings_until_moved)
{
  user().flaprqst = 0.5f;
  // The lever rests 0.005 from the keyed setting, too little to count as a movement.
  axis(0, 11, 0.505f);
  user().update_joy_input();
  EXPECT_EQ(user().flaprqst, 0.5f);
  joys.joy_usage_value[11] = 0.75f;
  user().update_joy_input();
  EXPECT_EQ(user().flaprqst, 0.75f);
}

TEST_F(ground_joys, gear_tiller_autopilot_wheels_and_trim)
{
  axis(0, 36, 0.8f);
  axis(1, 37, 0.25f);
  axis(2, 38, 1.0f);
  axis(3, 39, 0.0f);
  axis(4, 17, 0.6f);
  user().update_joy_input();
  EXPECT_EQ(user().gear_handle_down, 1);
  // The tiller and both autopilot wheels map 0..1 onto -1..1 as 2 * x - 1, so 0.25 gives -0.5. The
  // trim takes its 0.6 unchanged.
  EXPECT_EQ(user().nosewheel_tiller_ratio, -0.5f);
  EXPECT_EQ(otto.joy_roll_command, 1.0f);
  EXPECT_EQ(otto.joy_pitch_command, -1.0f);
  EXPECT_EQ(user().elv_trim, 0.6f);
}

TEST_F(ground_joys, an_ejected_pilot_flies_nothing)
{
  zoom.eject_on = 1;
  axis(0, 1, 0.9f);
  axis(1, 4, 0.9f);
  user().update_joy_input();
  EXPECT_EQ(user().yoke_pitch_ratio, 0.0f);
  EXPECT_EQ(user().engn[0].thro, 0.0f);
  // The flags are cleared as well, so code that reads them after this call finds no yoke input.
  EXPECT_EQ(joys.joy_usage_active[1], 0);
}

}  // namespace
