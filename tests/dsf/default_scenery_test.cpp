// The generated default scenery read as the simulator reads it: the tile of
// the default airport from the assembled install folder, with its terrain
// definitions found through the library and the ground probed on its mesh.
#include "support/gl_test_context.h"

#include <filesystem>
#include <memory>
#include <string>

#include "dsf/io_dsf.h"
#include "files/library.h"
#include "files/scenery_packages.h"
#include "obj/obj_registry.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_mesh_buckets.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

namespace {

const std::string package = "Resources/default scenery/default dsf/";
constexpr int tile_lat = 47;
constexpr int tile_lon = -123;
constexpr int grid_cells = 255;  // the generator's vertices per degree
constexpr double ksea_elevation_m = 433 * 0.3048;

class default_scenery_test : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    saved_app_path_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    if (!std::filesystem::exists(app_path + package + "Earth nav data/+40-130/+47-123.dsf"))
      GTEST_SKIP() << "the install folder has no generated scenery";
    reno.sloped_runways = 1;  // the mesh as stored, without run-time flattening
    tman.TEX_init();
    DSF_ScanSceneryFolder();
    UTL_geoid region;
    region.radius = geoid_reference_radius;
    region.width = 3;
    region.height = 3;
    region.exec_shift(tile_lon - 1, tile_lat - 1, scenery_shift_explicit);
    tile->place(region, tile_lon, tile_lat, 1, 1);
  }
  void TearDown() override
  {
    if (gl) {
      tile.reset();  // before the context its textures belong to goes
      obj_purge_unused();  // the tile's placed objects
      tman.purge_unused_texes();
      DSF_ClearLibrary();
      scenery_packages.clear();
      package_is_custom.clear();
      package_problems.clear();
      reno = saved_reno_;
      app_path = saved_app_path_;
    }
    gl_probed_test::TearDown();
  }

  // The ground's elevation in metres under (lon, lat); false off the mesh.
  bool ground(double lon, double lat, double& elevation)
  {
    float x, y0, z, y, n[3];
    tile->frame.lle_to_xyz(lon, lat, 0.0, x, y0, z);
    const REN_ytest_tri* tri = nullptr;
    int code = 0;
    if (y_for_mesh(x, z, tile->ytest_terrain, y, tri, code, n) != 1) return false;
    elevation = y - y0;
    return true;
  }

  captured_log log;
  alert_catcher alerts;
  reno_class saved_reno_ = reno;
  std::string saved_app_path_;
  std::unique_ptr<REN_degree> tile = std::make_unique<REN_degree>();
};

TEST_F(default_scenery_test, the_airport_tile_reads_as_a_base_tile_with_its_mesh_in_the_buckets)
{
  ASSERT_EQ(read_DSF_file(tile_lat, tile_lon, tile.get(), package), 2) << log.text();
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(tile->ytest_terrain.tri_count, 2 * grid_cells * grid_cells) << log.text();

  // A mesh vertex between two of the airport's runways, on its flattened
  // ground; then open water in the sound west of it.
  double elevation = 0.0;
  ASSERT_TRUE(ground(tile_lon + 175.0 / grid_cells, tile_lat + 115.0 / grid_cells + 1e-7, elevation));
  EXPECT_NEAR(elevation, ksea_elevation_m, 0.1);
  ASSERT_TRUE(ground(-122.385, 47.45, elevation));
  EXPECT_NEAR(elevation, 0.0, 0.1);
}

}  // namespace
