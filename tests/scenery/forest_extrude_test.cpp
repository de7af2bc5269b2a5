// Trees grown in a forest polygon over a flat test mesh: a cell finds
// trees, a rebuilt cell finds the same ones, the density bands of the
// kinds, exclusions, treeless surfaces and the point fill.
#include "scenery/ren_forest_extrude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "render/reno.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_inflatable.h"
#include "shell/fixed_tables.h"
#include "support/ground_mesh.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

// Keeps every quad, instance record and control call in order.
struct tree_sink : REN_extrude_patch {
  std::vector<std::vector<float>> quads;  // 12 positions then 8 texture values
  // Twelve floats each: position, then tree height and the widths left and right of the trunk,
  // then four values from the colour argument and two from the texture argument.
  std::vector<std::vector<float>> instances;
  std::vector<int> controls;
  // -1 means that no quad has arrived yet, as 0 is a valid distance.
  float far_d = -1;  // the far distance of the last quad
  void extrude_patch(int type, int count, float* xyz, float* n, float* c, float* st, float*, int, float,
                     float far_dist) override
  {
    if (type == patch_set_mode || type == patch_end_group) {
      controls.push_back(type * 100 + count);
      return;
    }
    if (type == patch_quads && count == 4) {
      std::vector<float> q(xyz, xyz + 12);
      q.insert(q.end(), st, st + 8);
      quads.push_back(q);
      far_d = far_dist;
    }
    // An instanced tree comes as a single point whose normal, colour and texture arrays carry its
    // size and sheet values.
    if (type == patch_points && count == 1) {
      std::vector<float> r(xyz, xyz + 3);
      r.insert(r.end(), n, n + 3);
      r.insert(r.end(), c, c + 4);
      r.insert(r.end(), st, st + 2);
      instances.push_back(r);
    }
  }
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

// Maps a fraction of the tile, 0 to 1, onto the full 32-bit range: 0.5 becomes 2147483647 and 1
// the greatest code, so nothing overflows.
constexpr std::uint32_t forest_extrude_code_of(double frac) { return static_cast<std::uint32_t>(frac * 4294967295.0); }

struct forest_fixture : ::testing::Test {
  ground_mesh mesh{4000, 7};
  UTL_geoid frame;
  forest_info_struct info;
  std::vector<std::vector<std::uint32_t>> rings;
  // Four codes for each rectangle: the low corner, then the high corner.
  std::vector<std::uint32_t> exclusions;

