// ATC geometry: great-circle legs, projections, positions as text and
// points along a heading.
#include <gtest/gtest.h>

#include <string>

#include "atc/atc_geometry.h"
#include "atc/atc_utils.h"
#include "support/default_airports.h"

TEST(AtcGeometry, great_circle_legs_with_their_pole_and_zero_length_cases)
{
  // A degree of latitude is 60 miles, so the legs from the poles' edges to latitude 80 measure
  // about 600. Due north reads 360, which leaves a course of 0 to the leg without length.
  struct leg_case {
    Point2 a, b;
    float nm, course;
  } cases[] = {
      {{0, 0}, {0, 1}, 60.0f, 360.0f},         // a degree north: 360, not 0
      {{0, 0}, {1, 0}, 60.0f, 90.0f},          // a degree east on the equator
      {{10, 20}, {10, 19}, 60.0f, 180.0f},     // south
      {{5, 5}, {5, 5}, 0.0f, 0.0f},            // no leg
      {{0, 89.9999}, {10, 80}, 600.0f, 179.99998f},  // from the north pole's edge
      {{0, -89.9999}, {10, -80}, 600.0f, 359.99997f},
  };
  for (const leg_case& c : cases) {
    // Starting at -1 makes an output that was never written fail, even where 0 is expected.
    float nm = -1.0f, course = -1.0f;
    ATCUtilsGreatCircleLeg(c.a, c.b, &nm, &course);
    EXPECT_NEAR(nm, c.nm, 0.6f) << c.a.x << "," << c.a.y;
    EXPECT_NEAR(course, c.course, 0.01f) << c.a.x << "," << c.a.y;
  }
  float nm = 0.0f;
  // The course pointer may be null when just the distance is wanted.
  ATCUtilsGreatCircleLeg({-122.3, 47.4}, {-122.3, 47.5}, &nm, nullptr);
  EXPECT_NEAR(nm, ATCGeomDistBetweenLonLatPts({-122.3, 47.4}, {-122.3, 47.5}), 0.01f);
}

TEST(AtcGeometry, projections_positions_as_text_and_points_along_headings)
{
  const Segment2 s{{0, 0}, {10, 0}};
  const Point2 foot = ATCGeomProjectPoint(s, {4, 3});
  EXPECT_DOUBLE_EQ(foot.x, 4.0);
  EXPECT_DOUBLE_EQ(foot.y, 0.0);
  // The ratio is not clamped: 15 along a segment of length 10 gives 1.5. A segment of no length
  // yields its start point and ratio 0.
  EXPECT_FLOAT_EQ(ATCGeomRatioAlong(s, {15, 1}), 1.5f);
  const Segment2 dot{{2, 2}, {2, 2}};
  const Point2 start = ATCGeomProjectPoint(dot, {7, 9});
  EXPECT_DOUBLE_EQ(start.x, 2.0);
  EXPECT_DOUBLE_EQ(start.y, 2.0);
  EXPECT_EQ(ATCGeomRatioAlong(dot, {7, 9}), 0.0f);

  struct text_case {
    float lat, lon;
    const char* text;
  } texts[] = {{47.45f, -122.31f, "4727N12218W"}, {-33.95f, 151.18f, "3357S15110E"}, {0.5f, 0.25f, "0030N00015E"}};
  // For example 151.18 has 0.18 * 60 = 10.8 minutes and is written as 10, so reading the text back
  // may miss by up to a minute.
  for (const text_case& c : texts) {
    EXPECT_EQ(ATCUtilsLatLonToString(c.lat, c.lon), c.text);
    float lat = 0.0f, lon = 0.0f;
    ASSERT_TRUE(ATCUtilsLatLonStringToFloat(c.text, lat, lon));
    // Minutes come from hundredths of a degree, truncated.
    EXPECT_NEAR(lat, c.lat, 1.0f / 60.0f) << c.text;
    EXPECT_NEAR(lon, c.lon, 1.0f / 60.0f) << c.text;
  }
  float lat = 0.0f, lon = 0.0f;
  EXPECT_FALSE(ATCUtilsLatLonStringToFloat("47N", lat, lon));

  set_earth_frame(-122.3f, 47.45f);
  // The point is sought far from the frame's centre, and the saved copy shows that the search
  // leaves the global frame unchanged.
  const UTL_geoid before = geoid;
  const Point2 p = ATCUtilsFindPoint({-100.0, 40.0}, 90, 60.0f);
  EXPECT_NEAR(ATCGeomDistBetweenLonLatPts({-100.0, 40.0}, p), 60.0f, 0.3f);
  EXPECT_NEAR(p.y, 40.0, 0.02);
  EXPECT_GT(p.x, -100.0);
  EXPECT_EQ(geoid.lon_rad, before.lon_rad) << "the global frame stays where it was";
  EXPECT_EQ(geoid.lat_rad, before.lat_rad);
}
