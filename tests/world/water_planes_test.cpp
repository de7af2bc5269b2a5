// The water-plane vote of visible water pieces, and the water record pass's
// choice of layers.
#include "world/water_planes.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/ogl_xdl.h"
#include "shell/shell_globals.h"
#include "support/gl_test_context.h"
#include "utl/geoid.h"
#include "world/scene_layers.h"
#include "world/scene_tile.h"

namespace {

// Puts pieces of water on one tile and checks which plane the vote fits to those in view, then
// records a scene of four layers and counts the triangles drawn. The vote tests share a fixture:
// water() links pieces into one quadtree node, and vote() leaves its result in plane, mean and
// g_water_msl. The record test instead hangs its own tile on the global master_region and copies
// the camera to xcam before the pass runs.
constexpr double earth_radius = 6378145.0;

class water_vote : public ::testing::Test {
 protected:
  void SetUp() override
  {
    geoid.radius = earth_radius;
    root = s.node(s.tile.water_planes, 0, 0, 0, 1e6f);
    g_num_water_draw.value = 0.0f;
    set_lod_bias(1.0f);
  }

  void water(float x, float z, float height)
  {
    // A deque, because the node's list points into it: growing at the end leaves the earlier
    // elements where they are, while a vector could move them.
    water_plane_struct& w = pieces.emplace_back(x, height, z, 10.0f, height);
    w.next = root->items;
    root->items = &w;
  }

  bool vote()
  {
    // 99 is a value no test expects, so a mean of zero shows that the call wrote it even when it
    // found no water.
    mean[0] = mean[1] = mean[2] = 99.0f;
    return OGL_find_water_plane(&s.region, &s.cam, plane, mean);
  }

  scene_tile s;
  REN_quadtree<water_plane_traits>::Node* root;
  std::deque<water_plane_struct> pieces;
  Plane3 plane;
  float mean[3];
};

TEST_F(water_vote, NoVisibleWaterLeavesThePlaneAlone)
{
  water(0, 500, 3);  // behind the eye
  g_water_msl.value = 7.0f;
  plane.d = 42.0;
  EXPECT_FALSE(vote());
  EXPECT_EQ(plane.d, 42.0);
  EXPECT_EQ(g_water_msl.value, 7.0f);
  EXPECT_EQ(mean[0], 0.0f);
  EXPECT_EQ(mean[1], 0.0f);
  EXPECT_EQ(mean[2], 0.0f);
}

TEST_F(water_vote, TheNearestVisibleWaterDecidesThePlane)
{
  // The second row's 100/1001 is a weight of 1000 to 1 in favour of the near piece: at ten times
  // the distance the far one counts a thousandth, as an inverse cube gives.
  struct row {
    const char* name;
    std::vector<std::array<float, 3>> pieces;  // x, z, height
    float msl;
  } rows[] = {
      {"all within 100 m weigh alike", {{0, -50, 10}, {10, -60, 20}}, 15.0f},
      {"near beats far", {{0, -200, 0}, {0, -2000, 100}}, 100.0f / 1001.0f},
      {"hidden water has no vote", {{0, -300, 4}, {0, 300, 1000}}, 4.0f},
  };
  for (const row& r : rows) {
    root->items = nullptr;
    for (const auto& p : r.pieces) water(p[0], p[1], p[2]);
    ASSERT_TRUE(vote()) << r.name;
    EXPECT_NEAR(g_water_msl.value, r.msl, 1e-3f) << r.name;
    // The plane passes through the mean position at the water's height and
    // is level there.
    EXPECT_NEAR(plane.n[0] * mean[0] + plane.n[1] * r.msl + plane.n[2] * mean[2], plane.d, 0.01) << r.name;
    EXPECT_NEAR(plane.n[1], 1.0, 1e-6) << r.name;
  }
}

TEST_F(water_vote, DistantWaterTiltsThePlaneToThePlanetsVertical)
{
  // Element 14 is the z shift of a column-major matrix; -40000 in the tile and -50000 here make
  // the -90000 expected below. The double and the float matrix must agree.
  s.tile.tile_to_region[14] = s.tile.tile_to_region_f[14] = -50000.0f;  // the tile lies 50 km ahead
  water(0, -40000, 0);
  ASSERT_TRUE(vote());
  EXPECT_NEAR(mean[2], -90000.0f, 1.0f) << "the mean is in the local frame";
  EXPECT_NEAR(plane.n[2], -90000.0 / earth_radius, 1e-5);
  EXPECT_NEAR(plane.n[0], 0.0, 1e-9);
  const double len = std::sqrt(plane.n[0] * plane.n[0] + plane.n[1] * plane.n[1] + plane.n[2] * plane.n[2]);
  EXPECT_NEAR(len, 1.0, 1e-9);
}

// One patch of n triangles.
xdl* triangles(int n)
{
  xdl_group* g = xdl_allocate_group(xdl_storage_sys);
  xdl* list = xdl_allocate(g, GL_TRIANGLES, 0, 0, 0, 0, 1);
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.insert(v.end(), {-1, -1, 0, 1, -1, 0, 0, 1, 0});
  xdl_add_command(list, GL_TRIANGLES, 3 * n, v.data(), nullptr, nullptr, nullptr, nullptr);
  xdl_finish(list, nullptr);
  xdl_finalize_group(g);
  return list;
}

class water_record : public gl_test {};

TEST_F(water_record, DrawsTheTerrainAndWaterLayersOnly)
{
  scene_tile s;
  master_region.degrees.push_back(&s.tile);
  xcam = s.cam;
  glEnableClientState(GL_VERTEX_ARRAY);
  struct row {
    int number, type;
    std::vector<int> passes;
    // Powers of two, so the total tells which layers were drawn: 1 + 2 = 3 is layers 5 and 6,
    // while 7 or 25 would add 4 or 8.
    int tris;
  } rows[] = {
      {5, 1, {0, 3}, 1},   // terrain that casts shadows
      {6, 0, {0}, 2},      // water, whatever passes its state wants
      {7, 1, {0}, 4},      // terrain left out of the shadow pass
      {25, 1, {0, 3}, 8},  // beaches
  };
  std::vector<xdl*> lists;
  for (const row& r : rows) {
    REN_layer& l = s.layer(r.number);
    scene_tile::state_of(l).type = r.type;
    scene_tile::state_of(l).passes_wanted = r.passes;
    lists.push_back(triangles(r.tris));
    s.patch(s.node(l.patches, 0, 0, 0, 1e6f), 0, 0, -10, 5, 0, -1, 0).list = lists.back();
  }
  const int before = ren.tris_this_frame;
  OGL_iterate_plot_water();
  EXPECT_EQ(ren.tris_this_frame - before, 3);
  for (REN_layer* l = s.tile.layers; l != nullptr; l = l->next)
    EXPECT_TRUE(scene_tile::state_of(*l).calls.empty()) << "the record pass sets up no state";

  // master_region outlives the test while the tile does not, so its pointer must go before s is
  // destroyed.
  master_region.degrees.clear();
  for (xdl* l : lists) xdl_destroy(l);
}

}  // namespace
