// The planet's tile block: tile file names, the block's wrap at the
// antimeridian and repeat at the poles, the part of a hemisphere image a
// tile falls back to, and when the block rebuilds.
#include <gtest/gtest.h>

#include <cmath>

#include "windows/plan_tiles.h"

TEST(plan_tiles, TileNamesCarryTheSouthWestCorner)
{
  const struct {
    int L, B;
    bool normal;
    const char* name;
  } cases[] = {
      {100, 130, false, "+40-080.png"}, {100, 130, true, "+40-080-nrm.png"}, {0, 0, false, "-90-180.png"},
      {180, 90, false, "+00+000.png"},  {350, 170, false, "+80+170.png"},   {175, 85, false, "-05-005.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(plan_tile_name(c.L, c.B, c.normal), c.name) << c.L << "," << c.B;
}

TEST(plan_tiles, TheBlockWrapsInLongitudeAndRepeatsThePolarRows)
{
  // The region's west and south edges pick the centre tile, truncating.
  EXPECT_EQ(plan_lon_index(-122), 50);
  EXPECT_EQ(plan_lat_index(47), 130);
  EXPECT_EQ(plan_lon_index(179), 350);
  // At the antimeridian the tile east of index 350 is index 0.
  EXPECT_EQ(plan_block_lon(350, 0), 340);
  EXPECT_EQ(plan_block_lon(350, 2), 0);
  EXPECT_EQ(plan_block_lon(0, 0), 350);
  // Near the poles the outer row repeats the polar one.
  EXPECT_EQ(plan_block_lat(0, 0), 0);
  EXPECT_EQ(plan_block_lat(0, 1), 0);
  EXPECT_EQ(plan_block_lat(170, 2), 170);
  EXPECT_EQ(plan_block_lat(130, 2), 140);
}

TEST(plan_tiles, ATileWithoutItsOwnImageShowsItsPartOfTheHemisphere)
{
  const struct {
    int L, B, tex;
    float rect[4];
  } cases[] = {
      {100, 130, plan_tex_west, {100.0f / 180, 130.0f / 180, 110.0f / 180, 140.0f / 180}},
      {190, 0, plan_tex_east, {10.0f / 180, 0.0f, 20.0f / 180, 10.0f / 180}},
      {170, 170, plan_tex_west, {170.0f / 180, 170.0f / 180, 1.0f, 1.0f}},
      {100, 130, 0, {0.0f, 0.0f, 1.0f, 1.0f}},  // its own image, whole
  };
  for (const auto& c : cases) {
    float r[4];
    plan_tile_tex_rect(c.L, c.B, c.tex, r);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(r[k], c.rect[k], 1e-6f) << c.L << "," << c.B << " " << k;
  }
}

TEST(plan_tiles, AMoveWithinATileRebuildsTheMeshesButKeepsTheTextures)
{
  plan_seen seen;
  plan_changes c = plan_compare(seen, -122, 47, 1, 0, false);  // first call: everything
  EXPECT_TRUE(c.new_tiles && c.moved);
  c = plan_compare(seen, -122, 47, 1, 0, false);
  EXPECT_FALSE(c.new_tiles || c.moved);
  c = plan_compare(seen, -121, 47, 1, 0, false);  // one degree, same tile
  EXPECT_TRUE(c.moved);
  EXPECT_FALSE(c.new_tiles);
  c = plan_compare(seen, -121, 50, 1, 0, false);  // across the tile edge at 50 N
  EXPECT_TRUE(c.new_tiles && c.moved);
  c = plan_compare(seen, -121, 50, 0, 0, false);  // the tile images switched off
  EXPECT_TRUE(c.new_tiles && c.moved);
  c = plan_compare(seen, -121, 50, 0, 1, false);  // another planet
  EXPECT_TRUE(c.new_tiles && c.moved);
  c = plan_compare(seen, -121, 50, 0, 1, true);  // the forced reset
  EXPECT_TRUE(c.new_tiles && c.moved);
}

TEST(plan_tiles, StepTunablesAreHeldToMeshesThatFit)
{
  const struct {
    float tunable;
    int steps;
  } cases[] = {{100.0f, 100}, {300.7f, 300}, {0.0f, 0}, {-5.0f, 0}, {1e12f, plan_max_steps}, {4096.5f, plan_max_steps}};
  for (const auto& c : cases) EXPECT_EQ(plan_steps(c.tunable), c.steps) << c.tunable;
  EXPECT_EQ(plan_steps(std::nanf("")), 0);
}
