// Autogen strings: the border rule of the inside test, creases and corner
// choice, the tile test against holes and earlier stop points, a row
// spelled and cropped to its side with its cap, a single-piece corner slid
// against the leaving side, and a closed ring built in all three modes.
#include "scenery/ag_place_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/reno.h"
#include "scenery/ren_extrude_sinks.h"
#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "support/ground_mesh.h"

namespace {

struct tree_sink : REN_extrude_patch {
  std::vector<float> xyz;
  std::vector<int> modes;
  int group_ends = 0;
  void extrude_patch(int type, int count, float* p, float*, float*, float*, float*, int, float, float) override
  {
    if (type == patch_set_mode) modes.push_back(count);
    if (type == patch_end_group) ++group_ends;
    if (type == patch_quads) xyz.insert(xyz.end(), p, p + 3 * count);
  }
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

forest_info_struct one_tree_forest()
{
  forest_info_struct f;
  tree_info_struct t;
  t.s1 = 0, t.s2 = 0.25f, t.t1 = 0, t.t2 = 0.5f;
  t.aspect = 0.5f, t.offset = 0.5f;
  t.min_height = t.max_height = 10;
  t.quads = 1;
  f.layers.resize(1);
  f.layers[0].groups.resize(1);
  f.layers[0].groups[0].trees.push_back(t);
  f.spacing_x = f.spacing_z = 10;
  return f;
}

// A tile 7 m along the string and 10 m deep whose stop point 5 m along
// leaves 2 m of slop, with a tree in its middle.
AG_string_tile house_tile()
{
  AG_string_tile t;
  t.width = 7, t.depth = 10;
  t.s1 = 0, t.t1 = 0, t.s2 = 1, t.t2 = 1;
  t.stop_points = {5, 1};
  t.tree_list.push_back(AG_tree{0, 0.5f, 0.5f, 90, 0});
  return t;
}

UTL_spelling_slop_t pair_spelling()
{
  UTL_spelling_slop_t s;
  s.tiles = {0, 0}, s.widths = {7, 7}, s.slop = {2, 2}, s.min_len = 10, s.max_len = 14;
  return s;
}

ag_limit_set limits_of(const std::vector<float>& pts, const std::vector<int>& ends)
{
  ag_limit_set l{pts.data(), ends.data(), static_cast<int>(ends.size()), {}};
  for (std::size_t r = 0, b = 0; r < ends.size(); b = static_cast<std::size_t>(ends[r++]))
    for (std::size_t i = b; i + 1 < static_cast<std::size_t>(ends[r]); ++i) l.sides.push_back({&pts[2 * i]});
  return l;
}

bool inside(const ag_limit_set& l, float x, float z)
{
  const float p[2] = {x, z};
  int n = 0;
  for (const ag_side& s : l.sides) n += compare_ag_side(s, p) ? 1 : 0;
  return n % 2 == 1;
}

class ag_string : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    mesh.shape(0, 3);
    slop_h = g_ags_slop_h.value, slop_v = g_ags_slop_v.value;
    reno.draw_for_05 = 3;  // trees out to 1, 2 and 5 km
  }
  void TearDown() override
  {
    g_ags_slop_h.value = slop_h, g_ags_slop_v.value = slop_v;
    reno.draw_for_05 = 0;
  }
  ground_mesh mesh{2000, 6};
  float slop_h = 0, slop_v = 0;
  const REN_ytest_tri* hint = nullptr;
};

TEST_F(ag_string, BorderPointsFollowTheHalfOpenRule)
{
  const std::vector<float> sq = {0, 0, 10, 0, 10, 10, 0, 10, 0, 0};
  const ag_limit_set l = limits_of(sq, {5});
  // Both ways round the ring.
  const std::vector<float> back = {0, 0, 0, 10, 10, 10, 10, 0, 0, 0};
  const ag_limit_set k = limits_of(back, {5});
  for (const ag_limit_set* s : {&l, &k}) {
    EXPECT_TRUE(inside(*s, 5, 10));
    EXPECT_TRUE(inside(*s, 10, 5));
    EXPECT_FALSE(inside(*s, 5, 0));
    EXPECT_FALSE(inside(*s, 0, 5));
  }
  // Above the apex where two sides meet going opposite ways in x: one count.
  const std::vector<float> tri = {0, 0, 5, -5, 10, 0, 0, 0};
  const ag_limit_set t = limits_of(tri, {4});
  EXPECT_FALSE(inside(t, 5, -2) == inside(t, 5, -6));
  EXPECT_TRUE(inside(t, 5, -2));
}

