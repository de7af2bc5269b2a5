// Placing autogen: the corner map and inside test, tree lines spaced by
// the forest, and a point tile whose trees stand where its texture says,
// turned with the point's heading, on a flat test mesh.
#include "scenery/ag_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenery/facade_beach_defs.h"
#include "render/reno.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_inflatable.h"
#include "shell/fixed_tables.h"
#include "support/ground_mesh.h"

namespace {

struct quad_sink : REN_extrude_patch {
  std::vector<float> xyz;
  std::vector<float> far_dists;
  int sublayer = -1;
  void extrude_patch(int type, int count, float* p, float*, float*, float*, float*, int, float, float far_d) override
  {
    if (type == patch_set_mode) sublayer = count;
    if (type != patch_quads) return;
    EXPECT_EQ(sublayer, 7);
    xyz.insert(xyz.end(), p, p + 3 * count);
    far_dists.push_back(far_d);
  }
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  std::size_t cards() const { return xyz.size() / 12; }
};

// One layer, one group, one tree 10 m tall and 5 m wide, trunk in the middle.
forest_info_struct one_tree_forest(int quads)
{
  forest_info_struct f;
  tree_info_struct t;
  t.s1 = 0, t.s2 = 0.25f, t.t1 = 0, t.t2 = 0.5f;
  t.aspect = 0.5f, t.offset = 0.5f;
  t.min_height = t.max_height = 10;
  t.quads = quads;
  f.layers.resize(1);
  f.layers[0].groups.resize(1);
  f.layers[0].groups[0].trees.push_back(t);
  f.spacing_x = f.spacing_z = 10;
  return f;
}

class ag_place : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    mesh.shape(0, 3);
    reno.draw_for_05 = 3;  // trees out to 1, 2 and 5 km
  }
  void TearDown() override { reno.draw_for_05 = 0; }
  ground_mesh mesh{2000, 6};
};

TEST_F(ag_place, CornerMapRoundTripsAndInsideTest)
{
  AG_corners c;
  c[0] = {10, 20, 0.5f, 0.5f}, c[1] = {10, 10, 0.5f, 1}, c[2] = {30, 10, 1, 1}, c[3] = {30, 20, 1, 0.5f};
  float x, z, s, t;
  AG_tex_to_local(c, 0.75f, 0.75f, x, z);
  EXPECT_FLOAT_EQ(x, 20);
  EXPECT_FLOAT_EQ(z, 15);
  AG_local_to_tex(c, x, z, s, t);
  EXPECT_FLOAT_EQ(s, 0.75f);
  EXPECT_FLOAT_EQ(t, 0.75f);

  std::vector<float> crop;
  const float o[2] = {0, 0}, a[2] = {1, 0}, b[2] = {0, -1};
  make_crop_poly({}, o, a, b, 4, 2, crop);
  EXPECT_EQ(crop, (std::vector<float>{0, 0, 0, -2, 4, -2, 4, 0}));
  EXPECT_TRUE(AG_inside_convex(crop.data(), 4, 1, -1));
  EXPECT_FALSE(AG_inside_convex(crop.data(), 4, 5, -1));
  const float degenerate[8] = {0, 0, 0, 0, 4, -2, 4, 0};
  EXPECT_FALSE(AG_inside_convex(degenerate, 4, 3, -1));
}

TEST_F(ag_place, TreeLinesAreSpacedByTheForest)
{
  struct row {
    float length;  // in spacings
    int trees;
  };
  const forest_info_struct f = one_tree_forest(1);
  for (const row r : {row{0, 1}, row{1.4f, 1}, row{1.5f, 2}, row{3, 3}}) {
    std::vector<float> pos[3], st[3];
    const REN_ytest_tri* hint = nullptr;
    AG_do_one_tree_line(0, 0, 10 * r.length, 0, &mesh.tile, f, 90, 0, 0, pos, st, hint);
    EXPECT_EQ(pos[0].size(), static_cast<std::size_t>(12 * r.trees)) << r.length;
    EXPECT_TRUE(pos[1].empty() && pos[2].empty());
  }
  // A layer the forest does not have makes nothing.
  std::vector<float> pos[3], st[3];
  const REN_ytest_tri* hint = nullptr;
  AG_do_one_tree_line(0, 0, 0, 0, &mesh.tile, f, 90, 0, 4, pos, st, hint);
  EXPECT_TRUE(pos[0].empty());
}

