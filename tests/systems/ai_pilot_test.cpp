// The AI pilot's crew actions, its self-tuning attitude controller and its
// throttle and reverse laws.
#include <gtest/gtest.h>

#include <cmath>

#include "ai_rig.h"
#include "support/alert_catcher.h"
#include "systems/ai_pilot.h"

namespace {

TEST(AiPilot, GearGoesByHeightSoonerWhenClimbingFast)
{
  struct gear_case {
    float vvi_fpm, agl_m;
    int down_before, down_after;
  };
  // Each trio has a height that raises the handle, one that lowers it and one between that leaves
  // it: 101, 49 and 75 m at 600 fpm, then 1001, 499 and 700 m at -300 fpm.
  const gear_case cases[] = {
      {600.0f, 101.0f, 1, 0},  {600.0f, 49.0f, 0, 1},     {600.0f, 75.0f, 1, 1},
      {-300.0f, 499.0f, 0, 1}, {-300.0f, 1001.0f, 1, 0}, {-300.0f, 700.0f, 0, 0},
  };
  for (const gear_case& c : cases) {
    ai_rig r;
    r.f->vvi_fpm = c.vvi_fpm;
    r.f->y_agl = c.agl_m;
    r.f->gear_handle_down = c.down_before;
    r.f->ai_crew_systems(ai_rig::dt);
    EXPECT_EQ(r.f->gear_handle_down, c.down_after) << c.vvi_fpm << " fpm at " << c.agl_m << " m";
  }
}

TEST(AiPilot, OscillatingRollRateWearsItsGainDown)
{
  ai_rig r;
  const int frames = 40;
  // The sign of Prad flips every frame, so 39 of the 40 frames shrink the gain by 5%: 0.95 to the
  // 39th is about 0.135.
  for (int i = 0; i < frames; ++i) {
    r.f->Prad = (i % 2 == 0) ? 0.1f : -0.1f;
    r.f->ai_attitude_controller(ai_rig::dt, 0.0f, 0.0f, 0.0f, 30.0f);
  }
  // The first frame has no previous sign to compare with and grows it.
  EXPECT_NEAR(r.f->natc.gain_P, std::pow(1.0f - ai_rig::dt, frames - 1), 1e-3f);

  ai_rig steady;
  steady.f->natc.gain_P = 0.5f;
  for (int i = 0; i < frames; ++i) {
    steady.f->Prad = 0.1f;
    steady.f->ai_attitude_controller(ai_rig::dt, 0.0f, 0.0f, 0.0f, 30.0f);
  }
  // A steady sign grows the gain by 0.5% a frame, a tenth of the wear rate: 0.5 becomes about 0.61
  // after 40 frames.
  EXPECT_NEAR(steady.f->natc.gain_P, 0.5f * std::pow(1.0f + 0.1f * ai_rig::dt, frames), 1e-3f);
}

TEST(AiPilot, RudderOnlyNearTheGroundInFixedWingFlight)
{
  struct rudder_case {
    float agl;
    bool rudder;
  };
  // The rows differ only in height, so the zero at 25 comes from the height and not from a missing
  // heading error.
  for (const rudder_case c : {rudder_case{5.0f, true}, rudder_case{10.0f, true}, rudder_case{25.0f, false}}) {
    ai_rig r;
    r.f->y_agl = c.agl;
    r.f->natc.kias_smooth = 120.0f;
    r.f->magpsi = 0.0f;
    r.f->ai_attitude_controller(ai_rig::dt, 0.0f, 0.0f, 10.0f, 30.0f);
    if (c.rudder)
      EXPECT_GT(r.f->yoke_heading_ratio, 0.0f) << c.agl;
    else
      EXPECT_FLOAT_EQ(r.f->yoke_heading_ratio, 0.0f) << c.agl;
  }
}

TEST(AiPilot, ReverseThrustFadesOutOnTheRollout)
{
  struct rollout_case {
    float groundspeed, reverse;
  };
  // Reverse at 12.5 is half of that at 25, but the same proportion at 5 would give 0.16; zero is
  // expected there, with reverse still selected.
  for (const rollout_case c : {rollout_case{25.0f, 0.8f}, rollout_case{12.5f, 0.4f}, rollout_case{5.0f, 0.0f}}) {
    ai_rig r;
    r.v->acf_rev_thrust_EQ = 1;
    r.v->acf_throt_max_rev = 0.8f;
    r.v->acf_num_engn = 2;
    r.f->natc.natc_mode = natc_rollout;
    r.f->natc.target_kias = -1.0f;
    r.f->groundspeed = c.groundspeed;
    float bank, pitch, yaw;
    r.f->ai_fixed_wing_air_law(ai_rig::dt, &bank, &pitch, &yaw);
    EXPECT_EQ(r.f->engn[0].propmode, ai_propmode_reverse);
    EXPECT_NEAR(r.f->engn[0].thro, c.reverse, 1e-5f) << c.groundspeed;
  }
}

TEST(AiPilot, AnUnknownRoleEndsTheProgram)
{
  ai_rig r;
  // Must exist before the call, since it turns the fatal alert into an exception the test can
  // catch.
  alert_catcher alerts;
  r.f->update_type = 7;
  EXPECT_THROW(r.f->ai_role_targets(0.0f), alert_catcher::fatal);
}

}  // namespace
