// The magnetic-variation grid and its look-up.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fm/fm_mag_var.h"

namespace {

// Declinations of the 2020 field at well-known places, westerly positive
// (the grid's sign): a 5-degree grid read bilinearly stays within a couple
// of degrees of them.
struct place_case {
  const char* name;
  float lat, lon, variation;
};

TEST(nav_mag_var, well_known_places_read_their_variation)
{
  const place_case cases[] = {
      {"Seattle KSEA", 47.45f, -122.31f, -15.3f}, {"New York", 40.7f, -74.0f, 12.9f},
      {"Denver", 39.7f, -105.0f, -7.9f},          {"London", 51.5f, -0.1f, 0.0f},
      {"Tokyo", 35.7f, 139.7f, 7.6f},             {"Sydney", -33.9f, 151.2f, -12.8f},
      {"Sao Paulo", -23.5f, -46.6f, 21.8f},       {"Cape Town", -33.9f, 18.4f, 25.5f},
  };
  for (const place_case& c : cases) EXPECT_NEAR(fm_mag_var_at(c.lat, c.lon), c.variation, 2.0f) << c.name;
}

TEST(nav_mag_var, grid_points_read_their_own_value_and_the_edges_close)
{
  EXPECT_FLOAT_EQ(fm_mag_var_at(45.0f, -125.0f), raw_mag_var[27][11]);
  // 90 N reads the last row exactly, even though its cell is the one below.
  EXPECT_FLOAT_EQ(fm_mag_var_at(90.0f, 0.0f), raw_mag_var[36][36]);
  EXPECT_FLOAT_EQ(fm_mag_var_at(-90.0f, 0.0f), raw_mag_var[0][36]);
  for (int r = 0; r < mag_var_rows; ++r) EXPECT_EQ(raw_mag_var[r][0], raw_mag_var[r][mag_var_cols - 1]) << r;
  EXPECT_FLOAT_EQ(fm_mag_var_at(10.0f, 180.0f), raw_mag_var[20][72]);
}

TEST(nav_mag_var, a_position_that_is_not_a_number_reads_zero)
{
  EXPECT_EQ(fm_mag_var_at(std::numeric_limits<float>::quiet_NaN(), 10.0f), 0.0f);
  EXPECT_EQ(fm_mag_var_at(10.0f, std::numeric_limits<float>::infinity()), 0.0f);
}

}  // namespace