TEST_F(ag_string, CreasesAndTurnAngles)
{
  const float c60 = std::cos(60 * 0.017453293f), c30 = std::cos(30 * 0.017453293f);
  const float r = std::sqrt(0.5f);
  struct row {
    std::vector<float> pts;  // three points: two sides
    bool crease;
    float angle;
  };
  // Along +x, a left turn goes to -z (is_right_turn_xz is false).
  const row rows[] = {
      {{0, 0, 10, 0, 10 + 10 * r, -10 * r}, false, -45},
      {{0, 0, 10, 0, 10 + 10 * r, 10 * r}, true, 45},
      {{0, 0, 10, 0, 20, 0}, false, 0},
      {{0, 0, 10, 0, 10, 0}, true, -90},  // a zero-length side has no direction
  };
  for (const row& w : rows) {
    const ag_side u{&w.pts[0]}, v{&w.pts[2]};
    EXPECT_EQ(crease_angle(u, v, c60, c30), w.crease) << w.angle;
    const float du[2] = {1, 0};
    float dv[2] = {w.pts[4] - w.pts[2], w.pts[5] - w.pts[3]};
    const float l = std::hypot(dv[0], dv[1]);
    if (l > 0) dv[0] /= l, dv[1] /= l;
    EXPECT_NEAR(std::fabs(ag_turn_angle(du, dv)), std::fabs(w.angle), 1e-3);
    if (w.angle != 0) {
      EXPECT_NEAR(ag_turn_angle(du, dv), w.angle, 1e-3);
    }
  }
  // The zero-length side makes the vertex after it a crease too.
  const std::vector<float> z = {0, 0, 10, 0, 10, 0, 20, 0};
  EXPECT_TRUE(crease_angle({&z[2]}, {&z[4]}, c30, c30));
}

TEST_F(ag_string, PickCornerDrawsAmongTheRangesHoldingTheAngle)
{
  AG_string def;
  def.corners = {AG_string_corner{0, 45, {0, 0, 0}}, AG_string_corner{30, 90, {1, 1, 1}}};
  int low = -1, high = -1;
  for (int s = 0; s < 1000 && (low < 0 || high < 0); ++s)
    (randrat[s] < 0.5f ? low : high) = s;
  ASSERT_TRUE(low >= 0 && high >= 0);
  EXPECT_EQ(def.pick_corner(40, low), 0u);
  EXPECT_EQ(def.pick_corner(40, high), 1u);
  EXPECT_EQ(def.pick_corner(40, -high), 1u);
  EXPECT_EQ(def.pick_corner(30, high), 1u);  // both ends belong to the range
  EXPECT_EQ(def.pick_corner(10, high), 0u);
  EXPECT_EQ(def.pick_corner(91, low), 2u);
}

