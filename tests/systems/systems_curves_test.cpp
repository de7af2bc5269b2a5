// The shared curves against the worked numbers: pump pressure schedule,
// hydraulic pump speed curve, generator sag and the smooth noise.
#include <gtest/gtest.h>

#include "systems/systems_curves.h"

namespace {

TEST(SystemsCurves, PressureScheduleRisesAsSquareThenRoot)
{
  struct row {
    float lo, hi, nom, n1, want;
  };
  const row rows[] = {
      {10.0f, 50.0f, 30.0f, 0.0f, 0.0f},     // stopped
      {10.0f, 50.0f, 30.0f, -20.0f, 0.0f},   // negative speed counts as stopped
      {10.0f, 50.0f, 30.0f, 7.5f, 2.5f},     // half of 15 %: a quarter of lo
      {10.0f, 50.0f, 30.0f, 15.0f, 10.0f},   // lo at 15 %
      {10.0f, 50.0f, 30.0f, 100.0f, 50.0f},  // hi at 100 %
      {10.0f, 50.0f, 30.0f, 150.0f, 50.0f},  // held at hi beyond
      {10.0f, 50.0f, 30.0f, 40.0f, 10.0f + 40.0f / 0.6127017f * (0.6324555f - 0.3872983f)},
      {0.0f, 0.0f, 40.0f, 15.0f, 20.0f},     // arc from the nominal pressure
      {0.0f, 0.0f, 40.0f, 100.0f, 60.0f},
  };
  for (const row& r : rows)
    EXPECT_NEAR(sys_pressure_schedule(r.lo, r.hi, r.nom, r.n1), r.want, 1e-3f) << "N1 " << r.n1 << " nom " << r.nom;
}

TEST(SystemsCurves, PumpCurveIsHalfAtFifteenPercentAndFullAtRedline)
{
  const float rows[][2] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.1f, 0.2222222f}, {0.15f, 0.5f},
                           {0.4f, 0.6999f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
  for (const auto& r : rows) EXPECT_NEAR(hydr_pump_curve(r[0]), r[1], 1e-3f) << "x " << r[0];
}

TEST(SystemsCurves, GeneratorSagsFromFullAtRatedLoadToNothingAtHalfAgain)
{
  EXPECT_FLOAT_EQ(elec_sag(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(elec_sag(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(elec_sag(1.25f), 0.5f);
  EXPECT_FLOAT_EQ(elec_sag(1.5f), 0.0f);
  EXPECT_FLOAT_EQ(elec_sag(3.0f), 0.0f);
}

TEST(SystemsCurves, NoiseBlendsNeighboursAndWrapsTheTable)
{
  const float table[4] = {0.0f, 1.0f, 0.5f, 0.25f};
  EXPECT_FLOAT_EQ(sys_smooth_noise(table, 4, 0.5f, 0), 0.5f);
  EXPECT_FLOAT_EQ(sys_smooth_noise(table, 4, 1.5f, 0), 0.75f);
  EXPECT_FLOAT_EQ(sys_smooth_noise(table, 4, 0.0f, 3), 0.25f);   // seed shifts the stream
  EXPECT_FLOAT_EQ(sys_smooth_noise(table, 4, 0.5f, 3), 0.125f);  // and wraps to the start
}

}  // namespace