TEST_F(ag_place, PointTileTreesStandWhereTheTextureSaysTurnedByTheHeading)
{
  AG_point def;
  def.forest = one_tree_forest(2);
  AG_tile t;
  t.s1 = t.t1 = 0, t.s2 = t.t2 = 1;
  t.width = t.depth = 100;
  t.anchor_x = t.anchor_z = 50;
  t.tree_list.push_back(AG_tree{0, 0.75f, 0.5f, 90, 0});  // 25 m along the width axis from the anchor
  t.tree_line_list.push_back(AG_tree_line{0, 0.1f, 0.1f, 0.1f, 0.4f});
  def.tiles.push_back(t);

  for (const float heading : {0.0f, 90.0f}) {
    quad_sink sink;
    AG_extrude_point(100, 0, 200, heading, def, &mesh.tile, &sink, nullptr, 0, ag_mode_trees);
    // The single tree (two cards, tall) and the line of 30 m: 3 trees of two cards.
    ASSERT_EQ(sink.cards(), 8u) << heading;
    // The single tree's first card is in band 1; its trunk, the middle of
    // its foot, is where the width axis (cos h, sin h) puts it.
    const float* a = &sink.xyz[0];
    bool found = false;
    const float ex = 100 + 25 * std::cos(heading * 0.017453294f), ez = 200 + 25 * std::sin(heading * 0.017453294f);
    for (std::size_t k = 0; k < sink.cards(); ++k) {
      const float* q = a + 12 * k;
      const float mx = (q[0] + q[9]) / 2, mz = (q[2] + q[11]) / 2;
      if (std::fabs(mx - ex) < 0.01f && std::fabs(mz - ez) < 0.01f) found = true;
      EXPECT_NEAR(q[4] - q[1], 10, 1e-3) << "cards stand 10 m tall";
    }
    EXPECT_TRUE(found) << heading;
  }
  // Other modes build no trees; a definition without tiles builds nothing.
  quad_sink sink;
  AG_extrude_point(100, 0, 200, 0, def, &mesh.tile, &sink, nullptr, 0, ag_mode_facades);
  AG_extrude_point(100, 0, 200, 0, AG_point{}, &mesh.tile, &sink, nullptr, 0, ag_mode_trees);
  EXPECT_EQ(sink.cards(), 0u);
}

// Keeps the positions of every wall and roof piece a facade hands over.
struct facade_sink : REN_extrude_patch {
  std::vector<float> xyz;
  int groups = 0;
  void extrude_patch(int type, int count, float* p, float*, float*, float*, float*, int, float, float) override
  {
    if (type == patch_set_mode) ++groups;
    if (p != nullptr && type != patch_set_mode && type != patch_end_group) xyz.insert(xyz.end(), p, p + 3 * count);
  }
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
  float lo(int k) const
  {
    float v = 1e30f;
    for (std::size_t i = static_cast<std::size_t>(k); i < xyz.size(); i += 3) v = std::min(v, xyz[i]);
    return v;
  }
  float hi(int k) const
  {
    float v = -1e30f;
    for (std::size_t i = static_cast<std::size_t>(k); i < xyz.size(); i += 3) v = std::max(v, xyz[i]);
    return v;
  }
};