TEST_F(ag_string, TileTestRefusesHolesAndEarlierStopPoints)
{
  // A 100 m square with a 10 m hole.
  const std::vector<float> pts = {0, 0, 100, 0, 100, -100, 0, -100, 0, 0, 40, -40, 50, -40, 50, -50, 40, -50, 40, -40};
  const ag_limit_set l = limits_of(pts, {5, 10});
  AG_string_tile t;
  t.width = 10, t.depth = 10;
  t.stop_points = {1, 1, 5, 5, 9, 9};
  const float a[2] = {1, 0}, b[2] = {0, -1};
  std::vector<float> out, quad;
  const float in_square[2] = {10, -10};
  EXPECT_TRUE(check_tile_at(in_square, a, b, t, l, {}, nullptr, nullptr, out, quad));
  EXPECT_EQ(out, (std::vector<float>{11, -11, 15, -15, 19, -19}));
  EXPECT_EQ(quad, (std::vector<float>{10, -10, 10, -20, 20, -20, 20, -10}));
  // The middle stop point lands in the hole: the list ends with it.
  const float at_hole[2] = {38, -38};
  EXPECT_FALSE(check_tile_at(at_hole, a, b, t, l, {}, nullptr, nullptr, out, quad));
  EXPECT_EQ(out, (std::vector<float>{39, -39, 43, -43}));

  // An earlier stop point on the tile's border refuses it, unless skipped.
  const std::vector<float> placed = {60, -60, 10, -15};
  EXPECT_FALSE(check_tile_at(in_square, a, b, t, l, placed, nullptr, nullptr, out, quad));
  EXPECT_EQ(out, (std::vector<float>{10, -15}));
  EXPECT_TRUE(check_tile_at(in_square, a, b, t, l, placed, nullptr, &placed[2], out, quad));
  // Quarter turn: depth along the string, width across.
  t.depth = 4, t.rotation = 1, t.stop_points.clear();
  EXPECT_TRUE(check_tile_at(in_square, a, b, t, l, {}, nullptr, nullptr, out, quad));
  EXPECT_EQ(quad, (std::vector<float>{10, -10, 10, -20, 14, -20, 14, -10}));
}

TEST_F(ag_string, SideIsSpelledCroppedAndCapped)
{
  g_ags_slop_h.value = 0.1f, g_ags_slop_v.value = 0.1f;
  AG_string def;
  def.max_depth = 10;
  def.tiles = {house_tile()};
  def.spellings = {pair_spelling()};
  const std::vector<float> pts = {0, 0, 13.2f, 0, 13.2f, -20, 0, -20, 0, 0};
  const ag_limit_set l = limits_of(pts, {5});
  std::vector<float> placed, quads;
  std::vector<cap_req_t> caps;
  do_string_side({&pts[0]}, {&pts[2]}, def, &mesh.tile, nullptr, nullptr, 0, ag_mode_facades, hint, l, placed, quads,
                 {}, {}, cap_req_t{}, cap_req_t{}, caps);
  ASSERT_EQ(quads.size(), 16u);
  EXPECT_NEAR(quads[0], 0.1f, 1e-4);
  EXPECT_NEAR(quads[1], -0.1f, 1e-4);  // moved off the line towards the depth
  EXPECT_NEAR(quads[8], 6.6f, 1e-4);
  EXPECT_NEAR(quads[8 + 4], 13.2f, 1e-4);  // the last tile is cropped to the side's end
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_NEAR(placed[0], 5.1f, 1e-4);
  EXPECT_NEAR(placed[2], 11.6f, 1e-4);
  ASSERT_EQ(caps.size(), 1u);
  EXPECT_NEAR(caps[0].pos[0], 13.2f, 1e-4);
  EXPECT_NEAR(caps[0].pos[1], -0.1f, 1e-4);
  EXPECT_EQ(caps[0].tile, 0);

  // A stop point left by an earlier side refuses the first tile: its
  // pending start cap is asked for instead, and the last tile still caps.
  placed = {3, -1};
  quads.clear(), caps.clear();
  cap_req_t start_cap;
  start_cap.tile = 0, start_cap.pos[0] = -1;
  do_string_side({&pts[0]}, {&pts[2]}, def, &mesh.tile, nullptr, nullptr, 0, ag_mode_facades, hint, l, placed, quads,
                 {}, {}, cap_req_t{}, start_cap, caps);
  EXPECT_EQ(quads.size(), 8u);
  ASSERT_EQ(caps.size(), 2u);
  EXPECT_EQ(caps[0].pos[0], -1);
  EXPECT_NEAR(caps[1].pos[0], 13.2f, 1e-4);
}

