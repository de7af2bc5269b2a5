/*
 * Checks the matrix that carries points from one local frame into another, with the destination
 * passed first and the source second. Two special cases, equal centres and equal longitudes, have
 * entries known in advance. The general case compares the matrix with the longer way through
 * longitude and latitude.
 */
#include <gtest/gtest.h>

#include "geoid_frames.h"
#include "utl/geoid.h"

namespace {

// The matrix is stored column by column, with the shift in elements 12 to 14. The bottom row is
// not used.
void apply(const double m[16], const double p[3], double out[3])
{
  for (int row = 0; row < 3; ++row)
    out[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
}

// The source point taken through latitude and longitude into the
// destination frame.
void via_lle(const UTL_geoid& to, const UTL_geoid& from, const double p[3], double out[3])
{
  double lon, lat, ele;
  from.xyz_to_lle(p[0], p[1], p[2], lon, lat, ele);
  // The conversion delivers floats, so this reference is itself rounded, and the comparisons need
  // a tolerance.
  float x, y, z;
  to.lle_to_xyz(lon, lat, ele, x, y, z);
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

TEST(GeoidMatrix, SameCentreGivesIdentity)
{
  const UTL_geoid g = frame_at(10.5f, 47.0f);
  double m[16];
  UTL_geoid_make_matrixd(g, g, m);
  // Elements 0, 5, 10 and 15 form the diagonal. The comparison is exact, so not even rounding
  // noise is allowed.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(m[i], i % 5 == 0 ? 1.0 : 0.0) << i;
}

TEST(GeoidMatrix, EqualLongitudeIsOneTurnAboutX)
{
  const UTL_geoid to = frame_at(10.5f, 47.0f);
  const UTL_geoid from = frame_at(10.5f, 48.0f);
  double m[16];
  UTL_geoid_make_matrixd(to, from, m);
  EXPECT_DOUBLE_EQ(m[0], 1.0);  // x stays x
  EXPECT_DOUBLE_EQ(m[1], 0.0);
  EXPECT_DOUBLE_EQ(m[2], 0.0);
  EXPECT_DOUBLE_EQ(m[4], 0.0);
  EXPECT_DOUBLE_EQ(m[8], 0.0);
  EXPECT_DOUBLE_EQ(m[12], 0.0);

  const double origin[3] = {0, 0, 0};
  double got[3];
  // The source origin maps to the matrix's shift alone, which must be where 10.5, 48 lies in the
  // destination frame.
  apply(m, origin, got);
  float x, y, z;
  to.lle_to_xyz(10.5, 48.0, 0.0, x, y, z);
  EXPECT_NEAR(got[0], x, 0.05);
  EXPECT_NEAR(got[1], y, 0.05);
  EXPECT_NEAR(got[2], z, 0.05);
  EXPECT_LT(got[2], -100000.0);  // one degree north
}

TEST(GeoidMatrix, MapsPointsLikeTheConversions)
{
  // The third pair straddles the antimeridian, where the centres are one degree of longitude apart
  // despite the signs.
  struct pair_case {
    float to_lon, to_lat, from_lon, from_lat;
  } cases[] = {
      {10.5f, 47.0f, 12.5f, 45.5f},
      {-122.5f, 37.5f, -121.5f, 37.5f},
      {179.5f, 0.0f, -179.5f, 1.0f},
      {0.5f, -60.0f, 3.5f, -58.0f},
  };
  // The point 10 km up shows whether the tilt between the two up axes is right; the origin tests
  // the shift alone.
  const double points[][3] = {{0, 0, 0}, {1000, 50, -2000}, {-50000, 300, 40000}, {0, 10000, 0}};
  for (const pair_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from_lon << "," << c.from_lat << " -> " << c.to_lon << "," << c.to_lat);
    const UTL_geoid to = frame_at(c.to_lon, c.to_lat);
    const UTL_geoid from = frame_at(c.from_lon, c.from_lat);
    double m[16];
    float mf[16];
    UTL_geoid_make_matrixd(to, from, m);
    UTL_geoid_make_matrixf(to, from, mf);
    // The float matrix must be the double one rounded element by element, not a separate
    // calculation in single precision.
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(mf[i], static_cast<float>(m[i]));
    for (const auto& p : points) {
      double got[3], want[3];
      apply(m, p, got);
      via_lle(to, from, p, want);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 1.0) << k;
    }
  }
}

}  // namespace
