// Ships put on open water after a region load, over a region as wide as
// the simulator's (some 200 km), whose sea follows the curve of the earth.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/fixed_tables.h"
#include "support/ground_mesh.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "weapons/boat.h"
#include "weapons/boat_place.h"
#include "world/yter.h"

namespace {

constexpr float half = 100000.0f;
// Land reaches this far from the frame's origin in every direction: where
// the sea begins, it lies well below the origin's level plane (the curve
// drops 160 m at 45 km).
constexpr float land_half = 45000.0f;

class boat_place : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.set_center(-124.5f, 47.0f);
    geoid.x_min = geoid.z_min = -half;
    geoid.x_max = geoid.z_max = half;
    master_region.degrees.push_back(&mesh.tile);
    boat = {};
  }
  void TearDown() override { master_region.degrees.clear(); }

  // The sea at the given elevation, with an island of grass around the
  // origin.
  void island_in_sea(float sea_elevation)
  {
    mesh.shape(sea_elevation, yter_water);
    const int n = 1 << (levels - 1);
    for (int cz = 0; cz < n; ++cz)
      for (int cx = 0; cx < n; ++cx) {
        const float* corner = mesh.vert(cx, cz);
        const float* across = mesh.vert(cx + 1, cz + 1);
        const bool land = std::fabs(corner[0]) < land_half && std::fabs(across[0]) < land_half &&
                          std::fabs(corner[2]) < land_half && std::fabs(across[2]) < land_half;
        if (!land) continue;
        for (int k = 0; k < 2; ++k) mesh.tris[static_cast<std::size_t>(2 * (cz * n + cx) + k)].codes = yter_grass;
      }
    yter.clear_all_checkers();
  }

  static constexpr int levels = 7;  // 64 cells a side, about 3 km each
  ground_mesh mesh{half, levels};
};

}  // namespace

TEST_F(boat_place, ShipsGoOnTheSeaBeyondTheIslandWhereTheEarthCurvesAway)
{
  island_in_sea(0.0f);
  boat_place_on_water(1);
  for (int i : {boat_carrier, boat_frigate, boat_oil_rig}) {
    const boat_class& b = boat[static_cast<std::size_t>(i)];
    ASSERT_TRUE(b.afloat) << "ship " << i << " found no open water";
    EXPECT_TRUE(std::fabs(b.x) > land_half || std::fabs(b.z) > land_half) << "ship " << i << " on the island";
    for (float dx : {-2000.0f, 0.0f, 2000.0f})
      for (float dz : {-2000.0f, 0.0f, 2000.0f})
        EXPECT_EQ(yter.terrain_is_wet(b.x + dx, b.z + dz, 7), 1) << "ship " << i << " near the shore";
    EXPECT_NEAR(b.y, yter_sphere_height(b.x, b.z), 1.0f) << "ship " << i << " at the height of the sea";
    EXPECT_LT(b.y, -100.0f) << "ship " << i << " is where the sea lies below the origin's level";
  }
}

TEST_F(boat_place, ALakeHighAboveTheSeaIsNoPlaceForShips)
{
  island_in_sea(500.0f);
  boat[boat_carrier].x = 1234.0f;
  boat_place_on_water(1);
  EXPECT_FALSE(boat[boat_carrier].afloat);
  EXPECT_EQ(boat[boat_carrier].x, 1234.0f) << "a ship with no water to go to stays where it was";
}