TEST_F(ag_string, SinglePieceCornerStopsShortOfTheLeavingSide)
{
  g_ags_slop_h.value = 0.1f;
  AG_string def;
  AG_string_tile t;
  t.width = t.depth = 10;
  t.stop_points = {2, 2, 8, 2, 8, 8};
  def.tiles = {t};
  def.corners = {AG_string_corner{-95, -85, {0, 0, 0}}};
  const std::vector<float> pts = {0, 0, 100, 0, 100, -100, 0, -100, 0, 0};
  const ag_limit_set l = limits_of(pts, {5});
  std::vector<float> placed, quads;
  ag_pin_map pins, corner_quads;
  ag_cap_map entry, exit;
  do_string_corner({&pts[0]}, {&pts[2]}, def, &mesh.tile, nullptr, nullptr, 0, ag_mode_facades, hint, l, placed,
                   quads, pins, corner_quads, entry, exit);
  const float* P = &pts[2];
  ASSERT_EQ(placed.size(), 6u);
  EXPECT_NEAR(placed[2], 99.9f, 1e-4);  // the nearest stop point, the slop before x = 100
  EXPECT_EQ(pins[P], placed);
  EXPECT_EQ(corner_quads[P], quads);
  EXPECT_NEAR(entry[P].pos[0], 91.9f, 1e-4);
  EXPECT_NEAR(exit[P].pos[0], 101.9f, 1e-4);
  EXPECT_NEAR(exit[P].pos[1], -10, 1e-4);
  EXPECT_EQ(exit[P].dir[1], -1);

  // A turn no corner range holds places nothing and asks for no caps.
  def.corners[0].min_angle = 0, def.corners[0].max_angle = 10;
  placed.clear(), pins.clear(), entry.clear(), exit.clear();
  do_string_corner({&pts[0]}, {&pts[2]}, def, &mesh.tile, nullptr, nullptr, 0, ag_mode_facades, hint, l, placed,
                   quads, pins, corner_quads, entry, exit);
  EXPECT_TRUE(placed.empty());
  EXPECT_EQ(entry[P].tile, 255);
  EXPECT_EQ(exit[P].tile, 255);
}

TEST_F(ag_string, CornerPinsTakePointsOnTheFootprintBorder)
{
  ag_pin_map pins, quads;
  const float k1 = 1, k2 = 2;
  quads[&k1] = {0, 0, 0, -10, 10, -10, 10, 0};
  quads[&k2] = {0, 0, 0, 0, 10, -10, 10, 0};  // two equal corners: holds nothing
  const std::vector<float> placed = {50, 50, 10, -5, 20, -5};
  accum_more_corner_pins(pins, quads, placed, 1, 3);
  EXPECT_EQ(pins[&k1], (std::vector<float>{10, -5}));
  EXPECT_TRUE(pins[&k2].empty());
}

TEST_F(ag_string, ClosedRingIsLinedWithTheSameTilesInEveryMode)
{
  AG_string def;
  def.forest = one_tree_forest();
  def.max_depth = 10;
  def.tiles = {house_tile()};
  def.spellings = {pair_spelling()};
  // A 60 m square turning left at every corner; its inside lies on the
  // rows' depth side.
  const std::vector<float> pts = {0, 0, 60, 0, 60, -60, 0, -60, 0, 0};
  const int ends[1] = {5};
  tree_sink trees;
  AG_extrude_string(pts.data(), 5, ends, 1, 1, def, &mesh.tile, &trees, nullptr, 0, ag_mode_trees);
  const std::size_t cards = trees.xyz.size() / 12;
  EXPECT_GE(cards, 24u);  // four sides of at least six houses
  for (std::size_t k = 0; k < cards; ++k) {
    const float* q = &trees.xyz[12 * k];
    const float x = (q[0] + q[9]) / 2, z = (q[2] + q[11]) / 2;
    EXPECT_TRUE(x > 0 && x < 60 && z < 0 && z > -60) << x << " " << z;
  }
  tree_sink again;
  AG_extrude_string(pts.data(), 5, ends, 1, 1, def, &mesh.tile, &again, nullptr, 0, ag_mode_trees);
  EXPECT_EQ(again.xyz, trees.xyz);

  // The ground pass opens and closes its own sub-layer.
  tree_sink ground;
  def.show_tiles = 0;
  AG_extrude_string(pts.data(), 5, ends, 1, 1, def, &mesh.tile, &ground, nullptr, 0, ag_mode_objects);
  EXPECT_EQ(ground.modes, (std::vector<int>{4}));
  EXPECT_EQ(ground.group_ends, 1);
}

}  // namespace
