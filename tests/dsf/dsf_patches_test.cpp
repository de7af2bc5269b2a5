// Terrain patch callbacks driven directly: triangle assembly, vertex
// sharing, strides, normals, shore values and edge codes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsf/dsf_load_state.h"
#include "dsf/dsf_patch_vertices.h"
#include "dsf/dsf_patches.h"
#include "ogl/ogl_xdl.h"
#include "render/reno.h"
#include "render/water_state.h"
#include "tiles/placed_tiles.h"
#include "utl/stats.h"

namespace {

class patch_test : public ::testing::Test {
 protected:
  patch_test() : saved_reno(reno)
  {
    reno.sloped_runways = 1;
    tile.place(test_region_frame(), 10, 45, 1, 1);
    s.tile = &tile;
    DSF_CleanLoadState(&s);
    s.west = 10, s.east = 11, s.south = 45, s.north = 46;
    layer = tile.UTIL_find_build_layer(5, 1, std::make_unique<REN_graphstate_water>(0), nullptr, true);
    layer->vertex_group = xdl_allocate_group(xdl_storage_sys);
    layer->mesh_format[2] = 1;
    // Definition 0 land, definition 1 water; both draw in the one layer.
    s.base_layers = {layer, layer};
    s.overlay_layers = {nullptr, nullptr};
    s.water_terrains = {1};
    s.scene_patches.reserve(8);
  }
  ~patch_test() override
  {
    reno = saved_reno;
    // The group goes with its last list; a test that built none frees it.
    if (s.scene_patches.empty()) xdl_destroy_group(layer->vertex_group);
  }

  // One physical patch of definition def whose primitive has the given
  // vertices (lon, lat pairs; elevation 0, normal planes 0).
  void patch(unsigned def, int kind, const std::vector<double>& lonlat, int depth = 5)
  {
    DSF_BeginPatch(def, -1.0, -1.0, 1, depth, &s);
    DSF_BeginPrimitive(kind, &s);
    for (std::size_t i = 0; i + 1 < lonlat.size(); i += 2) {
      double p[8] = {lonlat[i], lonlat[i + 1], 0, 0, 0, 0.25, 0.75, 0.5};
      DSF_AddPatchVertex(p, &s);
    }
    DSF_EndPrimitive(&s);
    DSF_EndPatch(&s);
  }
  const std::vector<int>& indices() const { return s.ytest_patches.back()->indices; }
  int points() const { return static_cast<int>(s.ytest_patches.back()->points.size() / 3); }

  reno_class saved_reno;
  REN_degree tile;
  DSF_LoadState s;
  REN_layer* layer = nullptr;
};

// A, B, C, D, E along a zig-zag.
const std::vector<double> five = {10.1, 45.1, 10.1, 45.2, 10.2, 45.1, 10.2, 45.2, 10.3, 45.1};

TEST_F(patch_test, strips_alternate_their_winding_and_fans_turn_about_the_first)
{
  s.pass = 1;
  patch(0, 1, five);
  EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4}));
  patch(0, 2, five);
  EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
  // Seven separate-triangle vertices make two triangles; the last is left.
  std::vector<double> seven = five;
  seven.insert(seven.end(), {10.4, 45.2, 10.4, 45.1});
  patch(0, 0, seven);
  EXPECT_EQ(indices().size(), 6u);
  EXPECT_EQ(s.built_tris, 3 + 3 + 2);
}

TEST_F(patch_test, equal_vertices_are_shared_within_a_patch_only)
{
  s.pass = 1;
  // Two triangles over the same three corners: three points.
  patch(0, 0, {10.1, 45.1, 10.1, 45.2, 10.2, 45.2, 10.1, 45.1, 10.1, 45.2, 10.2, 45.2});
  EXPECT_EQ(points(), 3);
  EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 0, 1, 2}));
  patch(0, 0, {10.1, 45.1, 10.1, 45.2, 10.2, 45.2});
  EXPECT_EQ(points(), 3);

  // Same place, other texture coordinate: two vertices.
  DSF_BeginPatch(0, -1.0, -1.0, 1, 6, &s);
  DSF_BeginPrimitive(0, &s);
  for (double t : {0.25, 0.5}) {
    double p[6] = {10.1, 45.1, 0, 0, 0, t};
    DSF_AddPatchVertex(p, &s);
  }
  double p[6] = {10.2, 45.2, 0, 0, 0, 0.25};
  DSF_AddPatchVertex(p, &s);
  DSF_EndPrimitive(&s);
  DSF_EndPatch(&s);
  EXPECT_EQ(points(), 3);
}