// A panel facade whose rows are 1 m each: the floor code is the height.
void one_metre_rows(REN_facade& fac)
{
  fac.lods.resize(1);
  fac.lods[0].far = 3000;
  FacadeWall_t w;
  w.max_width = 1000, w.scale_x = 12, w.scale_y = 4;
  w.s_pieces = {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 1.0f}};
  w.left_count = w.center_count = w.right_count = 1;
  w.t_pieces = {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}};
  w.bottom_count = w.middle_count = w.top_count = 1;
  fac.lods[0].walls = {w};
}

TEST_F(ag_place, FacadesRiseOverTheirFootprintInFacadeModeOnly)
{
  REN_facade fac;
  one_metre_rows(fac);
  AG_point def;
  def.show_tiles = 0;
  def.facades.emplace_back(&fac);
  // A 40 m tile anchored at its first corner, a crop of one square metre
  // that facades ignore, and a footprint over the middle of the tile.
  AG_tile t;
  t.s2 = t.t2 = 1, t.width = t.depth = 40;
  t.ground_s = t.ground_t = 0.5f;
  t.crop_poly = {0, 0, 0, 1, 1, 1, 1, 0};
  t.facade_list.push_back(AG_facade{0, 3, {0.25f, 0.25f, 0.75f, 0.25f, 0.75f, 0.75f, 0.25f, 0.75f}, {}});
  def.tiles = {t};
  // The facade stands up from the sphere the mesh lies on.
  mesh.tile.frame.radius = yter_sphere_radius();

  struct row {
    float heading;
    float x0, x1, z0, z1;  // where the footprint lands
  };
  // Heading 0: s runs east and t north from (100, 200); heading 90 turns
  // the tile a quarter clockwise.
  for (const row r : {row{0, 110, 130, 170, 190}, row{90, 110, 130, 210, 230}}) {
    facade_sink sink;
    AG_extrude_point(100, 0, 200, r.heading, def, &mesh.tile, &sink, nullptr, inflate_probe_slot(0), ag_mode_facades);
    ASSERT_FALSE(sink.xyz.empty()) << r.heading;
    EXPECT_NEAR(sink.lo(0), r.x0, 0.01f) << r.heading;
    EXPECT_NEAR(sink.hi(0), r.x1, 0.01f) << r.heading;
    EXPECT_NEAR(sink.lo(2), r.z0, 0.01f) << r.heading;
    EXPECT_NEAR(sink.hi(2), r.z1, 0.01f) << r.heading;
    EXPECT_NEAR(sink.hi(1) - sink.lo(1), 3.0f, 0.05f) << "the stored floor code, not converted again";
  }
  for (const int mode : {0, 1, 3}) {
    facade_sink sink;
    AG_extrude_point(100, 0, 200, 0, def, &mesh.tile, &sink, nullptr, inflate_probe_slot(0), mode);
    EXPECT_TRUE(sink.xyz.empty()) << mode;
  }
  // A footprint naming a facade the definition does not have is passed over.
  def.tiles[0].facade_list[0].facade_index = 1;
  facade_sink none;
  AG_extrude_point(100, 0, 200, 0, def, &mesh.tile, &none, nullptr, inflate_probe_slot(0), ag_mode_facades);
  EXPECT_TRUE(none.xyz.empty());
}