  void SetUp() override
  {
    MACIBM_fill_randrat();
    mesh.shape(0, 3);
    frame.radius = yter_sphere_radius();
    // The frame covers one degree centred on 0.5, 0.5, so a code's fraction is also its longitude
    // or latitude in degrees.
    frame.width = frame.height = 1;
    frame.set_center(0.5f, 0.5f);
    info.spacing_x = info.spacing_z = 40;
    info.random_x = info.random_z = 10;
    tree_info_struct pine;
    // Aspect is width over height, so an 8 m pine is 4 m wide, and offset 0.5 puts the trunk in
    // the middle of the quad. The tests take a quad's centre as the tree's position because of
    // that.
    pine.s1 = 0, pine.s2 = 0.25f, pine.t1 = 0, pine.t2 = 0.5f, pine.aspect = 0.5f, pine.offset = 0.5f;
    pine.min_height = 8, pine.max_height = 16, pine.quads = 2, pine.frequency = 100, pine.name = "pine";
    info.layers.resize(1);
    info.layers[0].groups.resize(1);
    info.layers[0].groups[0].trees = {pine};
    // About 1.1 km square around the tile's centre.
    rings = {{forest_extrude_code_of(0.49), forest_extrude_code_of(0.49), forest_extrude_code_of(0.51), forest_extrude_code_of(0.49), forest_extrude_code_of(0.51), forest_extrude_code_of(0.51), forest_extrude_code_of(0.49),
              forest_extrude_code_of(0.51)}};
  }
  // The last four arguments are the cell's bounds in metres from the tile's centre. The defaults
  // take in the whole polygon.
  int grow(tree_sink& s, int kind, float density = 1, int fill = 0, float x0 = -3000, float z0 = -3000,
           float x1 = 3000, float z1 = 3000)
  {
    return extrude_forest(info, rings, exclusions, kind, density, fill, x0, z0, x1, z1, &s, nullptr, &mesh.tile,
                          &frame, inflate_probe_slot(0));
  }
};

TEST_F(forest_fixture, CellGrowsTreesInsidePolygon)
{
  float x, y, z;
  frame.lle_to_xyz(0.5, 0.5, 0, x, y, z);
  // The distances checked below are measured from the origin, so it has to be the polygon's
  // centre.
  ASSERT_LT(std::fabs(x) + std::fabs(z), 1.0f);
  tree_sink s;
  // The counter runs on across tests, so only its growth can be compared.
  const float before = forest_trees_ever();
  const int n = grow(s, 2);
  EXPECT_GT(n, 50);
  EXPECT_EQ(forest_trees_ever(), before + static_cast<float>(n));
  ASSERT_EQ(s.quads.size(), static_cast<std::size_t>(n));
  for (const auto& q : s.quads) {
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the quad.
    const float cx = (q[0] + q[6]) * 0.5f, cz = (q[2] + q[8]) * 0.5f;
    // 0.01 degree is about 1110 m, the reach of the polygon from its centre; the rest is room for
    // the random shift.
    EXPECT_LT(std::fabs(cx), 1200.0f);
    EXPECT_LT(std::fabs(cz), 1200.0f);
    // Corner 1 stands above corner 0, so their difference in y is the tree's height.
    const float h = q[4] - q[1];
    EXPECT_GE(h, 8.0f);
    EXPECT_LE(h, 16.0f);
    EXPECT_NEAR(std::hypot(q[6] - q[0], q[8] - q[2]), h * 0.5f, 1e-3f);
    EXPECT_EQ(q[12], 0.0f);  // s1, t1 at the bottom left corner
    EXPECT_EQ(q[15], 0.5f);  // s1, t2 at the top left
  }
  // Each tree has its own pair of set mode and end group.
  EXPECT_EQ(s.controls.size(), 2 * s.quads.size());
  EXPECT_EQ(s.controls[0], patch_set_mode * 100 + 7);
  EXPECT_EQ(s.controls[1], patch_end_group * 100);
}

TEST_F(forest_fixture, RebuiltCellIsIdenticalOtherCellDiffers)
{
  tree_sink a, b, c;
  grow(a, 3);
  grow(b, 3);
  EXPECT_EQ(a.quads, b.quads);
  // The cell is one metre shorter, still far larger than the polygon, yet the trees change: the
  // cell's bounds themselves steer the random choice.
  grow(c, 3, 1, 0, -3000, -3000, 3000, 2999);
  EXPECT_NE(a.quads, c.quads);
}

TEST_F(forest_fixture, KindsSplitDensityBands)
{
  tree_sink k1, k2, k3;
  const int n1 = grow(k1, 1), n2 = grow(k2, 2), n3 = grow(k3, 3);
  // Kinds 2 and 3 share out the same candidates without overlap, and kind 1 takes them all.
  EXPECT_EQ(n1, n2 + n3) << n1 << " " << n2 << " " << n3;
  EXPECT_GT(n2, 0);
  EXPECT_GT(n3, 0);
  // Kind 1 draws the crossing quad, turned 90 degrees.
  ASSERT_FALSE(k1.quads.empty());
  tree_sink zero;
  // At density 0 no group is opened either, so an empty forest leaves no trace in the sink.
  EXPECT_EQ(grow(zero, 2, 0), 0);
  EXPECT_TRUE(zero.controls.empty());
}

TEST_F(forest_fixture, SingleQuadTreesGetNoCrossingQuad)
{
  // Kind 1 draws only the crossing quad. A tree of one quad is still counted and gets its
  // controls, but adds no geometry.
  info.layers[0].groups[0].trees[0].quads = 1;
  tree_sink s;
  EXPECT_GT(grow(s, 1), 0);
  EXPECT_TRUE(s.quads.empty());
  EXPECT_FALSE(s.controls.empty());
}

TEST_F(forest_fixture, CoveringExclusionAndTreelessSurface)
{
  tree_sink s;
  // The rectangle from 0.48 to 0.52 covers the polygon from 0.49 to 0.51 on every side.
  exclusions = {forest_extrude_code_of(0.48), forest_extrude_code_of(0.48), forest_extrude_code_of(0.52), forest_extrude_code_of(0.52)};
  const float before = forest_trees_ever();
  EXPECT_EQ(grow(s, 2), 0);
  EXPECT_EQ(forest_trees_ever(), before);
  exclusions.clear();
  // The list is indexed by surface code, and a 0 entry keeps trees off. Entry 3 is the one that
  // matters here.
  info.skip_surface = {1, 1, 1, 0};  // the mesh is surface 3
  EXPECT_EQ(grow(s, 2), 0);
  info.skip_surface = {1, 1};  // a code past the list keeps its trees
  EXPECT_GT(grow(s, 2), 0);
}

TEST_F(forest_fixture, PartialExclusionLeavesAHole)
{
  tree_sink all, holed;
  grow(all, 1);
  // Half of 0.01 degree is about 556 m. The check below uses 500 m to leave a margin for trees
  // whose quads lie near the edge.
  exclusions = {forest_extrude_code_of(0.495), forest_extrude_code_of(0.495), forest_extrude_code_of(0.505), forest_extrude_code_of(0.505)};
  grow(holed, 1);
  EXPECT_LT(holed.quads.size(), all.quads.size());
  for (const auto& q : holed.quads) {
    const float cx = (q[0] + q[6]) * 0.5f, cz = (q[2] + q[8]) * 0.5f;
    EXPECT_FALSE(std::fabs(cx) < 500 && std::fabs(cz) < 500) << cx << " " << cz;
  }
}

TEST_F(forest_fixture, CellOutsidePolygonGrowsNothing)
{
  tree_sink s;
  // The cell starts 1500 m out, beyond the polygon's reach of about 1110 m.
  EXPECT_EQ(grow(s, 1, 1, 0, 1500, 1500, 2500, 2500), 0);
}

TEST_F(forest_fixture, PointFillAtLowerEndOfEachEdge)
{
  // Three vertices with rising z (southwards is falling latitude).
  rings = {{forest_extrude_code_of(0.5002), forest_extrude_code_of(0.505), forest_extrude_code_of(0.501), forest_extrude_code_of(0.500), forest_extrude_code_of(0.502), forest_extrude_code_of(0.495)}};
  info.density_params = {0, 1, 0, 1, 0, 1, 0, 1};  // density noise 0: every candidate passes
  // Kind 1 shows a tree only through its crossing quad, so two quads are needed to find the
  // positions.
  info.layers[0].groups[0].trees[0].quads = 2;
  tree_sink s;
  // Fill 2 plants one tree for each edge, at the end with the smaller z, so the triangle yields
  // three.
  EXPECT_EQ(grow(s, 1, 1, 2), 3);
  float x0, z0, x1, z1, y;
  frame.lle_to_xyz(0.5002, 0.505, 0, x0, y, z0);
  frame.lle_to_xyz(0.501, 0.500, 0, x1, y, z1);
  int at0 = 0, at1 = 0;
  for (const auto& q : s.quads) {
    const float cx = (q[0] + q[6]) * 0.5f, cz = (q[2] + q[8]) * 0.5f;
    if (std::hypot(cx - x0, cz - z0) < 0.5f) ++at0;
    if (std::hypot(cx - x1, cz - z1) < 0.5f) ++at1;
  }
  // Vertex 0 is the northernmost and thus the lower end of both edges it touches, while vertex 1
  // is so only for the edge to vertex 2. Vertex 2 gets none.
  EXPECT_EQ(at0, 2);
  EXPECT_EQ(at1, 1);
}

TEST_F(forest_fixture, InstanceRecordsWhenInstanced)
{
  info.instance_stream = reinterpret_cast<OGL_vertex_stream*>(&info);  // only compared with null
  tree_sink s;
  const int n = grow(s, 2);
  ASSERT_GT(n, 0);
  EXPECT_TRUE(s.quads.empty());
  // One record replaces the quad of each tree, so the count must still match the return value.
  ASSERT_EQ(s.instances.size(), static_cast<std::size_t>(n));
  const auto& r = s.instances[0];
  EXPECT_NEAR(r[4] + r[5], r[3] * 0.5f, 1e-4f);  // wl + wr = h * aspect
  EXPECT_EQ(r[8], 0.25f);
  EXPECT_EQ(r[9], 0.5f);
  // Instanced trees open their group with mode 0, where quads use mode 7.
  EXPECT_EQ(s.controls[0], patch_set_mode * 100 + 0);
}

TEST(ForestDistance, FollowsTheForestDrawLevelOfTheRenderingOptions)
{
  struct row {
    int level;
    float shr, inn, mid, out;
  } rows[] = {
      {0, 0, 0, 0, 0},         {1, 0, 0, 0, 5000},          {2, 0, 0, 0, 10000},
      {3, 1000, 2000, 5000, 10000}, {4, 3000, 5000, 9000, 12000}, {5, 5000, 10000, 13000, 18000},
      {6, 0, 0, 0, 0},         {-1, 0, 0, 0, 0},
  };
  // Levels outside 0 to 5 give distance 0 for every kind, like level 0.
  for (const row& r : rows) {
    reno.draw_for_05 = r.level;
    EXPECT_EQ(for_distance(0), r.shr) << "level " << r.level;
    EXPECT_EQ(for_distance(1), r.inn) << "level " << r.level;
    EXPECT_EQ(for_distance(2), r.mid) << "level " << r.level;
    EXPECT_EQ(for_distance(3), r.out) << "level " << r.level;
    EXPECT_EQ(for_distance(4), 0.0f) << "no such kind";
  }
  // reno is shared by the whole program, so the level is put back for the tests that follow.
  reno.draw_for_05 = 0;
}

TEST_F(forest_fixture, TreesFadeOutAtTheDistanceOfTheDrawLevel)
{
  // The far distance passed with a quad is nine tenths of the outermost one for kind 3: 16200 m at
  // level 5 and 9000 m at level 3.
  const std::pair<int, float> rows[] = {{5, 0.9f * 18000}, {3, 0.9f * 10000}, {0, 0}};
  for (const auto& [level, far_d] : rows) {
    reno.draw_for_05 = level;
    tree_sink s;
    ASSERT_GT(grow(s, 3), 0) << "trees are placed at every level";
    EXPECT_FLOAT_EQ(s.far_d, far_d) << "level " << level;
  }
  reno.draw_for_05 = 0;
}

}  // namespace
