/*
 * Checks the conversion between longitude, latitude and elevation and a frame's local x, y, z, in
 * which x points east, y up and z south. Expected positions come from values worked by hand and
 * from a separate vector projection, and round trips then test the way back. The last test looks
 * at the region limits that centring a frame derives.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geoid_frames.h"
#include "utl/geoid.h"

namespace {

// The same radius that frame_at gives planet 0; the two have to agree for the expected values to
// hold.
constexpr double R = 6378145.0;
constexpr double deg = 0.017453292519943278;

struct xyz {
  double x, y, z;
};

// The same point worked out independently: earth-centred vectors projected
// on the east, up and south axes of the frame's centre.
xyz reference_local(const UTL_geoid& g, double lon, double lat, double ele)
{
  const double lam = lon * deg, phi = lat * deg;
  const double lam0 = g.lon_ctr * deg, phi0 = g.lat_ctr * deg;
  const double r = R + ele;
  // Earth-centred axes: x leaves through latitude 0, longitude 0, and z through the north pole.
  const double p[3] = {r * std::cos(phi) * std::cos(lam), r * std::cos(phi) * std::sin(lam), r * std::sin(phi)};
  const double up[3] = {std::cos(phi0) * std::cos(lam0), std::cos(phi0) * std::sin(lam0), std::sin(phi0)};
  const double east[3] = {-std::sin(lam0), std::cos(lam0), 0.0};
  const double north[3] = {-std::sin(phi0) * std::cos(lam0), -std::sin(phi0) * std::sin(lam0), std::cos(phi0)};
  double d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = p[i] - R * up[i];
  auto dot = [&](const double* a) { return a[0] * d[0] + a[1] * d[1] + a[2] * d[2]; };
  // The frame's z grows southward, so the northward part changes sign.
  return {dot(east), dot(up), -dot(north)};
}

struct convert_case {
  const char* what;
  float ctr_lon, ctr_lat;
  double lon, lat, ele;
  double x, y, z;  // worked by hand
};

// R sin 1 deg = 111313.979, R (cos 1 deg - 1) = -971.422.
const convert_case hand_cases[] = {
    {"centre", 0, 0, 0, 0, 0, 0, 0, 0},
    {"centre raised", 0, 0, 0, 0, 1000, 0, 1000, 0},
    {"one degree east", 0, 0, 1, 0, 0, 111313.979, -971.422, 0},
    {"one degree north", 0, 0, 0, 1, 0, 0, -971.422, -111313.979},
    {"north pole", 0, 0, 0, 90, 0, 0, -R, -R},
    {"south pole", 0, 0, 0, -90, 0, 0, -R, R},
    {"antimeridian", 0, 0, 180, 0, 0, 0, -2 * R, 0},
    {"antimeridian from the west", 0, 0, -180, 0, 0, 0, -2 * R, 0},
    {"off-centre frame centre", 10.5f, 47, 10.5, 47, 0, 0, 0, 0},
    {"across the antimeridian", 179.5f, 0, -179.5, 0, 0, 111313.979, -971.422, 0},
};

TEST(GeoidConvert, MatchesHandWorkedValues)
{
  // For the north pole seen from 0, 0 the vector (0, 0, R) minus the origin (R, 0, 0) lies R below
  // the frame and R north of it, giving y = -R and z = -R. From 179.5 to -179.5 is one degree
  // east, not 359 west.
  for (const convert_case& c : hand_cases) {
    SCOPED_TRACE(c.what);
    const UTL_geoid g = frame_at(c.ctr_lon, c.ctr_lat);
    float x, y, z;
    g.lle_to_xyz(c.lon, c.lat, c.ele, x, y, z);
    // About 0.65 m. Floats near 2R, some 12.8 million, are a whole metre apart, so a much tighter
    // bound would make no sense there.
    const double tol = 1e-7 * R + 0.01;
    EXPECT_NEAR(x, c.x, tol);
    EXPECT_NEAR(y, c.y, tol);
    EXPECT_NEAR(z, c.z, tol);
  }
}

struct far_case {
  float ctr_lon, ctr_lat;
  double lon, lat, ele;
};

// Shared by the projection and the round-trip test. The rows include near neighbours, the far side
// of the planet, a frame close to the pole, a crossing of the antimeridian and a point below sea
// level.
const far_case far_cases[] = {
    {10.5f, 47.0f, 11.2, 46.3, 350.0},
    {-122.5f, 37.5f, -121.0, 39.0, 12000.0},
    {-122.5f, 37.5f, 150.0, -33.0, 0.0},
    {151.5f, -33.5f, 152.0, -34.0, -420.0},
    {0.0f, 89.0f, 179.0, 89.5, 100.0},
    {-179.5f, -60.0f, 179.0, -61.0, 3000.0},
    {45.0f, 0.0f, -135.0, 0.0, 0.0},
    {0.5f, 0.0f, 0.0, 0.0, 30480.0},
};

TEST(GeoidConvert, FarPointsMatchAnIndependentProjection)
{
  for (const far_case& c : far_cases) {
    SCOPED_TRACE(testing::Message() << c.lon << "," << c.lat << " in frame " << c.ctr_lon << "," << c.ctr_lat);
    const UTL_geoid g = frame_at(c.ctr_lon, c.ctr_lat);
    const xyz want = reference_local(g, c.lon, c.lat, c.ele);
    float x, y, z;
    g.lle_to_xyz(c.lon, c.lat, c.ele, x, y, z);
    // Single-precision delivery: a few units in the last place of 2R.
    const double tol = 2.0;
    EXPECT_NEAR(x, want.x, tol);
    EXPECT_NEAR(y, want.y, tol);
    EXPECT_NEAR(z, want.z, tol);
  }
}

TEST(GeoidConvert, RoundTripsWithinSinglePrecision)
{
  for (const far_case& c : far_cases) {
    SCOPED_TRACE(testing::Message() << c.lon << "," << c.lat << " in frame " << c.ctr_lon << "," << c.ctr_lat);
    const UTL_geoid g = frame_at(c.ctr_lon, c.ctr_lat);
    float x, y, z;
    g.lle_to_xyz(c.lon, c.lat, c.ele, x, y, z);
    double lon, lat, ele;
    g.xyz_to_lle(x, y, z, lon, lat, ele);
    // 2e-6 degrees of latitude is about 0.2 m on the ground.
    EXPECT_NEAR(lat, c.lat, 2e-6);
    // The highest latitude in the table is 89.5, so each present row is checked; the condition
    // matters for rows added nearer the pole.
    if (std::fabs(c.lat) < 89.9) {  // longitude is meaningless at a pole
      EXPECT_NEAR(lon, c.lon, 4e-5);
    }
    EXPECT_NEAR(ele, c.ele, 1.0);
  }
}

TEST(GeoidConvert, NearTheCentreTheRoundTripIsCentimetreExact)
{
  // The point is little more than 2 km from the centre, where floats are less than a millimetre
  // apart, so the bounds can be far tighter than for distant points.
  const UTL_geoid g = frame_at(10.5f, 47.0f);
  float x, y, z;
  g.lle_to_xyz(10.51, 47.02, 123.0, x, y, z);
  double lon, lat, ele;
  g.xyz_to_lle(x, y, z, lon, lat, ele);
  EXPECT_NEAR(lon, 10.51, 1e-6);
  EXPECT_NEAR(lat, 47.02, 1e-7);
  EXPECT_NEAR(ele, 123.0, 0.01);
}

TEST(GeoidConvert, JustWestOfTheAntimeridianComesBackJustBelow180)
{
  // Longitude -180.01 is the same meridian as 179.99, and the way back must give the form that
  // does not exceed 180, whichever side the frame's centre lies on.
  for (float ctr : {0.0f, 179.5f, -179.5f}) {
    SCOPED_TRACE(ctr);
    const UTL_geoid g = frame_at(ctr, 0.0f);
    float x, y, z;
    g.lle_to_xyz(-180.01, 0.0, 0.0, x, y, z);
    double lon, lat, ele;
    g.xyz_to_lle(x, y, z, lon, lat, ele);
    EXPECT_LE(lon, 180.0);
    EXPECT_NEAR(lon, 179.99, 4e-5);
  }
}

TEST(GeoidConvert, AxesPointEastUpSouth)
{
  const UTL_geoid g = frame_at(0.0f, 0.0f);
  float x, y, z;
  // A step north of about 111 m along the centre's own meridian: z falls while x stays 0.
  g.lle_to_xyz(0.0, 0.001, 0.0, x, y, z);
  EXPECT_LT(z, 0.0f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  g.lle_to_xyz(0.001, 0.0, 0.0, x, y, z);
  EXPECT_GT(x, 0.0f);
  EXPECT_FLOAT_EQ(z, 0.0f);
}

TEST(GeoidFrame, CentringFillsTheRegionFields)
{
  UTL_geoid g = frame_at(9.5f, 47.0f);
  // Marker values; frame_at has centred the frame once already, and centring it again must not
  // touch them.
  g.west_i = 4;
  g.south_i = 5;
  g.set_center(9.5f, 47.0f);
  EXPECT_EQ(g.west_i, 4);  // a private frame's corner is left alone
  EXPECT_EQ(g.south_i, 5);
  // The frame is 3 degrees wide and 2 high, so it reaches 1.5 to either side of 9.5 and 1 to
  // either side of 47.
  EXPECT_FLOAT_EQ(g.west, 8.0f);
  EXPECT_FLOAT_EQ(g.east, 11.0f);
  EXPECT_FLOAT_EQ(g.south, 46.0f);
  EXPECT_FLOAT_EQ(g.north, 48.0f);
  EXPECT_DOUBLE_EQ(g.sin_lat, std::sin(47.0 * deg));
  // Widest at 46 degrees: 1.5 * 60 * 1852 * cos 46.
  EXPECT_NEAR(g.x_max, 115785.657, 0.01);
  EXPECT_FLOAT_EQ(g.x_min, -g.x_max);
  // Half the height is one degree, 60 * 1852 = 111120 m.
  EXPECT_NEAR(g.z_max, 111120.0, 0.01);
  EXPECT_FLOAT_EQ(g.z_min, -g.z_max);
}

}  // namespace
