/*
 * Runs the town and beach builders on empty tile descriptions, mostly over the mesh of the
 * airport's tile, which is built once and kept, and checks the counts they return and the
 * definitions and point pools they leave behind.
 */
#include "town_placements.h"

#include <gtest/gtest.h>

#include <cmath>

#include "airport_areas.h"
#include "default_region.h"
#include "facade_art.h"
#include "height_field.h"
#include "tile_mesh.h"

namespace scenery_gen {
namespace {

const tile_mesh& airport_mesh()
{
  static const height_field f(pacific_northwest(), read_runway_areas(ZV_APT_DAT));
  static const tile_mesh m = build_tile_mesh(f, 47, -123);
  return m;
}

TEST(TownPlacements, TownStandsAroundTheAirportAndOffTheAirfield)
{
  dsf_tile_desc d;
  const int n = add_town_polygons(d, airport_mesh());
  EXPECT_GT(n, 50) << "a town, not a few houses";
  ASSERT_EQ(d.polygon_defs.size(), 3u);
  EXPECT_EQ(d.polygon_defs[2], world_art::office_facade_path);
  ASSERT_EQ(d.pools16.size(), 1u);
  const auto& p = d.pools16[0].points;
  // Points are longitude, latitude pairs. The builder keeps building centres out of the box, not
  // corners, which can reach up to 20 m further in; the 0.001 degree margin, at least 75 m, allows
  // for that.
  for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
    const bool on_field = std::fabs(p[i + 1] - town_centre_lat) < airfield_half_lat - 0.001 &&
                          std::fabs(p[i] - town_centre_lon) < airfield_half_lon - 0.001;
    EXPECT_FALSE(on_field) << p[i] << " " << p[i + 1];
  }
  dsf_tile_desc far;
  EXPECT_EQ(add_town_polygons(far, build_tile_mesh(height_field(pacific_northwest(), {}), 40, -123)), 0);
}

TEST(TownPlacements, BeachesRunAlongTheCoast)
{
  dsf_tile_desc d;
  const int n = add_beach_polygons(d, airport_mesh());
  EXPECT_GT(n, 0);
  ASSERT_EQ(d.polygon_defs.size(), 1u);
  EXPECT_EQ(d.polygon_defs[0], world_art::beach_path);
  EXPECT_EQ(d.pools16.at(0).planes, 3) << "longitude, latitude and the beach kind";
}

}  // namespace
}  // namespace scenery_gen