TEST_F(ag_place, BlockRunsCarryTheirTilesTreesOverThePolygon)
{
  // Two grid columns of 50 m and one row of 100 m, a tree in the middle of
  // each tile, spelled as one run of both columns.
  REN_facade fac;  // outlives the definition's reference on it
  AG_block def;
  def.forest = one_tree_forest(2);
  def.cuts_h = {0, 0.5f, 1}, def.widths_h = {50, 50}, def.slops_h = {0, 0};
  def.cuts_v = {0, 1}, def.widths_v = {100}, def.slops_v = {0};
  for (int c = 0; c < 2; ++c) {
    AG_tile t;
    t.s1 = 0.5f * c, t.s2 = t.s1 + 0.5f, t.t1 = 0, t.t2 = 1;
    t.tree_list.push_back(AG_tree{0, t.s1 + 0.25f, 0.5f, 90, 0});
    def.tiles.push_back(t);
  }
  UTL_spelling_slop_t across;
  across.tiles = {0, 1}, across.widths = {50, 50}, across.slop = {0, 0}, across.min_len = across.max_len = 100;
  UTL_spelling_slop_t up;
  up.tiles = {0}, up.widths = {100}, up.slop = {0}, up.min_len = up.max_len = 100;
  def.spellings_s = {{across}};
  def.spellings_t = {{up}};

  // A 100 m square east of P0 and north of it; the grid reaches the
  // default 1.5 m beyond each side.
  const float corners[12] = {0, 0, 0, 100, 0, 0, 100, 0, -100, 0, 0, -100};
  for (const unsigned param : {0u, 5u}) {  // 5: no such set, set 0 is used
    quad_sink sink;
    AG_extrude_block(corners, def, &mesh.tile, &sink, nullptr, 0, ag_mode_trees, param);
    ASSERT_EQ(sink.cards(), 4u) << param;
    std::vector<float> feet;
    for (std::size_t k = 0; k < sink.cards(); k += 2) {
      const float* q = &sink.xyz[12 * k];
      feet.push_back((q[0] + q[9]) / 2);
      EXPECT_NEAR((q[2] + q[11]) / 2, -48.5f, 0.01f);
    }
    std::sort(feet.begin(), feet.end());
    EXPECT_NEAR(feet[0], 23.5f, 0.01f);
    EXPECT_NEAR(feet[1], 73.5f, 0.01f);
  }
  // A block without direction places nothing.
  const float flat[12] = {5, 0, 5, 5, 0, 5, 100, 0, -100, 0, 0, -100};
  quad_sink sink;
  AG_extrude_block(flat, def, &mesh.tile, &sink, nullptr, 0, ag_mode_trees, 0);
  EXPECT_EQ(sink.cards(), 0u);

  // A facade on the second column rises there in facade mode, its
  // footprint mapped through the run's corners.
  one_metre_rows(fac);
  def.facades.emplace_back(&fac);
  def.tiles[1].facade_list.push_back(AG_facade{0, 2, {0.6f, 0.4f, 0.9f, 0.4f, 0.9f, 0.6f, 0.6f, 0.6f}, {}});
  mesh.tile.frame.radius = yter_sphere_radius();
  facade_sink walls;
  AG_extrude_block(corners, def, &mesh.tile, &walls, nullptr, inflate_probe_slot(0), ag_mode_facades, 0);
  ASSERT_FALSE(walls.xyz.empty());
  EXPECT_GT(walls.lo(0), 50.0f) << "on the second column";
  EXPECT_LT(walls.hi(0), 101.5f);
  EXPECT_NEAR(walls.hi(1) - walls.lo(1), 2.0f, 0.05f);
}

TEST_F(ag_place, DebugRectangleJoinsItsCornersOnTheGround)
{
  const float origin[3] = {10, 0, 20}, east[2] = {1, 0}, north[2] = {0, 1};
  ag_debug_rect_basis(origin, east, north, 0, 0, 8, 4, &mesh.tile, inflate_probe_slot(0), 1, 0, 0);
  const std::vector<float>& l = mesh.tile.debug.final_lines;
  ASSERT_EQ(l.size(), 48u);
  // (0, 0) to (0, 4): four metres north is four metres towards -z.
  EXPECT_FLOAT_EQ(l[0], 10);
  EXPECT_FLOAT_EQ(l[2], 20);
  EXPECT_FLOAT_EQ(l[6], 10);
  EXPECT_FLOAT_EQ(l[8], 16);
  EXPECT_FLOAT_EQ(l[3], 1);  // red
  // The last line closes the rectangle at its first corner.
  EXPECT_FLOAT_EQ(l[42], 10);
  EXPECT_FLOAT_EQ(l[44], 20);
}

}  // namespace
