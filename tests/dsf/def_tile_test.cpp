// The default tile: sea-level water over the whole cell, drawn, probed,
// filed as water planes and recorded on its borders.
#include <gtest/gtest.h>

#include "dsf/io_def.h"
#include "support/captured_log.h"
#include "tiles/placed_tiles.h"
#include "tiles/ren_mesh_buckets.h"

namespace {

template <class Tree>
int items(const Tree& t)
{
  if (t.root == nullptr) return 0;
  REN_quadtree_stats<4> st;
  Tree::check_stats_node(t.root, 1, st);
  return st.num_items;
}

TEST(def_tile, fills_the_cell_with_sea_level_water)
{
  captured_log log;
  REN_degree tile;
  tile.place(test_region_frame(), 10, 45, 1, 1);
  make_DEF_file(45, 10, &tile);

  ASSERT_NE(tile.layers, nullptr);
  EXPECT_EQ(tile.layers->next, nullptr);
  EXPECT_EQ(tile.layers->layer_num, 5);
  EXPECT_EQ(items(tile.layers->patches), 80);
  EXPECT_EQ(tile.ytest_terrain.tri_count, 2560);
  EXPECT_EQ(items(tile.water_planes), 2560);
  EXPECT_EQ(tile.lowest_water, 0.0f);
  EXPECT_LE(tile.extent[2], 0.0f);
  EXPECT_LE(tile.extent[3], 0.0f);
  const std::string text = log.text();
  EXPECT_EQ(text.rfind("DEF load time: ", 0), 0u);
  EXPECT_NE(text.find(" for water.\n"), std::string::npos);

  // Probed anywhere in the cell: water on the sphere.
  // At grid points the flat triangles meet the sphere.
  for (const auto& [lon, lat] : {std::pair{10.5, 45.5}, {10.0 + 1e-5, 46.0 - 1e-5}, {10.9375 + 1e-5, 45.05 - 1e-6}}) {
    float x, y0, z, y, n[3];
    tile.frame.lle_to_xyz(lon, lat, 0.0, x, y0, z);
    const REN_ytest_tri* tri = nullptr;
    int code = 0;
    ASSERT_EQ(y_for_mesh(x, z, tile.ytest_terrain, y, tri, code, n), 1) << lon << " " << lat;
    EXPECT_EQ(code, 1);
    EXPECT_NEAR(y, y0, 1.0f);
  }
  // Its border is there for the neighbours.
  for (int dir : {tile_dir_w, tile_dir_n, tile_dir_e, tile_dir_s}) EXPECT_FALSE(tile.edges[dir].empty()) << dir;
}

TEST(def_tile, keeps_what_an_overlay_put_into_the_ground_grid)
{
  REN_degree tile;
  tile.place(test_region_frame(), 10, 45, 1, 1);
  make_DEF_file(45, 10, &tile);
  // A second fill of the same cell (as after an overlay) adds.
  make_DEF_file(45, 10, &tile);
  EXPECT_EQ(tile.ytest_terrain.tri_count, 5120);
}

}  // namespace
