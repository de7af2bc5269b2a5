// The water reflection's camera and target size, and the fog distances a
// world pass hands to the terrain shaders.
#include <gtest/gtest.h>

#include "world/world_pass_fog.h"
#include "world/world_reflection.h"

TEST(world_mirror_camera, AboveLevelWaterTheCameraGoesUnderAndLooksUpRolledTheOtherWay)
{
  Plane3 sea;  // y = 0
  struct {
    world_camera_pose cam, want;
  } cases[] = {
      {{10, 100, -20, 30, -10, 5}, {10, -100, -20, 30, 10, -5}},
      {{0, 50, 0, 200, 0, 0}, {0, -50, 0, -160, 0, 0}},  // headings come back in -180..180
      {{0, 3, 0, 0, 45, -20}, {0, -3, 0, 0, -45, 20}},
  };
  for (const auto& c : cases) {
    const world_camera_pose m = world_mirror_camera(sea, c.cam);
    SCOPED_TRACE(testing::Message() << "heading " << c.cam.psi << " pitch " << c.cam.the << " roll " << c.cam.phi);
    EXPECT_NEAR(m.x, c.want.x, 1e-6);
    EXPECT_NEAR(m.y, c.want.y, 1e-6);
    EXPECT_NEAR(m.z, c.want.z, 1e-6);
    EXPECT_NEAR(m.psi, c.want.psi, 1e-3);
    EXPECT_NEAR(m.the, c.want.the, 1e-3);
    EXPECT_NEAR(m.phi, c.want.phi, 1e-3);
  }
}

TEST(world_mirror_camera, WaterAboveSeaLevelMirrorsAboutItsOwnHeight)
{
  Plane3 lake;
  lake.d = 400.0;  // a lake surface 400 m up
  const world_camera_pose m = world_mirror_camera(lake, {0, 450, 0, 90, -5, 0});
  EXPECT_NEAR(m.y, 350.0, 1e-6);
  EXPECT_NEAR(m.psi, 90.0, 1e-3);
  EXPECT_NEAR(m.the, 5.0, 1e-3);
}

TEST(world_reflection_side, DetailPicksTheTargetSizeOneStepCoarserWithoutShaders)
{
  struct {
    int detail;
    bool glsl;
    int side;
  } cases[] = {{0, true, 256}, {1, true, 256}, {2, true, 512}, {3, true, 512}, {4, true, 1024},
               {-1, true, 1024}, {1, false, 512}, {2, false, 512}, {3, false, 1024}};
  for (const auto& c : cases) EXPECT_EQ(world_reflection_side(c.detail, c.glsl), c.side) << c.detail << c.glsl;
}

TEST(world_pass_fog, DistancesLieInsideTheFogBand)
{
  struct {
    float fs, fe, fade, vis;
    world_pass_fog want;
  } cases[] = {
      // Scenery ends halfway into the fog: g1 halfway, g2 an eighth short of the start.
      {1000, 3000, 1500, 2000, {2000, 875, 1000, 2000}},
      // Scenery beyond the fog: g1 at the fog end's mirror, the start itself.
      {1000, 3000, 500, 9000, {1000, 750, 500, 3000}},
      // Scenery ends before the fog starts.
      {1000, 3000, 200, 800, {3000, 1000, 200, 800}},
      // No fog band at all: the middle choice.
      {2000, 2000, 5000, 8000, {2000, 1750, 2000, 2000}},
  };
  for (const auto& c : cases) {
    const world_pass_fog f = world_pass_fog_for(c.fs, c.fe, c.fade, c.vis);
    SCOPED_TRACE(testing::Message() << c.fs << ".." << c.fe << " fade " << c.fade << " vis " << c.vis);
    EXPECT_FLOAT_EQ(f.g1, c.want.g1);
    EXPECT_FLOAT_EQ(f.g2, c.want.g2);
    EXPECT_FLOAT_EQ(f.w0, c.want.w0);
    EXPECT_FLOAT_EQ(f.w1, c.want.w1);
  }
}

TEST(world_pass_fog, PlanetShowsOnlyWhereTheFogReachesPastTheSceneryAndNeverInTheWater)
{
  EXPECT_TRUE(world_pass_draws_planet(0, 5000, 4000));
  EXPECT_TRUE(world_pass_draws_planet(0, 4000, 4000));
  EXPECT_FALSE(world_pass_draws_planet(0, 3000, 4000));
  EXPECT_FALSE(world_pass_draws_planet(1, 5000, 4000));
}
