// The flap lever, the flap mechanism, the detent tables and the flap
// speed limits.
#include "levers_fixture.h"

#include "systems/levers_common.h"

namespace {

inline constexpr int flap_notch = 10, flap_pump = 11, flap_frame = 12;

class flaps : public lever_aircraft {
 protected:
  void SetUp() override
  {
    lever_aircraft::SetUp();
    v().acf_flap_detents = 3;
    v().acf_flap_deftime = 10.0f;
    const float dn[4] = {0.0f, 10.0f, 20.0f, 40.0f};
    for (int i = 0; i < 4; ++i) v().acf_flap1_dn[i] = dn[i];
    v().acf_Vne_kts = 300.0f;
    v().acf_Vfe1_kts = 200.0f;
    v().acf_Vfem_kts = 140.0f;
  }

  // Frames of the mechanism until the handle reaches the request (at most n).
  static int frames_to_reach(float request, int n)
  {
    f().flaprqst = request;
    for (int i = 1; i <= n; ++i) {
      f().del_flap_slat(flap_frame, 0);
      if (f().flap_handle_deploy_ratio >= request - 1e-5f) return i;
    }
    return -1;
  }
};

TEST_F(flaps, LeverMovesByNotches)
{
  struct row {
    float from;
    int dir;
    float to;
  };
  const row rows[] = {
      {0.5f, 1, 1.0f},  // between notches: rounded to notch 2, then down one
      {0.0f, -1, 0.0f}, {1.0f, 1, 1.0f}, {1.0f / 3.0f, -1, 0.0f}, {0.6f, 0, 2.0f / 3.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.from << " by " << r.dir);
    f().flaprqst = r.from;
    f().del_flap_slat(flap_notch, r.dir);
    EXPECT_NEAR(f().flaprqst, r.to, 1e-6f);
    EXPECT_EQ(f().flap_handle_deploy_ratio, 0.0f);  // the mechanism waits for its own step
  }
  // Without detents the lever runs at the mechanism's speed.
  v().acf_flaps_are_infinite = 1;
  f().flaprqst = 0.5f;
  f().del_flap_slat(flap_notch, 1);
  EXPECT_NEAR(f().flaprqst, 0.502f, 1e-6f);
}

TEST_F(flaps, FullTravelTimeHydraulicsAndPump)
{
  EXPECT_EQ(frames_to_reach(1.0f, 2000), 500);  // 10 s at 0.02 s frames
  f().flap_handle_deploy_ratio = 0.0f;
  v().acf_hyd_flaps = 1;
  v().acf_hyd_max_p = 3000.0f;
  f().hydraulic_pressure_ratio = 0.4f * 3000.0f;
  f().hydraulic_pressure_ratio2 = 0.0f;
  EXPECT_NEAR(frames_to_reach(1.0f, 2000), 834, 1);  // 16.7 s at 60 % rate
  f().flap_handle_deploy_ratio = 0.0f;
  f().hydraulic_pressure_ratio = 0.2f * 3000.0f;
  EXPECT_EQ(frames_to_reach(1.0f, 100), -1);
  EXPECT_EQ(f().flap_handle_deploy_ratio, 0.0f);

  v().acf_hyd_flaps = 0;
  v().acf_flap_pumps = 20.0f;
  f().flaprqst = 1.0f;
  for (int i = 0; i < 19; ++i) f().del_flap_slat(flap_pump, 0);
  EXPECT_LT(f().flap_handle_deploy_ratio, 1.0f);
  f().del_flap_slat(flap_pump, 0);
  EXPECT_NEAR(f().flap_handle_deploy_ratio, 1.0f, 1e-5f);
}

TEST_F(flaps, ElectricActuatorStopsWhenFailed)
{
  v().acf_esys_amperage[lever_fail_flap_actuator] = 5.0f;
  f().fail.state[lever_fail_flap_actuator] = fail_state_failed;
  f().flaprqst = 1.0f;
  f().del_flap_slat(flap_frame, 0);
  EXPECT_EQ(f().flap_handle_deploy_ratio, 0.0f);
  f().del_flap_slat(flap_notch, -1);  // the request still moves
  EXPECT_NEAR(f().flaprqst, 2.0f / 3.0f, 1e-6f);
}

TEST_F(flaps, SpeedProtection)
{
  f().equivalent_airspeed_kt = 220.0f;
  f().flap_handle_deploy_ratio = 0.4f;
  f().flaprqst = 1.0f;
  v().acf_flap_extend_protect = 1;
  f().del_flap_slat(flap_frame, 0);
  EXPECT_FLOAT_EQ(f().flap_handle_deploy_ratio, 0.4f);
  v().acf_flap_retract_protect = 1;
  f().del_flap_slat(flap_frame, 0);
  EXPECT_FLOAT_EQ(f().flap_handle_deploy_ratio, 0.398f);
}

TEST_F(flaps, SpeedLimits)
{
  struct row {
    float handle, vmax;
  };
  const row rows[] = {{0.0f, 300.0f}, {0.2f, 200.0f}, {1.0f / 3.0f, 200.0f}, {2.0f / 3.0f, 170.0f}, {1.0f, 140.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.handle);
    f().flap_handle_deploy_ratio = r.handle;
    EXPECT_NEAR(f().max_v_for_flaps(), r.vmax, 1e-3f);
  }
  struct speed_row {
    float kt, flaps;
  };
  const speed_row speeds[] = {{250.0f, 0.0f}, {200.0f, 0.0f}, {199.95f, 1.0f / 3.0f + 0.15f / 60.2f * 2.0f / 3.0f}, {170.0f, 2.0f / 3.0f},
                              {100.0f, 1.0f}};
  for (const speed_row& r : speeds) {
    SCOPED_TRACE(r.kt);
    f().equivalent_airspeed_kt = r.kt;
    EXPECT_NEAR(f().max_flaps_for_v(), r.flaps, 1e-3f);
  }
}

TEST_F(flaps, DetentTablesGiveTheDeploymentRatios)
{
  f().flap_handle_deploy_ratio = 2.5f / 3.0f;  // halfway between notches 2 and 3
  f().del_flap_slat(13, 0);                     // no motion, only the ratios
  EXPECT_NEAR(f().flaprat, 0.75f, 1e-5f);
  EXPECT_EQ(f().flap2rat, 0.5f);  // equal end deflections
  f().flap_handle_deploy_ratio = 1.0f;
  f().del_flap_slat(13, 0);
  EXPECT_NEAR(f().flaprat, 1.0f, 1e-6f);
}

TEST_F(flaps, SlatsFollowTheirTablesAndAutomatics)
{
  v().acf_slat_EQ = 1;
  const float s1[4] = {0.0f, 1.0f, 1.0f, 1.0f};
  for (int i = 0; i < 4; ++i) v().acf_slat1_dn[i] = v().acf_slat2_dn[i] = s1[i];
  f().flap_handle_deploy_ratio = 1.0f / 6.0f;
  f().del_flap_slat(13, 0);
  EXPECT_NEAR(f().slatrat, 0.5f, 1e-5f);
  EXPECT_NEAR(f().slat2_deploy_ratio, 0.5f, 1e-5f);

  // Near the stall the slats come out: fully at 4 degrees below the warning.
  v().acf_slat_with_stall_EQ = 1;
  v().acf_stall_warn_aoa = 15.0f;
  v().acf_Vs_kts = 100.0f;
  f().equivalent_airspeed_kt = 150.0f;
  f().alpha = 11.0f;
  f().del_flap_slat(13, 0);
  EXPECT_NEAR(f().slatrat, 1.0f, 1e-6f);

  // Speed-scheduled slats: out 2 kt below the set speed, in 2 kt above.
  v().acf_slat_with_Vind = 120.0f;
  f().equivalent_airspeed_kt = 123.0f;
  f().del_flap_slat(13, 0);
  EXPECT_EQ(f().slatrat, 0.0f);
  // Failed slats stay where they are.
  f().fail.state[lever_fail_slats] = fail_state_failed;
  f().equivalent_airspeed_kt = 100.0f;
  f().del_flap_slat(13, 0);
  EXPECT_EQ(f().slatrat, 0.0f);
}

}  // namespace
