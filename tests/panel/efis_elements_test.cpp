// The EFIS elements' rules: the wind direction under 1 kt, the arrival
// time, the gear summary's ten seconds and the DME window's colour rows.
#include "panel/efis_elements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EfisElements, WindDirectionShrinksWithALightWind)
{
  EXPECT_EQ(efis_wind_direction_shown(0.4f, 250.0f), 100);
  EXPECT_EQ(efis_wind_direction_shown(0.0f, 250.0f), 1) << "calm";
  EXPECT_EQ(efis_wind_direction_shown(12.0f, 270.0f), 270);
  EXPECT_EQ(efis_wind_direction_shown(12.0f, 400.0f), 360);
}

TEST(EfisElements, ArrivalTimeIsCappedAndWrappedIntoTheDay)
{
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(0.0f, 0.0f, 3600.0f), 3600.0f) << "on the waypoint";
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(10.0f, 0.0f, 3600.0f), std::fmod(3596400.0f + 3600.0f, 86400.0f))
      << "a standing aircraft arrives in 999 hours";
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(100.0f, 200.0f, 86000.0f), 86000.0f + 1800.0f - 86400.0f);
  EXPECT_FLOAT_EQ(efis_arrival_time_sec(-5.0f, 200.0f, 100.0f), 100.0f) << "behind counts as now";
}

TEST(EfisElements, GearSummaryShowsUpForTenSecondsThenHides)
{
  float timeout = 0.0f;
  const float down[3] = {1, 1, 1}, moving[3] = {1, 0.5f, 1}, up[3] = {0, 0, 0};
  EXPECT_EQ(efis_gear_frame(down, 100.0f, &timeout), 0);
  EXPECT_EQ(efis_gear_frame(down, 5000.0f, &timeout), 0) << "down shows for good";
  EXPECT_EQ(efis_gear_frame(moving, 5001.0f, &timeout), 1);
  EXPECT_EQ(efis_gear_frame(up, 5002.0f, &timeout), 2);
  EXPECT_EQ(efis_gear_frame(up, 5010.9f, &timeout), 2);
  EXPECT_EQ(efis_gear_frame(up, 5011.0f, &timeout), -1) << "ten seconds after the last motion";
  EXPECT_EQ(efis_gear_frame(moving, 6000.0f, &timeout), 1) << "moving again shows at once";
}

TEST(EfisElements, DmeWindowRowsFollowTheSelector)
{
  EXPECT_EQ(efis_dme_row(2, 3), 0) << "a VOR received";
  EXPECT_EQ(efis_dme_row(2, 4), 2);
  EXPECT_EQ(efis_dme_row(0, 0), 1) << "ADF";
  EXPECT_EQ(efis_dme_row(1, 3), -1) << "off draws nothing";
}

}  // namespace
