// The shared dial rules: the snap to whole multiples of the frame's step
// with halves away from zero, and the knob wrap.
#include <gtest/gtest.h>

#include "cmnd/dial_steps.h"

TEST(DialSnap, LandsOnMultiplesOfTheIncrementWithHalvesAwayFromZero)
{
  struct snap_case {
    float v, inc, lo, hi, expected;
  };
  const snap_case cases[] = {
      {3.0f, 2.0f, -100.0f, 100.0f, 6.0f},    // (3 + 2) / 2 = 2.5 rounds up to 3
      {3.0f, -2.0f, -100.0f, 100.0f, 2.0f},   // (3 - 2) / -2 = -0.5 rounds to -1
      {-3.0f, 2.0f, -100.0f, 100.0f, -2.0f},  // -0.5 rounds to -1, not to 0
      {10000.0f, 2.0f, 0.0f, 99900.0f, 10002.0f},
      {10001.0f, 8.0f, 0.0f, 99900.0f, 10008.0f},  // a larger step re-aligns the dial
      {99899.0f, 100.0f, 0.0f, 99900.0f, 99900.0f},
      {1.0f, -2.0f, 0.0f, 100.0f, 0.0f},      // would be -2, clamped
      {7.0f, 0.0f, 0.0f, 5.0f, 5.0f},         // no step: only the clamp
  };
  for (const snap_case& c : cases)
    EXPECT_FLOAT_EQ(dial_snap(c.v, c.inc, c.lo, c.hi), c.expected) << c.v << " by " << c.inc;
}

TEST(DialWrap, BringsHeadingsIntoTheCircleAndKeepsTheEnds)
{
  struct wrap_case {
    float v, expected;
  };
  const wrap_case cases[] = {
      {-10.0f, 350.0f}, {370.0f, 10.0f}, {0.0f, 0.0f}, {360.0f, 360.0f},
      {720.0f, 360.0f}, {-360.0f, 0.0f}, {-725.0f, 355.0f},
  };
  for (const wrap_case& c : cases) EXPECT_FLOAT_EQ(dial_wrap_360(c.v), c.expected) << c.v;
  // A value far out of range still comes back, without looping for ever.
  const float far = dial_wrap_360(1.0e30f);
  EXPECT_GE(far, 0.0f);
  EXPECT_LE(far, 360.0f);
}
