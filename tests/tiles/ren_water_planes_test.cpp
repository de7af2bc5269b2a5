// Water planes: the bounding sphere and lowest height of a water triangle,
// and their filing in the tile's water tree.
#include "tiles/ren_water_planes.h"

#include <gtest/gtest.h>

#include "utl/geoid.h"
#include "utl/geoid_math.h"

namespace {

UTL_geoid planet()
{
  UTL_geoid g;
  g.radius = geoid_reference_radius;
  return g;
}

TEST(ren_water_planes, a_plane_bounds_its_triangle_and_keeps_its_lowest_height)
{
  const UTL_geoid frame = planet();
  // The sphere grows corner by corner, hence the order. In the second row the first two corners
  // give centre (5, 0, 0) and radius 5. The third is 11.180 away, so the radius becomes (5 +
  // 11.180) / 2 = 8.090 and the centre moves 3.090 towards it, to (3.618, 0, 2.764).
  struct row {
    const char* what;
    float tri[9];
    float cx, cy, cz, radius, height;
  } rows[] = {
      {"one point", {5, 2, 7, 5, 2, 7, 5, 2, 7}, 5, 2, 7, 0, 2},
      {"corner order matters", {0, 0, 0, 10, 0, 0, 0, 0, 10}, 3.618f, 0, 2.764f, 8.090f, 0},
      {"sloped: the lowest corner", {0, 30, 0, 100, 10, 0, 0, 50, 100}, 0, 0, 0, 0, 10},
  };
  for (const row& c : rows) {
    const water_plane_struct p(c.tri, frame);
    EXPECT_EQ(p.next, nullptr);
    EXPECT_NEAR(p.height, c.height, 0.01f) << c.what;
    // The one-point row has radius 0 too, but its cx of 5 keeps it from being skipped.
    if (c.radius == 0 && c.cx == 0) continue;  // only the height is of interest
    EXPECT_NEAR(p.cx, c.cx, 1e-3f) << c.what;
    EXPECT_NEAR(p.cy, c.cy, 1e-3f) << c.what;
    EXPECT_NEAR(p.cz, c.cz, 1e-3f) << c.what;
    EXPECT_NEAR(p.radius, c.radius, 1e-3f) << c.what;
  }
}

TEST(ren_water_planes, planes_are_filed_in_the_tiles_water_tree)
{
  const UTL_geoid frame = planet();
  UTL_lazy_mempool pool{32768};
  REN_quadtree<water_plane_traits> tree;
  tree.traits.pool = &pool;
  tree.bounds = key_box{-50000, -50000, 50000, 50000};
  int made = 0;
  for (float x = -40000; x <= 40000; x += 20000)
    for (float z = -40000; z <= 40000; z += 20000) {
      const float tri[9] = {x, 0, z, x + 50, 0, z, x, 0, z + 50};
      REN_add_water_plane(tree, tri, frame);
      ++made;
    }
  int found = 0;
  REN_quadtree<water_plane_traits>::iterate_cull_node(tree.root, REN_quadtree<water_plane_traits>::always,
                                                      [&](water_plane_struct*) { ++found; });
  EXPECT_EQ(found, made);
  EXPECT_EQ(tree.root->cull.max_dist, 10000.0f);
  REN_quadtree_stats<4> s;
  // Counting starts at 1 for the root, so a depth of 8 means seven levels below it. Planes placed
  // at x = 0 or z = 0 cross the middle and stay at the root; the others reach cells of 100000 /
  // 128 = 781 m.
  tree.check_stats_node(tree.root, 1, s);
  EXPECT_EQ(s.num_items, made);
  EXPECT_EQ(s.max_depth, 8) << "small planes sink to the finest level";
  tree.clear();
  EXPECT_EQ(tree.root, nullptr);
}

}  // namespace
