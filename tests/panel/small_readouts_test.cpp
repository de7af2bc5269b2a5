// The centre-of-gravity pointer's place on its scale and the barometer
// readout's number in either unit.
#include <gtest/gtest.h>

#include "panel/ins_small_readouts.h"

namespace {

TEST(SmallReadouts, CgPointerRunsFromAftToForwardLimitAndStopsThere)
{
  struct row {
    float cg, fwd, aft, y;
  };
  const row rows[] = {
      {1.0f, 1.0f, 3.0f, 48.0f},  {3.0f, 1.0f, 3.0f, -40.0f}, {2.0f, 1.0f, 3.0f, 4.0f},
      {0.5f, 1.0f, 3.0f, 48.0f},  {4.0f, 1.0f, 3.0f, -40.0f}, {7.0f, 2.0f, 2.0f, 4.0f},
  };
  for (const row& r : rows) EXPECT_FLOAT_EQ(cg_pointer_y(r.cg, r.fwd, r.aft), r.y) << r.cg;
}

TEST(SmallReadouts, BarometerInInchesTimesHundredOrHectopascals)
{
  EXPECT_NEAR(baro_readout_value(29.92f, false), 2992.0f, 1e-2f);
  EXPECT_NEAR(baro_readout_value(29.92f, true), 1013.25f, 1e-2f);
}

}  // namespace