TEST_F(patch_test, counting_pass_counts_per_slot_and_patch)
{
  s.slot_tris = {0, 0, 0, 0};
  s.slot_verts = {0, 0, 0, 0};
  s.pass = 0;
  patch(0, 1, five);
  patch(1, 2, {10.1, 45.1, 10.1, 45.2});  // a fan of two: nothing
  EXPECT_EQ(s.slot_tris, (std::vector<int>{3, 0, 0, 0}));
  EXPECT_EQ(s.slot_verts, (std::vector<int>{5, 0, 2, 0}));
  EXPECT_EQ(s.patch_tris, (std::vector<int>{3, 0}));
  EXPECT_TRUE(s.scene_patches.empty());
}

TEST_F(patch_test, vertex_strides_by_depth)
{
  struct {
    int depth;
    bool water;
    int stride;
  } cases[] = {{5, false, 6}, {6, false, 8}, {7, false, 8}, {8, false, 10}, {9, false, 10}, {10, false, 12},
               {5, true, 5},  {6, true, 5},  {7, true, 5},  {8, true, 7},   {9, true, 7}};
  for (const auto& c : cases) EXPECT_EQ(DSF_vertex_stride(c.depth, c.water), c.stride) << c.depth << c.water;
}

TEST_F(patch_test, a_water_vertex_is_shore_only_when_water_used_its_position_last)
{
  const std::vector<double> a = {10.1, 45.1, 10.1, 45.2, 10.2, 45.2};
  const std::vector<double> b = {10.5, 45.5, 10.5, 45.6, 10.6, 45.6};
  s.pass = 0;
  patch(1, 0, a);  // water, then land at a
  patch(0, 0, a);
  patch(0, 0, b);  // land, then water at b
  patch(1, 0, b);
  s.pass = 1;
  s.prim_points.clear();
  DSF_BeginPatch(1, -1, -1, 0, 5, &s);
  DSF_BeginPrimitive(0, &s);
  double pa[5] = {10.1, 45.1, 0, 0, 0}, pb[5] = {10.5, 45.5, 0, 0, 0};
  DSF_AddPatchVertex(pa, &s);
  DSF_AddPatchVertex(pb, &s);
  // Water of depth 5: x y z, 1.0, shore.
  ASSERT_EQ(s.prim_points.size(), 10u);
  EXPECT_EQ(s.prim_points[3], 1.0f);
  EXPECT_EQ(s.prim_points[4], 0.0f);
  EXPECT_EQ(s.prim_points[9], 100.0f);
  DSF_EndPrimitive(&s);
  DSF_EndPatch(&s);
}

TEST_F(patch_test, normals_from_the_planes_with_the_rescale)
{
  s.pass = 1;
  DSF_BeginPatch(0, -1, -1, 0, 6, &s);
  DSF_BeginPrimitive(0, &s);
  const float saved = dsf_normal_rescale.value;
  struct {
    double nx, nz;
    float rescale;
    float want[3];
  } cases[] = {{0, 0, 1, {0, 1, 0}},
               {0.6, 0, 2, {0.6f / std::sqrt(0.36f + 2.56f), 1.6f / std::sqrt(0.36f + 2.56f), 0}},
               // Squares above 1 point the normal down before it is scaled.
               {1.0, 1.0, 1, {1 / std::sqrt(3.0f), -1 / std::sqrt(3.0f), 1 / std::sqrt(3.0f)}}};
  for (const auto& c : cases) {
    dsf_normal_rescale.value = c.rescale;
    s.prim_points.clear();
    double p[6] = {10.3, 45.3, 0, c.nx, c.nz, 0.5};
    DSF_AddPatchVertex(p, &s);
    // Land of depth 6: x y z, normal, c5 twice.
    ASSERT_EQ(s.prim_points.size(), 8u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(s.prim_points[3 + k], c.want[k], 1e-5) << c.nx << " " << k;
    EXPECT_EQ(s.prim_points[6], 0.5f);
    EXPECT_EQ(s.prim_points[7], 0.5f);
  }
  dsf_normal_rescale.value = saved;
  DSF_EndPrimitive(&s);
  DSF_EndPatch(&s);
}

TEST(dsf_edge_code, corners_win_over_edges)
{
  struct {
    double lon, lat;
    int code;
  } cases[] = {{11, 46, 3}, {11, 45, 5}, {10, 46, 1}, {10, 45, 7}, {10.5, 46, 2},
               {11, 45.5, 4}, {10.5, 45, 6}, {10, 45.5, 0}, {10.5, 45.5, -1}};
  for (const auto& c : cases) EXPECT_EQ(DSF_edge_code(c.lon, c.lat, 10, 45), c.code) << c.lon << " " << c.lat;
}

}  // namespace
