// Forest fires after a region load, over a ground of dry slope, dry flat
// and water.
#include <gtest/gtest.h>

#include <cstdlib>

#include "placement/forest_fires.h"
#include "sim/stuf.h"
#include "support/ground_mesh.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "world/yter.h"

namespace {

constexpr float half = 10000.0f;
constexpr int grass = 4, water = 1;

class forest_fires : public ::testing::Test {
 protected:
  void SetUp() override
  {
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.set_center(-122.3f, 47.5f);
    geoid.x_min = geoid.z_min = -half;
    geoid.x_max = geoid.z_max = half;
    // Flat grass in the west, a grass slope rising east from x = 0, and
    // water over the slope's far end.
    mesh.shape(0, grass);
    // 32 cells a side over 20000 m makes each cell 625 m wide; vertices run 0 to n inclusive, one
    // more than the cells.
    const int n = 1 << 5;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x) {
        float* v = mesh.vert(x, z);
        // Rises 0.4 m per metre east of x = 0, so the ground gains 2000 m by x = 5000, where the
        // water begins.
        if (v[0] > 0.0f) v[1] += 0.4f * v[0];
      }
    // Cells count along x first, so cell % n is the column: columns 24 to 31 become water, from
    // -10000 + 24 * 625 = 5000 eastwards. Both triangles of a cell need the code.
    for (int cell = 0; cell < n * n; ++cell)
      if (cell % n >= 3 * n / 4)
        for (int k = 0; k < 2; ++k) mesh.tris[static_cast<std::size_t>(2 * cell + k)].codes = water;
    yter.clear_all_checkers();
    master_region.degrees.push_back(&mesh.tile);
    stuf = stuf_record{};
    // A fixed seed makes std::rand draws repeat from run to run.
    std::srand(5);
  }
  void TearDown() override
  {
    // The region holds a bare pointer into this fixture's mesh, so it must be emptied before the
    // mesh is destroyed.
    master_region.degrees.clear();
    stuf = stuf_record{};
  }
  ground_mesh mesh{half, 6};
};

TEST_F(forest_fires, AllTenAreSetAlightOnTheDrySlope)
{
  place_forest_fires(0);
  ASSERT_EQ(stuf.fire_found, 1);
  const float* p = stuf.fire_pts[0];
  EXPECT_GT(p[0], 0.0f) << "on the slope, not the flat";
  EXPECT_LT(p[0], 0.5f * half) << "not on the water";
  EXPECT_NEAR(p[1], yter.ret_ter_y_hs(p[0], p[2], yter_checker_drop), 0.5f);
  // One site serves every fire, hence the exact comparison of x and z with fire 0.
  for (int i = 0; i < stuf_fire_points; ++i) {
    EXPECT_EQ(stuf.fire_on[i], 1) << i;
    EXPECT_EQ(stuf.fire_pts[i][0], p[0]) << i;
    EXPECT_EQ(stuf.fire_pts[i][2], p[2]) << i;
  }
}

TEST_F(forest_fires, FiresInsideTheRegionStayUnlessTheLoadIsFull)
{
  struct fire_case {
    float x;  // of the one burning fire
    int full;
    bool stays;
  } cases[] = {{-3000.0f, 0, true}, {-3000.0f, 1, false}, {half - 2000.0f, 0, false}};
  // The third case, x = 8000, lies within the 10000 m bounds yet must still be replaced, being
  // only 2000 m from the edge.
  for (const fire_case& c : cases) {
    stuf = stuf_record{};
    stuf.fire_on[2] = 1;
    stuf.fire_pts[2][0] = c.x;
    stuf.fire_pts[2][2] = 1000.0f;
    place_forest_fires(c.full);
    EXPECT_EQ(stuf.fire_found, 1) << c.x << " " << c.full;
    EXPECT_EQ(stuf.fire_pts[2][0] == c.x, c.stays) << c.x << " " << c.full;
    // Fire 0 starts unlit and a new site lights them all, so it stays out only when fire 2 was
    // kept.
    EXPECT_EQ(stuf.fire_on[0] == 0, c.stays) << "the others lit only by a new site";
  }
}

TEST_F(forest_fires, NoDrySlopeNoFire)
{
  mesh.shape(0, water);
  place_forest_fires(0);
  EXPECT_EQ(stuf.fire_found, 0);
  for (int i = 0; i < stuf_fire_points; ++i) EXPECT_EQ(stuf.fire_on[i], 0) << i;
}

}  // namespace
