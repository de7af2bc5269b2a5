// The angle-of-attack instruments: the held vane reading, the dial and
// stall-margin needles, the approach cue's lamps and the bug knob's
// limits, and on a drawn panel the round dial's needle.
#include "readout_fixture.h"

#include "panel/ins_aoa.h"

namespace {

// A failed vane, or icing of 0.25 or more, returns the held value 5 instead of alpha 8; icing of
// 0.24 still follows alpha. Below 1 m/s the reading fades: at 0.5 m/s it is a quarter of alpha, 2
// of 8 degrees.
TEST(AngleOfAttack, VaneReadsFromOneMetrePerSecondAndHoldsWhenFailedOrIced)
{
  struct row {
    float held, alpha, gs;
    bool failed;
    float icing, want;
  };
  const row rows[] = {
      {0, 8, 0, false, 0, 0},    {0, 8, 0.5f, false, 0, 2}, {0, 8, 3, false, 0, 8},
      {5, 8, 3, true, 0, 5},     {5, 8, 3, false, 0.25f, 5}, {5, 8, 3, false, 0.24f, 8},
  };
  for (const row& r : rows)
    EXPECT_FLOAT_EQ(aoa_vane_reading(r.held, r.alpha, r.gs, r.failed, r.icing), r.want) << r.alpha << " " << r.gs;
}

TEST(AngleOfAttack, DialAndStallMarginNeedles)
{
  // The custom dial range is read from veh[0], so one aircraft must exist before the needle calls.
  veh.assign(1, veh_class{});
  // The built-in scale turns 6 degrees down per degree of alpha from 90: 10 gives 30. At -40 it
  // would reach 330, so the needle stops at 270.
  EXPECT_FLOAT_EQ(aoa_round_angle(0.0f), 90.0f);
  EXPECT_FLOAT_EQ(aoa_round_angle(10.0f), 30.0f);
  EXPECT_FLOAT_EQ(aoa_round_angle(-40.0f), 270.0f);
  EXPECT_FLOAT_EQ(aoa_stall_angle(0.0f, 0.0f, 15.0f), 0.0f) << "rests at 0 standing still";
  EXPECT_FLOAT_EQ(aoa_stall_angle(15.0f / 2.56f, 20.0f, 15.0f), 180.0f);
  // With a warning angle of 15 the needle runs from 180 at 15/2.56 = 5.86 degrees to 0 at 15/1.44
  // = 10.42, so alpha 8 lies near 95.5.
  EXPECT_NEAR(aoa_stall_angle(8.0f, 20.0f, 15.0f), 180.0f * (15.0f / 1.44f - 8.0f) / (15.0f / 1.44f - 15.0f / 2.56f),
              1e-3f);
  // Entry 28 replaces the built-in scale with a linear one: 15 is three quarters of 0..20, so the
  // angle is -100 + 0.75 * 200 = 50.
  veh[0].acf_cus_rnd_use[28] = 1;
  veh[0].acf_cus_rnd_lo_val[28] = 0.0f;
  veh[0].acf_cus_rnd_hi_val[28] = 20.0f;
  veh[0].acf_cus_rnd_lo_ang[28] = -100.0f;
  veh[0].acf_cus_rnd_hi_ang[28] = 100.0f;
  EXPECT_FLOAT_EQ(aoa_round_angle(15.0f), 50.0f);
  veh.clear();
}

TEST(AngleOfAttack, CueLampsAroundSixTenthsOfTheWarningAngle)
{
  struct row {
    float alpha;
    bool lower, centre, upper;
  };
  // The centre of the cue is 0.6 * 15 = 9 degrees. At 1.5 to either side two lamps overlap; at 2.1
  // only the outer one is lit.
  const row rows[] = {{6.9f, true, false, false}, {7.5f, true, true, false}, {9.0f, false, true, false},
                      {10.5f, false, true, true}, {11.1f, false, false, true}};
  for (const row& r : rows) {
    const aoa_cue_lamps l = aoa_cue(r.alpha, 15.0f);
    EXPECT_EQ(l.lower, r.lower) << r.alpha;
    EXPECT_EQ(l.centre, r.centre) << r.alpha;
    EXPECT_EQ(l.upper, r.upper) << r.alpha;
  }
}

class AoaPanel : public readout_panel {};

TEST_F(AoaPanel, RoundDialPointsRightAtRestAndFreezesWhenIced)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle_layer(inst_AOA_round, 1, 60);
  build(inst_AOA_round);
  flt[0].alpha = 10.0f;
  flt[0].groundspeed = 0.0f;
  frame();
  shot("aoa rest");
  box b = red_box();
  EXPECT_GT(b.x1 - origin, 25) << "0 degrees at 90";
  EXPECT_LT(std::abs(b.y0 - origin), 6);
  flt[0].groundspeed = 40.0f;
  flt[0].alpha = -15.0f;  // needle at 180, straight down
  // This frame stores -15 as the held reading before the ice comes. Without it the vane would
  // freeze at the earlier 0.
  frame();
  flt[0].dice.aoa_ice[0] = 0.3f;
  flt[0].alpha = 15.0f;
  frame();
  b = red_box();
  EXPECT_LT(b.y0 - origin, -25) << "the iced vane holds -15";
  EXPECT_LT(std::abs(b.x0 - origin), 6);
}

TEST_F(AoaPanel, BugKnobStepsTheStallWarningAngleWithinItsLimits)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_AOA_round_bug);
  acf().acf_stall_warn_aoa = 10.0f;
  const float kx = origin - 36, ky = origin - 40;
  // One press moves the angle by 0.5, so 10 becomes 9.5, and the two lower-left presses then give
  // 10.5. Near the ends the step is cut short: 24.8 stops at 25 and 0.2 at 0.
  draw(kx + 3, ky + 3, true);  // the upper-right half lowers it
  EXPECT_FLOAT_EQ(acf().acf_stall_warn_aoa, 9.5f);
  draw(kx - 3, ky - 3, true);
  draw(kx - 3, ky - 3, true);
  EXPECT_FLOAT_EQ(acf().acf_stall_warn_aoa, 10.5f);
  acf().acf_stall_warn_aoa = 24.8f;
  draw(kx - 3, ky - 3, true);
  EXPECT_FLOAT_EQ(acf().acf_stall_warn_aoa, 25.0f);
  acf().acf_stall_warn_aoa = 0.2f;
  draw(kx + 3, ky + 3, true);
  EXPECT_FLOAT_EQ(acf().acf_stall_warn_aoa, 0.0f);
}

TEST_F(AoaPanel, CueLightsOnlyOnApproach)
{
  if (!gl) GTEST_SKIP() << "no display";
  layer(inst_AOA_cue, 1, 60, 20, [](int, int) { return 0; });
  build(inst_AOA_cue);
  acf().acf_stall_warn_aoa = 15.0f;
  acf().acf_Vso_kts = 50.0f;
  flt[0].groundspeed = 40.0f;
  flt[0].alpha = 9.0f;
  indi.airspeed_kts_pilot = 200.0f;  // cruise, gear fixed, no flaps
  frame();
  EXPECT_EQ(red_box().count, 0);
  // Only the flap request changes between the two frames, so it alone turns the cue on. Alpha 9 is
  // 0.6 of the warning angle 15, which lights the centre lamp.
  flt[0].flaprqst = 0.5f;
  frame();
  shot("aoa cue");
  const box b = red_box();
  EXPECT_GT(b.count, 50) << "the centre lamp";
  EXPECT_LT(std::abs((b.y0 + b.y1) / 2 - origin), 4);
}

}  // namespace
