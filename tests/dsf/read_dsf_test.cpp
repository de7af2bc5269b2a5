// Reading a binary tile into a tile: results, what a base and an overlay
// leave on the tile, what a failed read takes away, archives and rasters.
#include <cstring>

#include "dsf/dsf_lib.h"
#include "dsf/dsf_tile_fixture.h"
#include "dsf/tile_read_fixture.h"
#include "files/archive_7z.h"
#include "support/archive_builders.h"
#include "tiles/ren_mesh_buckets.h"

namespace {

class read_dsf_test : public tile_read_test {
 protected:
  // Ground height the terrain buckets give at (lon, lat); false when no
  // triangle is under it.
  bool probe(double lon, double lat, float& y, int& code)
  {
    float x, y0, z, n[3];
    tile.frame.lle_to_xyz(lon, lat, 0.0, x, y0, z);
    const REN_ytest_tri* tri = nullptr;
    return y_for_mesh(x, z, tile.ytest_terrain, y, tri, code, n) == 1;
  }
  float sea_y(double lon, double lat, double elev = 0.0)
  {
    float x, y, z;
    tile.frame.lle_to_xyz(lon, lat, elev, x, y, z);
    return y;
  }
};

TEST_F(read_dsf_test, results_for_missing_base_overlay_and_broken_files)
{
  // No file: 0, nothing logged, and the lowest water reset.
  tile.lowest_water = 3.0f;
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(tile.lowest_water, 9900000256.0f);
  EXPECT_EQ(log.text(), "");

  write_tile(water_quad_tile(10.25, 45.25, 10.5, 45.5));
  EXPECT_EQ(read(), 2);
  EXPECT_TRUE(logged("DSF load time: "));
  EXPECT_TRUE(logged(" for file " + tile_path() + "(2 tris)\n"));

  dsf_tile_desc over = water_quad_tile(10.25, 45.25, 10.5, 45.5);
  over.properties.push_back({"sim/overlay", "1"});
  write_tile(over);
  EXPECT_EQ(read(), 3);

  // Two bytes "7z" are no archive: the reader refuses them.
  write_bytes("7z");
  EXPECT_EQ(read(), 1);

  write_bytes("NOTADSF!" + std::string(64, '\0'));
  EXPECT_EQ(read(), 1);
  EXPECT_TRUE(logged("DSF load failed, file=" + tile_path() + ", err=5 (dsf_ErrBadCookie).\n"));
}

TEST_F(read_dsf_test, a_mars_tile_is_looked_for_in_its_own_folder)
{
  tile.frame.planet = 1;
  write_tile(water_quad_tile(10.25, 45.25, 10.5, 45.5));
  EXPECT_EQ(read(), 0);
  std::filesystem::create_directories(std::filesystem::path(tile_path("Mars nav data/")).parent_path());
  ASSERT_TRUE(DSF_write_file(tile_path("Mars nav data/"), water_quad_tile(10.25, 45.25, 10.5, 45.5)));
  EXPECT_EQ(read(), 2);
}

TEST_F(read_dsf_test, patches_reach_the_layer_tree_the_buckets_and_the_water_planes)
{
  write_tile(water_quad_tile(10.25, 45.25, 10.5, 45.5));
  ASSERT_EQ(read(), 2);
  // Only the base water layer had vertices; the overlay layer went.
  ASSERT_EQ(layer_count(), 1);
  EXPECT_EQ(tile.layers->layer_num, 5);
  EXPECT_EQ(patch_count(tile.layers), 1);
  EXPECT_EQ(tile.ytest_terrain.tri_count, 2);
  ASSERT_NE(tile.water_planes.root, nullptr);

  float y;
  int code = 0;
  // At a mesh vertex the mesh meets the sphere (between vertices the flat
  // triangles lie below it).
  ASSERT_TRUE(probe(10.25 + 1e-6, 45.25 + 1e-4, y, code));
  EXPECT_EQ(code, 1);  // water
  EXPECT_NEAR(y, sea_y(10.25, 45.25), 0.5f);
  EXPECT_FALSE(probe(10.8, 45.8, y, code));
}

TEST_F(read_dsf_test, an_overlay_and_then_a_base_both_fill_the_buckets_and_keep_their_layers)
{
  dsf_tile_desc over = water_quad_tile(10.6, 45.6, 10.8, 45.8);
  over.properties.push_back({"sim/overlay", "1"});
  write_tile(over);
  ASSERT_EQ(read(), 3);
  // The base file draws only in the overlay layer of its water; the
  // earlier file's base layer gets nothing from it and stays.
  write_tile(water_quad_tile(10.25, 45.25, 10.5, 45.5, 3));
  ASSERT_EQ(read(), 2);

  float y;
  int code;
  EXPECT_TRUE(probe(10.7, 45.7, y, code));
  EXPECT_TRUE(probe(10.4, 45.45, y, code));
  ASSERT_EQ(layer_count(), 2);
  EXPECT_EQ(patch_count(tile.layers), 1);
  EXPECT_EQ(patch_count(tile.layers->next), 1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(read_dsf_test, an_overlay_reaching_past_the_tile_does_not_stop_the_base_from_filling_the_grid)
{
  // The overlay's box grows past the tile's; the base file's is the tile's.
  dsf_tile_desc over = water_quad_tile(10.9, 45.6, 11.3, 45.8);
  over.properties.push_back({"sim/overlay", "1"});
  write_tile(over);
  ASSERT_EQ(read(), 3);
  write_tile(water_quad_tile(10.25, 45.25, 10.5, 45.5));
  ASSERT_EQ(read(), 2);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(tile.ytest_terrain.tri_count, 4);
}

TEST_F(read_dsf_test, a_failed_read_takes_away_only_its_own_layers_and_zones)
{
  dsf_tile_desc first = water_quad_tile(10.25, 45.25, 10.5, 45.5);
  first.properties.push_back({"sim/overlay", "1"});
  write_tile(first);
  ASSERT_EQ(read(), 3);
  ASSERT_EQ(layer_count(), 1);
  REN_layer* kept = tile.layers;

  // The second file makes an overlay layer of its own, then breaks.
  dsf_tile_desc bad = water_quad_tile(10.6, 45.6, 10.8, 45.8, 3);
  bad.properties.push_back({"sim/exclude_obj", "10/45/11/46"});
  bad.commands.raw({0xFF});
  write_tile(bad);
  EXPECT_EQ(read(), 1);
  EXPECT_TRUE(logged("DSF load failed"));
  ASSERT_EQ(layer_count(), 1);
  EXPECT_EQ(tile.layers, kept);
  EXPECT_EQ(patch_count(kept), 1);
  EXPECT_TRUE(tile.exclusion_zones[exclude_objects].empty());
}

TEST_F(read_dsf_test, a_pool_scaled_by_a_value_that_is_not_a_number_refuses_the_tile_with_a_scenery_error)
{
  // Scale then offset of each plane: NaN in the first plane's scale, an
  // infinite offset in the second's.
  for (const auto& [at, bits] : {std::pair{8, 0x7FC00000u}, std::pair{20, 0x7F800000u}}) {
    std::vector<char> f = DSF_write_mem(water_quad_tile(10.25, 45.25, 10.5, 45.5));
    put_u32(f, atom_offset(f, dsf_SCAL) + at, bits);
    write_bytes(std::string(f.begin(), f.end()));
    package_problems = {0};
    testing::internal::CaptureStdout();
    EXPECT_EQ(read(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("is not a finite number"), std::string::npos);
    EXPECT_EQ(layer_count(), 0);
    EXPECT_TRUE(logged(tile_path() + ":The tile is damaged (dsf_ErrMisformattedScalingAtom) and is not loaded.\n"));
    ASSERT_EQ(alerts.alerts().size(), at == 8 ? 1u : 2u);
    EXPECT_EQ(alerts.alerts().back().kind, t_warn);
  }
}

TEST_F(read_dsf_test, a_good_files_zones_join_the_tile)
{
  dsf_tile_desc t = water_quad_tile(10.25, 45.25, 10.5, 45.5);
  t.properties.push_back({"sim/exclude_obj", "10/45/10.5/45.5"});
  t.properties.push_back({"sim/exclude_net", "10.5/45.5/11/46"});
  write_tile(t);
  ASSERT_EQ(read(), 2);
  EXPECT_EQ(tile.exclusion_zones[exclude_objects], (std::vector<float>{10, 45, 10.5f, 45.5f}));
  EXPECT_EQ(tile.exclusion_zones[exclude_roads], (std::vector<float>{10.5f, 45.5f, 11, 46}));
}

TEST_F(read_dsf_test, a_7z_tile_is_read_and_a_bad_archive_counts_as_no_file)
{
  const std::vector<char> bytes = DSF_write_mem(water_quad_tile(10.25, 45.25, 10.5, 45.5));
  const std::string raw(bytes.begin(), bytes.end());
  std::filesystem::create_directories(std::filesystem::path(tile_path()).parent_path());
  write_test_7z(tile_path(), {{"+45+010.dsf", raw}});
  EXPECT_EQ(read(), 2);
  EXPECT_EQ(tile.ytest_terrain.tri_count, 2);

  write_test_7z(tile_path(), {{"a.dsf", raw}, {"b.dsf", raw}});
  EXPECT_EQ(read(), 0);
  EXPECT_TRUE(logged("err=1 (dsf_ErrCouldNotOpenFile).\n"));
}

TEST_F(read_dsf_test, an_archive_entry_above_the_cap_is_never_unpacked)
{
  const std::string path = dir.str() + "big.7z";
  write_test_7z(path, {{"x.dsf", std::string(5000, 'a')}});
  char* b = nullptr;
  char* e = nullptr;
  EXPECT_NE(p7z_to_mem(path, &b, &e, 4999), 0);
  EXPECT_EQ(b, nullptr);
  ASSERT_EQ(p7z_to_mem(path, &b, &e, 5000), 0);
  EXPECT_EQ(e - b, 5000);
  std::free(b);
}

// A 3 x 3 elevation raster over the tile, rising 10 m per pixel east and
// 100 m per pixel north from 200 m.
dsf_tile_desc raster_tile()
{
  dsf_tile_desc t = water_quad_tile(10.25, 45.25, 10.5, 45.5);
  t.terrain_defs = {"terrain_Water"};
  t.raster_defs = {"elevation"};
  dsf_raster_layer& r = t.rasters.emplace_back();
  r.header.version = 1;
  r.header.bytes_per_pixel = 2;
  r.header.width = 3;
  r.header.height = 3;
  r.header.scale = 1.0f;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const std::int16_t v = static_cast<std::int16_t>(200 + 10 * col + 100 * row);
      r.data.push_back(static_cast<char>(v & 0xFF));
      r.data.push_back(static_cast<char>(v >> 8));
    }
  // Elevation planes of 50 m: above the sea-level cut, so the elevation
  // raster answers.
  for (std::size_t i = 2; i < t.pools16[0].points.size(); i += 5) t.pools16[0].points[i] = 50.0;
  return t;
}

TEST_F(read_dsf_test, an_elevation_raster_replaces_the_vertex_elevation)
{
  write_tile(raster_tile());
  ASSERT_EQ(read(), 2);
  // Pixel (0.5, 0.5) at 10.25 E 45.25 N: the mean of the four corner
  // samples, 255; the elevation plane plays no part.
  float y;
  int code;
  ASSERT_TRUE(probe(10.25 + 1e-6, 45.25 + 1e-4, y, code));
  EXPECT_NEAR(y, sea_y(10.25, 45.25, 255.0), 0.5f);
  // Pixel (1, 1) at 10.5 E 45.5 N: the middle sample, 310.
  ASSERT_TRUE(probe(10.5 - 1e-4, 45.5 - 1e-6, y, code));
  EXPECT_NEAR(y, sea_y(10.5, 45.5, 310.0), 0.5f);
}

}  // namespace
