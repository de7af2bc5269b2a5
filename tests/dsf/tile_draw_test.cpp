// What a read tile and the default tile draw: their layers' display lists
// rendered from straight above the tile and read back.
#include <GL/gl.h>

#include <filesystem>

#include "dsf/io_def.h"
#include "dsf/tile_read_fixture.h"
#include "ogl/ogl_xdl.h"
#include "support/gl_test_context.h"

namespace {

constexpr int side = 64;

class tile_draw : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    tile.place(test_region_frame(), read_lon, read_lat, 1, 1);
  }
  void TearDown() override
  {
    // Its buffers go while the context is still current.
    tile_ptr.reset();
    gl_probed_test::TearDown();
  }

  // Every patch of every layer in white on black, x east to the right and
  // north up, over the tile's box.
  void draw()
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(tile.extent[0], tile.extent[1], tile.extent[5], tile.extent[4], -1e7, 1e7);
    glMatrixMode(GL_MODELVIEW);
    const float look_down[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    glLoadMatrixf(look_down);
    glEnableClientState(GL_VERTEX_ARRAY);
    glColor4f(1, 1, 1, 1);
    xdl_texmap(0, 0, 0);
    for (REN_layer* l = tile.layers; l != nullptr; l = l->next) {
      l->vertex_group = xdl_finalize_group(l->vertex_group);
      REN_quadtree<scene_patch_traits>::iterate_cull_node(
          l->patches.root, REN_quadtree<scene_patch_traits>::always, [](scene_patch_struct* p) { xdl_draw(p->list, 0); });
    }
  }
  // Whether the pixel over (lon, lat) is lit.
  bool lit(double lon, double lat) const
  {
    float x, y, z;
    tile.frame.lle_to_xyz(lon, lat, 0.0, x, y, z);
    const int px = static_cast<int>((x - tile.extent[0]) / (tile.extent[1] - tile.extent[0]) * side);
    const int py = static_cast<int>((tile.extent[5] - z) / (tile.extent[5] - tile.extent[4]) * side);
    return gl->pixel(px, py)[0] > 128;
  }

  std::unique_ptr<REN_degree> tile_ptr = std::make_unique<REN_degree>();
  REN_degree& tile = *tile_ptr;
};

TEST_F(tile_draw, a_read_patch_covers_its_own_quarter_of_the_tile)
{
  temp_dir dir;
  const std::string package = dir.str();
  std::filesystem::create_directories(dir.path() / "Earth nav data/+40+010");
  ASSERT_TRUE(DSF_write_file(package + "Earth nav data/+40+010/+45+010.dsf", water_quad_tile(10.25, 45.25, 10.75, 45.75)));
  captured_log log;
  ASSERT_EQ(read_DSF_file(read_lat, read_lon, &tile, package), 2);
  draw();
  EXPECT_TRUE(lit(10.5, 45.5));
  EXPECT_TRUE(lit(10.3, 45.7));
  EXPECT_TRUE(lit(10.7, 45.3));
  EXPECT_FALSE(lit(10.1, 45.5));
  EXPECT_FALSE(lit(10.5, 45.9));
}

TEST_F(tile_draw, the_default_tile_covers_the_whole_cell)
{
  captured_log log;
  make_DEF_file(read_lat, read_lon, &tile);
  draw();
  for (double lon : {10.02, 10.5, 10.98})
    for (double lat : {45.02, 45.5, 45.98}) EXPECT_TRUE(lit(lon, lat)) << lon << " " << lat;
}

}  // namespace
