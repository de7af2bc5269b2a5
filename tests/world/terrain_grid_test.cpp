// The scenery bands of a pass: which bands are drawn, at which LOD bias.
#include "world/terrain_grid.h"

#include <vector>

#include "render/reno.h"
#include "support/gl_test_context.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "world/scene_tile.h"

namespace {

TEST(terrain_grid, TheSolidBandsBiasFollowsViewWindowAndZoom)
{
  // The expected values fit 1024 * fsaa / width, times rat, times tan(fov / 2) / tan(22.5
  // degrees): 90 degrees gives 1 / 0.4142 = 2.4142. Zoom 2 halves the bias at ratio 1 and leaves
  // it alone at ratio 0.
  struct row {
    float fov, width, rat, fsaa, zoom, zoom_ratio, bias;
  } rows[] = {
      {45, 1024, 1, 1, 1, 0, 1.0f},     {45, 1024, 1, 1, 1, 1, 1.0f},  // zoom 1 never counts
      {45, 1024, 1, 1, 2, 0, 1.0f},     {45, 1024, 1, 1, 2, 1, 0.5f},  // ratio 1: all of the zoom
      {45, 2048, 1, 1, 1, 0, 0.5f},     {45, 2048, 1, 2, 1, 0, 1.0f},  // a wider window, unless supersampled
      {90, 1024, 1, 1, 1, 0, 2.4142f},  {45, 1024, 3, 1, 1, 0, 3.0f},
  };
  for (const row& r : rows)
    EXPECT_NEAR(terrain_grid_3d_bias(r.fov, r.width, r.rat, r.fsaa, r.zoom, r.zoom_ratio), r.bias, 1e-3f)
        << "fov " << r.fov << " width " << r.width << " zoom " << r.zoom << " ratio " << r.zoom_ratio;
}

class terrain_grid_bands : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // A skip in the base set-up only returns from that function, so it has to be checked here
    // before going on.
    if (IsSkipped()) return;
    for (int n : {5, 70, 1950, 1980}) {
      REN_layer& l = s.layer(n);
      l.draw_func = record_draw;
      s.patch(s.node(l.patches, 0, 0, 0, 1e6f), 0, 0, -100, 10, 0, -1, n);
    }
    // The band functions take neither a region nor a camera as arguments, so the tile and the view
    // go in through globals.
    master_region.degrees.push_back(&s.tile);
    xcam = s.cam;
    // These match the neutral row of the bias table, 45 degrees and 1024 wide at zoom 1, so the
    // solid bands draw at bias 1.
    zoom.FOVx = 45.0;
    zoom.zoom_rat_now = 1.0;
    wins.win_dx = 1024;
    reno.LOD_bias_rat = 1.0f;
  }
  void TearDown() override
  {
    // The global region holds a pointer to this fixture's tile, which is destroyed after the test,
    // so it must let go here.
    master_region.degrees.clear();
    gl_probed_test::TearDown();
  }

  scene_tile s;
};

TEST_F(terrain_grid_bands, EachPassDrawsItsBands)
{
  struct row {
    const char* name;
    int pass, flat_only, cascade, detail;
    // Compared as a sequence, so the order of the bands counts as well. Layer 1980 is in the tile
    // but in none of these lists: it belongs to the lights, which have their own call.
    std::vector<std::pair<int, float>> want;  // layer, bias
  } rows[] = {
      {"world pass", 0, 0, 0, 3, {{5, 1.0f}, {70, 1.0f}, {1950, 1.0f}}},
      {"reflection, low detail", 1, 0, 0, 2, {{5, 100.0f}}},
      {"reflection, detail 3", 1, 0, 0, 3, {{5, 100.0f}, {1950, 3.0f}}},
      {"reflection, detail 5", 1, 0, 0, 5, {{5, 100.0f}, {1950, 1.0f}}},
      {"near shadow cascade", 3, 0, 3, 3, {{5, 1.0f}, {70, 1.0f}, {1950, 1.0f}}},
      {"far shadow cascade", 3, 0, 4, 3, {{5, 1.0f}, {70, 1.0f}}},
      {"flat only", 2, 1, 0, 3, {{5, 1.0f}, {70, 1.0f}}},
  };
  for (const row& r : rows) {
    reno.draw_reflect_water05 = r.detail;
    g_drawn.clear();
    OGL_terrain_grid(r.pass, 0, 0, r.flat_only, r.cascade);
    std::vector<std::pair<int, float>> got;
    for (const drawn& d : g_drawn) got.emplace_back(d.id, d.bias);
    EXPECT_EQ(got, r.want) << r.name;
  }
  reno.draw_reflect_water05 = 3;
}

TEST_F(terrain_grid_bands, LightsFollowTheReflectionDetail)
{
  struct row {
    int pass, detail;
    bool drawn;
  } rows[] = {{0, 0, true}, {1, 2, false}, {1, 3, true}, {5, 0, true}};
  // Detail matters to the reflection pass, where the lights appear from 3 upwards; passes 0 and 5
  // draw them even at detail 0.
  for (const row& r : rows) {
    reno.draw_reflect_water05 = r.detail;
    g_drawn.clear();
    OGL_plot_lights(r.pass, 0);
    EXPECT_EQ(drawn_ids() == std::set<int>{1980}, r.drawn) << "pass " << r.pass << " detail " << r.detail;
  }
  reno.draw_reflect_water05 = 3;
}

}  // namespace
