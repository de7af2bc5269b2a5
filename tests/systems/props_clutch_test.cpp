// Clutches: the ratio's travel and limit, automatic engagement, and which
// members count as locked on their shaft.
#include <gtest/gtest.h>

#include "props_rig.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int drive_shaft = 414;
constexpr int tail_rotor_xmsn = 118;

float run_clutch(props_rig& r, float seconds)
{
  const int steps = static_cast<int>(std::lround(seconds / props_dt));
  for (int i = 0; i < steps; ++i) r.f->clutch_per_frame();
  return r.f->clutch_ratio[0];
}

TEST(PropsClutch, RatioTravelsAtTwoPercentPerSecondUpToItsLimit)
{
  struct row {
    int pre_rotate;
    int engage;
    float start, seconds, ratio;
  };
  const row rows[] = {
      {1, 1, 0.0f, 25.0f, 0.5f},   // halfway after 25 s
      {1, 1, 0.0f, 60.0f, 1.0f},   // closed after 50 s, and stays there
      {0, 1, 0.0f, 60.0f, 0.5f},   // without pre-rotation it stops at half
      {0, 0, 0.5f, 10.0f, 0.3f},   // releasing falls at the same rate
      {0, 0, 0.1f, 10.0f, 0.0f},   // and stops at open
  };
  for (const row& c : rows) {
    props_rig r;
    r.f->pre_rotate_level = c.pre_rotate;
    r.v->acf_has_clutch_switch = 1;  // the test sets the switch itself
    r.f->clutch_engage[0] = c.engage;
    r.f->clutch_ratio[0] = c.start;
    EXPECT_NEAR(run_clutch(r, c.seconds), c.ratio, 1e-3f) << c.pre_rotate << " " << c.engage << " " << c.seconds;
  }
}

TEST(PropsClutch, ClutchLocksOnlyAboveNinetyNinePercent)
{
  props_rig r;
  r.v->acf_num_engn = r.v->acf_num_prop = 1;
  r.v->engn[0].engn_clutch_EQ = 1;
  r.v->prop[0].prop_clutch_EQ = 1;
  r.v->acf_has_clutch_switch = 1;
  r.f->pre_rotate_level = 1;
  r.f->clutch_engage[0] = 1;
  run_clutch(r, 49.4f);
  EXPECT_FALSE(r.f->engn_locked(0));
  EXPECT_FALSE(r.f->prop_locked(0));
  EXPECT_NEAR(r.f->engn_clutch_rat(0), r.f->clutch_ratio[0], 1e-6f);
  run_clutch(r, 0.2f);
  EXPECT_TRUE(r.f->engn_locked(0));
  EXPECT_TRUE(r.f->prop_locked(0));
}

TEST(PropsClutch, AutomaticEngagementFollowsEngineSpeedOrN1)
{
  struct row {
    int type;
    float tacrad, N1;
    int engaged;
  };
  const row rows[] = {
      {RCP_CRB, 50.0f, 0.0f, 0},   // piston below idle releases
      {RCP_INJ, 80.0f, 0.0f, 1},   // above idle engages
      {TRB_FRE, 500.0f, 5.0f, 0},  // turbines go by N1
      {TRB_FIX, 0.0f, 20.0f, 1},
      {ELE, 500.0f, 50.0f, 7},     // electric motors leave the switch alone
  };
  for (const row& c : rows) {
    props_rig r;
    r.v->acf_num_engn = 1;
    r.v->engn[0].type = c.type;
    r.v->engn[0].engn_clutch_EQ = 1;
    r.v->acf_RSC_idlespeed_ENGN = 70.0f;
    r.f->engn[0].tacrad = c.tacrad;
    r.f->engn[0].N1 = c.N1;
    r.f->clutch_engage[0] = 7;
    r.f->clutch_ratio[0] = 0.4f;
    r.f->clutch_per_frame();
    EXPECT_EQ(r.f->clutch_engage[0], c.engaged) << c.type;
    if (c.engaged == 0) {
      EXPECT_NEAR(r.f->clutch_ratio[0], 0.4f - 0.02f * props_dt, 1e-6f);
    }
  }
}

TEST(PropsClutch, FreewheelNeverLocksAndFailuresCutThePropellerOff)
{
  props_rig r;
  r.v->acf_num_engn = r.v->acf_num_prop = 2;
  r.v->engn[0].engn_freewheels = 1;
  r.v->prop[1].prop_type = 5;  // tail rotor
  EXPECT_FALSE(r.f->engn_locked(0));
  EXPECT_TRUE(r.f->engn_locked(1));
  EXPECT_EQ(r.f->engn_clutch_rat(0), 1.0f);
  EXPECT_TRUE(r.f->prop_locked(0));
  EXPECT_TRUE(r.f->prop_locked(1));

  r.f->breakit(drive_shaft, 0);
  EXPECT_FALSE(r.f->prop_locked(0));
  EXPECT_EQ(r.f->prop_clutch_rat(0), 0.0f);
  EXPECT_TRUE(r.f->prop_locked(1));

  r.f->breakit(tail_rotor_xmsn, 0);
  EXPECT_FALSE(r.f->prop_locked(1));
  EXPECT_EQ(r.f->prop_clutch_rat(1), 0.0f);
}

}  // namespace
