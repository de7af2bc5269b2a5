// Trim: set, move and runaway, with the inhibits and trim failures.
#include "ground_rig.h"

namespace {

// Puts both slots on a 0.05 s frame with a 10 s trim time on four axes, so a full command moves a
// trim by 0.05 / 10 = 0.005 per call. The expected values below rest on that step.
class ground_trim : public ground_rig {
 protected:
  void SetUp() override
  {
    ground_rig::SetUp();
    xtim.frame_period = 0.05f;
    for (int s = 0; s < 2; ++s) {
      V(s).acf_elev_trim_time = 10.0f;
      V(s).acf_ailn_trim_time = 10.0f;
      V(s).acf_rudd_trim_time = 10.0f;
      V(s).acf_rrpm_trim_time = 10.0f;
    }
  }
};

TEST_F(ground_trim, moves_at_the_design_rate_and_stops_at_the_end)
{
  flt_class& f = F();
  // One call is one frame's worth of travel; the loop below starts at 1 because this call already
  // counts, and 200 x 0.005 reaches the stop.
  f.move_ptch_trim(1.0f);
  EXPECT_FLOAT_EQ(f.elv_trim, 0.005f);
  for (int i = 1; i < 200; ++i) f.move_ptch_trim(1.0f);
  EXPECT_NEAR(f.elv_trim, 1.0f, 1e-4f);
  // Pushing on past the end must land on exactly 1, with no rounding left over.
  for (int i = 0; i < 10; ++i) f.move_ptch_trim(1.0f);
  EXPECT_EQ(f.elv_trim, 1.0f);
  f.move_roll_trim(-1.0f);
  f.move_hdng_trim(0.5f);
  EXPECT_FLOAT_EQ(f.ail_trim, -0.005f);
  EXPECT_FLOAT_EQ(f.rud_trim, 0.0025f);
}

TEST_F(ground_trim, set_stores_unclamped_until_the_next_move)
{
  flt_class& f = F();
  f.set_ptch_trim(1.5f);
  EXPECT_EQ(f.elv_trim, 1.5f);
  // A zero command adds no travel but still clamps, which brings 1.5 back to 1.
  f.move_ptch_trim(0.0f);
  EXPECT_EQ(f.elv_trim, 1.0f);
}

TEST_F(ground_trim, a_design_without_trim_time_jumps_to_the_stop)
{
  flt_class& f = F();
  // With a zero trim time the rate has no finite value, so even a small command of -0.2 goes
  // straight to -1.
  V().acf_elev_trim_time = 0.0f;
  f.move_ptch_trim(-0.2f);
  EXPECT_EQ(f.elv_trim, -1.0f);
  f.set_ptch_trim(3.0f);
  // Without a command there is no jump by sign, only the clamp from 3 to 1.
  f.move_ptch_trim(0.0f);
  EXPECT_EQ(f.elv_trim, 1.0f);
}

TEST_F(ground_trim, inhibits_and_failures_block_every_axis_but_the_rotor_trim)
{
  struct block {
    const char* what;
    int failure;  // -1: an inhibit flag instead
    int remote, disconnect;
    bool pitch, roll, yaw;  // blocked axes
  };
  const block blocks[] = {
      {"remote inhibit", -1, 1, 0, true, true, true},
      {"trim disconnect held", -1, 0, 1, true, true, true},
      {"rudder actuator", 74, 0, 0, false, false, true},
      {"aileron actuator", 75, 0, 0, false, true, false},
      {"elevator actuator", 76, 0, 0, true, false, false},
      {"rudder runaway", 77, 0, 0, false, false, true},
      {"aileron runaway", 78, 0, 0, false, true, false},
      {"elevator runaway", 79, 0, 0, true, false, false},
  };
  for (const block& b : blocks) {
    // Each row needs zero trims and no failure left from the row before; SetUp then restores the
    // trim times.
    reset_slot(1);
    SetUp();
    flt_class& f = F();
    f.remote_trim_inhibit = b.remote;
    f.trim_interrupt = b.disconnect;
    if (b.failure >= 0) f.fail.state[static_cast<std::size_t>(b.failure)] = fail_state_failed;
    f.set_ptch_trim(0.3f);
    f.set_roll_trim(0.3f);
    f.set_hdng_trim(0.3f);
    EXPECT_EQ(f.elv_trim, b.pitch ? 0.0f : 0.3f) << b.what;
    EXPECT_EQ(f.ail_trim, b.roll ? 0.0f : 0.3f) << b.what;
    EXPECT_EQ(f.rud_trim, b.yaw ? 0.0f : 0.3f) << b.what;
    f.move_ptch_trim(1.0f);
    f.move_roll_trim(1.0f);
    f.move_hdng_trim(1.0f);
    // An open axis adds one step to the stored 0.3; a blocked one has ignored both calls and still
    // reads 0.
    EXPECT_EQ(f.elv_trim, b.pitch ? 0.0f : 0.305f) << b.what;
    EXPECT_EQ(f.ail_trim, b.roll ? 0.0f : 0.305f) << b.what;
    EXPECT_EQ(f.rud_trim, b.yaw ? 0.0f : 0.305f) << b.what;
    f.move_rrpm_trim(-1.0f);
    EXPECT_FLOAT_EQ(f.rot_trim, -0.005f) << b.what;
  }
}

TEST_F(ground_trim, a_runaway_drives_at_full_speed_per_aircraft_and_obeys_only_the_inhibits)
{
  for (int i = 0; i < randrat_size; ++i) randrat[i] = static_cast<float>((i * 7919) % 10000) / 10000.0f;
  for (int s = 0; s < 2; ++s) F(s).fail.state[79] = fail_state_failed;
  float path0[400], path1[400];
  bool differ = false;
  for (int i = 0; i < 400; ++i) {
    // The clock advances 0.5 s per pass while the trim step still uses the 0.05 s frame, so 400
    // passes span 200 s.
    xtim.total_running_time = 0.5f * static_cast<float>(i);
    const float before = F(0).elv_trim;
    F(0).run_ptch_trim();
    F(1).run_ptch_trim();
    path0[i] = F(0).elv_trim;
    path1[i] = F(1).elv_trim;
    // Both slots have the same failure and clock, yet their paths must part at least once.
    differ = differ || path0[i] != path1[i];
    // Full trim speed, or resting against a stop.
    const float step = std::fabs(path0[i] - before);
    // A step cut short by the clamp is accepted only when it ends on a stop.
    EXPECT_TRUE(std::fabs(step - 0.005f) < 1e-5f || std::fabs(path0[i]) == 1.0f) << i;
    // The pilot's trim is ignored meanwhile.
    F(0).move_ptch_trim(1.0f);
    F(0).set_ptch_trim(0.0f);
    EXPECT_EQ(F(0).elv_trim, path0[i]);
  }
  EXPECT_TRUE(differ);

  F(1).trim_interrupt = 1;
  const float held = F(1).elv_trim;
  F(1).run_ptch_trim();
  EXPECT_EQ(F(1).elv_trim, held);
  // Cleared so that the second inhibit is tested alone.
  F(1).trim_interrupt = 0;
  F(1).remote_trim_inhibit = 1;
  F(1).run_ptch_trim();
  EXPECT_EQ(F(1).elv_trim, held);
}

}  // namespace
