/*
 * Checks the generated ground at known places, on and around runways, and the parser that supplies
 * those runways. Most checks share one field built from the region's features and the default
 * airport file; the blend test builds a second one without airports to learn the natural ground.
 * Elevations are in metres, while the airport text gives feet, hence the conversion factor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "airport_areas.h"
#include "height_field.h"

namespace scenery_gen {
namespace {

constexpr double feet = 0.3048;

// Built on the first call and then shared, so the airport file is read for it only once; the tests
// only read from it.
const height_field& field()
{
  static const height_field f(pacific_northwest(), read_runway_areas(ZV_APT_DAT));
  return f;
}

struct place {
  const char* name;
  double lat, lon;
  bool water;
  double min_m, max_m;
};

TEST(HeightField, IsShapedLikeTheRegion)
{
  // Sea places have equal bounds, so they must be exactly 0 m, while the lake is water at its own
  // level of 4.27 m. The Pacific point works out at -124.40, about 0.4 degrees west of the coast
  // line at that latitude.
  const place places[] = {
      {"East Passage, west of the airport", 47.45, -122.385, true, 0.0, 0.0},
      {"Elliott Bay", 47.61, -122.37, true, 0.0, 0.0},
      {"Hood Canal", 47.60, -122.98, true, 0.0, 0.0},
      {"the Pacific", 47.30, -124.0 + 0.05 - 0.45, true, 0.0, 0.0},
      {"Lake Washington, above the sea", 47.62, -122.255, true, 4.0, 5.0},
      {"Vashon Island", 47.42, -122.46, false, 1.0, 400.0},
      {"the lowland east of the airport", 47.45, -122.20, false, 20.0, 400.0},
      {"the Cascade crest", 47.45, -121.30, false, 1000.0, 4000.0},
      {"the Olympics", 47.78, -123.55, false, 1200.0, 3500.0},
      {"Mount Rainier's summit", 46.853, -121.760, false, 4000.0, 4500.0},
      {"Mount St. Helens", 46.191, -122.195, false, 2300.0, 2700.0},
  };
  for (const place& p : places) {
    const ground_sample g = field().at(p.lat, p.lon);
    EXPECT_EQ(g.water, p.water) << p.name;
    EXPECT_GE(g.elevation_m, p.min_m) << p.name;
    EXPECT_LE(g.elevation_m, p.max_m) << p.name;
  }
  // Rising ground from the sound to the mountains along the airport's latitude.
  EXPECT_LT(field().at(47.45, -122.0).elevation_m, field().at(47.45, -121.5).elevation_m);
}

TEST(HeightField, EveryDefaultRunwayInTheRegionIsAtItsAirportsElevation)
{
  int checked = 0;
  for (const runway_area& a : read_runway_areas(ZV_APT_DAT)) {
    // Both ends and the middle of each runway are tried, and points outside the region are skipped
    // one by one.
    for (double t : {0.0, 0.5, 1.0}) {
      const double lat = a.geo1.lat + t * (a.geo2.lat - a.geo1.lat), lon = a.geo1.lon + t * (a.geo2.lon - a.geo1.lon);
      if (lat < 46.0 || lat > 48.0 || lon < -124.0 || lon > -121.0) continue;
      const ground_sample g = field().at(lat, lon);
      EXPECT_EQ(g.water, a.water) << a.airport;
      // Compared without a tolerance band: on a runway the airport's weight is 1, so no natural
      // ground or noise may show through.
      EXPECT_DOUBLE_EQ(g.elevation_m, a.elevation_m) << a.airport;
      EXPECT_EQ(g.airport, 1.0) << a.airport;
      ++checked;
    }
  }
  // Without this count the test would pass even if the region filter skipped every point.
  EXPECT_GE(checked, 7 * 3);  // KSEA's three runways, KBFI, the strips, the lane and the pad
  EXPECT_DOUBLE_EQ(field().at(47.4499, -122.3118).elevation_m, 433 * feet);
}

TEST(HeightField, BlendsBackToTheNaturalGroundAwayFromARunway)
{
  // A kilometre east of KSEA's easternmost runway, inside the blend: between
  // the airport's elevation and the ground as it would be without airports.
  const height_field natural(pacific_northwest(), {});
  // A degree of longitude is about 75.9 km at this latitude, so 1 / 75.9 degrees is one kilometre.
  const double lat = 47.45, lon = -122.3078 + 1.0 / 75.9;
  const ground_sample g = field().at(lat, lon);
  EXPECT_GT(g.airport, 0.0);
  EXPECT_LT(g.airport, 1.0);
  const double own = natural.at(lat, lon).elevation_m, airport = 433 * feet;
  // If both heights were nearly equal, the strict comparisons below would have no room between
  // them and would prove nothing.
  ASSERT_GT(std::abs(own - airport), 1.0);
  EXPECT_GT(g.elevation_m, std::min(own, airport));
  EXPECT_LT(g.elevation_m, std::max(own, airport));
  // Beyond the blend the airports change nothing.
  EXPECT_EQ(field().at(lat, -122.3078 + 3.0 / 75.9).elevation_m, natural.at(lat, -122.3078 + 3.0 / 75.9).elevation_m);
}

TEST(AirportAreas, ReadsRunwaysLanesAndPadsOfTheAirportsAboveThem)
{
  const std::string text =
      "I\n1000 Version\n\n"
      "100 45 1 0 0.25 1 2 1 16 47.0 -122.0 0 0 3 0 0 0 34 47.1 -122.0 0 0 3 0 0 0\n"  // no airport yet
      "1 100 1 0 KAAA Alpha\n"
      "100 30.00 1 0 0.25 1 2 1 16 47.0 -122.0 0 0 3 0 0 0 34 47.1 -122.0 0 0 3 0 0 0\n"
      "100 30.00 1 0 0.25 1 2 1 16 47.0\n"  // cut short: skipped
      "14 47.0 -122.0 100 0 Tower\n"
      "16 10 0 0 ZW99 Lane\n"
      "101 60.00 1 16 47.2 -122.1 34 47.3 -122.1\n"
      "17 50 0 0 ZH99 Pad\n"
      "102 H1 47.4 -122.2 0.00 20.00 10.00 2 0 0 0.25 1\n"
      "99\n";
  // Only three of the rows yield areas: the runway before the first airport, the cut-short one and
  // the tower row give none.
  const std::vector<runway_area> a = parse_runway_areas(text);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].airport, "KAAA");
  EXPECT_DOUBLE_EQ(a[0].elevation_m, 100 * feet);
  // The file gives full widths in metres: 30 m becomes a half width of 0.015 km.
  EXPECT_DOUBLE_EQ(a[0].half_width_km, 0.015);
  EXPECT_FALSE(a[0].water);
  EXPECT_EQ(a[1].airport, "ZW99");
  EXPECT_TRUE(a[1].water);
  EXPECT_DOUBLE_EQ(a[1].half_width_km, 0.03);
  EXPECT_EQ(a[2].airport, "ZH99");
  EXPECT_DOUBLE_EQ(a[2].half_width_km, 0.01);  // the larger of length and width
  // At the pad's own position the distance is zero, not minus its half width.
  EXPECT_DOUBLE_EQ(distance_to_area(a[2], to_km(47.4, -122.2)), 0.0);
}

}  // namespace
}  // namespace scenery_gen
