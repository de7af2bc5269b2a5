// Definition tables: water terrain, bad names as scenery errors, raster
// roles.
#include <gtest/gtest.h>

#include "dsf/dsf_definitions.h"
#include "dsf/dsf_lib.h"
#include "dsf/dsf_load_state.h"
#include "files/scenery_packages.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tiles/placed_tiles.h"

namespace {

class definition_test : public ::testing::Test {
 protected:
  // The package lists are globals that run in parallel, one entry per package, and the paths in
  // the load state begin with the package's own path.
  definition_test()
  {
    tile.place(test_region_frame(), 10, 45, 1, 1);
    s.tile = &tile;
    DSF_CleanLoadState(&s);
    scenery_packages = {"Custom Scenery/Test/"};
    package_is_custom = {1};
    package_problems = {0};
    s.package_path = scenery_packages[0];
    s.file_path = s.package_path + "Earth nav data/+40+010/+45+010.dsf";
  }
  // The lists outlive the fixture, so they are emptied for the tests that follow.
  ~definition_test() override
  {
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
  }
  captured_log log;
  alert_catcher alerts;
  REN_degree tile;
  DSF_LoadState s;
};

TEST_F(definition_test, water_definitions_share_one_pair_of_layers)
{
  DSF_AcceptTerrainDef("terrain_Water", &s);
  DSF_AcceptTerrainDef("water", &s);
  EXPECT_EQ(s.water_terrains, (std::set<int>{0, 1}));
  // Each terrain definition takes two slots, so definition i has its layers at 2i and 2i + 1. Both
  // names mean water, and the second definition reuses the first one's pair: slots 0 and 2 are one
  // layer, 1 and 3 the other.
  ASSERT_EQ(s.terrain_layers.size(), 4u);
  EXPECT_EQ(s.terrain_layers[0], s.terrain_layers[2]);
  EXPECT_EQ(s.terrain_layers[1], s.terrain_layers[3]);
  EXPECT_NE(s.terrain_layers[0], s.terrain_layers[1]);
  EXPECT_EQ(s.terrain_layers[0]->layer_num, 5);
  EXPECT_EQ(s.terrain_layers[1]->layer_num, 6);
  EXPECT_EQ(s.terrain_layers[0]->mesh_format[0], 1);  // water surface
  EXPECT_EQ(s.slot_verts, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(definition_test, names_that_cannot_be_used_are_scenery_errors_not_the_end)
{
  DSF_AcceptObjectDef("tree.txt", &s);
  DSF_AcceptTerrainDef("lib/none.ter", &s);
  DSF_AcceptPolygonDef("lib/none.fac", &s);
  ASSERT_EQ(s.object_kinds.size(), 1u);
  // A refused name still takes up its index, so the definitions after it keep their numbers. Its
  // variant range is empty, first equal to end.
  EXPECT_EQ(s.object_kinds[0], dsf_kind_none);
  EXPECT_EQ(s.object_first[0], s.object_end[0]);
  // The terrain index exists, with no layers: its patches are skipped.
  ASSERT_EQ(s.terrain_layers.size(), 2u);
  EXPECT_EQ(s.terrain_layers[0], nullptr);
  EXPECT_EQ(s.polygon_kinds.size(), 1u);
  EXPECT_NE(log.text().find("Illegal DSF point type"), std::string::npos);
  EXPECT_NE(log.text().find("Unable to locate terrain definition"), std::string::npos);
}

TEST_F(definition_test, raster_roles_follow_the_names)
{
  // The names come first and the data blocks follow in the same order: block 0 belongs to
  // elevation, block 1 to sea_level.
  DSF_AcceptRasterDef("elevation", &s);
  DSF_AcceptRasterDef("sea_level", &s);
  EXPECT_EQ(s.elevation_index, 0);
  EXPECT_EQ(s.sea_level_index, 1);
  EXPECT_EQ(s.bathymetry_index, 0);
  DSFRasterHeader_t h;
  h.width = 2;
  h.height = 3;
  char a[12] = {}, b[12] = {};
  // The state keeps the addresses it is given, not copies, so the blocks must live as long as the
  // state uses them.
  DSF_AddRasterdata(&h, a, &s);
  DSF_AddRasterdata(&h, b, &s);
  // The first block serves elevation and, named by nothing else, bathymetry.
  EXPECT_EQ(s.elevation_data, reinterpret_cast<unsigned char*>(a));
  EXPECT_EQ(s.bathymetry_data, reinterpret_cast<unsigned char*>(a));
  EXPECT_EQ(s.sea_level_data, reinterpret_cast<unsigned char*>(b));
  EXPECT_EQ(s.sea_level_w, 2);
  EXPECT_EQ(s.sea_level_h, 3);
}

}  // namespace
