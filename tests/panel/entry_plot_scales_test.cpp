/*
 * Checks that values convert to plot coordinates by the scale of the phase held in the global
 * EFIS_mode. A test sets that mode before it calls a conversion, and TearDown puts back 0 for the
 * next one.
 */
#include "panel/entry_plot_scales.h"

#include <gtest/gtest.h>

namespace {

class EntryPlotScales : public ::testing::Test {
 protected:
  void TearDown() override { EFIS_mode = 0; }
};

TEST_F(EntryPlotScales, TheRangeToGoFollowsTheSquareRootInTheFirstPhase)
{
  EFIS_mode = 0;
  EXPECT_NEAR(TAEM_disX(1100.0f), -47.0f, 1e-3f);
  EXPECT_NEAR(TAEM_disX(5053.0f), 91.0f, 1e-3f);
  // 3076.5 is halfway from 1100 to 5053, so the root gives 0.7071 x 138 - 47 = 50.6, where a
  // linear scale would give 22.
  EXPECT_NEAR(TAEM_disX(3076.5f), 138.0f * 0.70710678f - 47.0f, 1e-2f);
  EXPECT_LT(TAEM_disX(900.0f), -47.0f) << "the signed root keeps going below the last boundary";
}

TEST_F(EntryPlotScales, OutsideThePhasesTheRangeIsAtZero)
{
  for (const int m : {7, -1}) {
    EFIS_mode = m;
    EXPECT_EQ(TAEM_disX(500.0f), 0.0f) << m;
  }
}

TEST_F(EntryPlotScales, AltitudeIsLimitedAndVelocityIsNot)
{
  EFIS_mode = 2;  // 167270 ft and 14000 ft/s down to 152000 ft and 10500 ft/s
  EXPECT_FLOAT_EQ(TAEM_altY(200000.0f), 78.0f);
  EXPECT_FLOAT_EQ(TAEM_altY(100000.0f), -78.0f);
  EXPECT_GT(TAEM_velY(20000.0f), 78.0f);
  EXPECT_LT(TAEM_velY(5000.0f), -78.0f);
  EXPECT_FLOAT_EQ(TAEM_velY(14000.0f), 78.0f);
  EXPECT_FLOAT_EQ(TAEM_enrY(nomin_enr[3]), -78.0f);
}

}  // namespace
