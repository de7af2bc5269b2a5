// Where the random position lands, with the random numbers given.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "sim/random_position.h"

namespace {

// Hands out the numbers in order.
struct sequence {
  std::vector<double> values;
  std::size_t next = 0;
  // at() throws once the numbers run out, so a draw too many fails the test.
  double operator()() { return values.at(next++); }
};

random_position place(double s, double n, double w, double e, std::vector<double> r)
{
  sequence seq{std::move(r)};
  // Passed by reference, so the draws advance seq itself and not a copy.
  return random_position_in(s, n, w, e, std::ref(seq));
}

}  // namespace

TEST(RandomPosition, DrawsLatitudeLongitudeElevationHeadingInOrder)
{
  // The range is drawn in by half a degree at each end: 0.0 gives 40 + 0.5 = 40.5, and 0.5 gives
  // the middle, -121.5. A heading draw of 0.75 is three quarters of a turn, 270.
  const random_position p = place(40.0, 43.0, -123.0, -120.0, {0.0, 0.5, 0.25, 0.75});
  EXPECT_DOUBLE_EQ(p.lat, 40.5);
  EXPECT_DOUBLE_EQ(p.lon, -121.5);
  EXPECT_DOUBLE_EQ(p.ele_mtr, 2500.0);
  EXPECT_FLOAT_EQ(p.psi_true, 270.0f);
}

TEST(RandomPosition, WrapsPastThePolesAndTheDateLine)
{
  // In the first case the draws of 1.0 give 94.5 and 189.5, which wrap to -85.5 and -170.5.
  const struct {
    double s, n, w, e, r_lat, r_lon, lat, lon;
  } cases[] = {
      {86.0, 95.0, 170.0, 190.0, 1.0, 1.0, 94.5 - 180.0, 189.5 - 360.0},
      {-95.0, -86.0, -190.0, -170.0, 0.0, 0.0, -94.5 + 180.0, -189.5 + 360.0},
      {88.0, 92.0, -10.0, 10.0, 0.5, 0.5, 90.0, 0.0},  // exactly on the pole stays
  };
  for (const auto& c : cases) {
    const random_position p = place(c.s, c.n, c.w, c.e, {c.r_lat, c.r_lon, 0.0, 0.0});
    EXPECT_NEAR(p.lat, c.lat, 1e-9);
    EXPECT_NEAR(p.lon, c.lon, 1e-9);
    EXPECT_GE(p.lat, -90.0);
    EXPECT_LE(p.lat, 90.0);
    EXPECT_GE(p.lon, -180.0);
    EXPECT_LE(p.lon, 180.0);
  }
}
