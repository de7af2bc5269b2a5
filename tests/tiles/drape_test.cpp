// Draping triangles onto a bucketed mesh and collecting the points under a
// quad: pieces, exact shared crossings, heights, the floor sphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "tiles/drape_geometry.h"
#include "tiles/ren_ytest.h"
#include "utl/geoid.h"
#include "utl/lazy_mempool.h"

namespace {

// Height of the test mesh at x, z. Both mesh triangles lie on this one plane, so an output vertex
// can be checked against it without knowing which triangle it was cut from.
float plane(float x, float z) { return 0.1f * x + 0.2f * z + 1.0f; }

// [0, 100]^2 as two triangles on a slope, split along x + z = 100.
struct mesh {
  // Declared before b, which takes its address: members are built in order of declaration and
  // destroyed in reverse.
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  const float t1[9] = {0, plane(0, 0), 0, 100, plane(100, 0), 0, 0, plane(0, 100), 100};
  const float t2[9] = {100, plane(100, 0), 0, 100, plane(100, 100), 100, 0, plane(0, 100), 100};
  explicit mesh(bool both = true)
  {
    // The heights run from 1 to plane(100, 100) = 31 and so fit between the vertical bounds 0 and
    // 50.
    b.reset(4, 0, 0, 0, 100, 50, 100);
    b.add_tri(t1, 1, 5);
    if (both) b.add_tri(t2, 1, 5);
  }
};

// Twice the signed area in x-z of the triangles of out, 9 floats each.
double area2(const std::vector<float>& out)
{
  double sum = 0;
  // Values are widened to double before subtracting, so float rounding does not build up in the
  // sum. The sign follows the winding: t1 gives +10000, and a piece wound the other way would
  // lower the total.
  for (std::size_t i = 0; i + 8 < out.size(); i += 9)
    sum += (double(out[i + 3]) - out[i]) * (double(out[i + 8]) - out[i + 2]) -
           (double(out[i + 5]) - out[i + 2]) * (double(out[i + 6]) - out[i]);
  return sum;
}

TEST(TriSplit, PiecesFollowTheMesh)
{
  struct row {
    const char* what;
    std::vector<float> tri;
    // 1 when the input lies within a single mesh triangle and comes out whole, 0 when it had to be
    // cut.
    int result;
    std::size_t pieces;  // 0: any number
  } rows[] = {
      {"inside one mesh triangle", {10, 10, 20, 10, 10, 20}, 1, 1},
      {"identical to a mesh triangle", {0, 0, 100, 0, 0, 100}, 1, 1},
      {"across the shared edge", {40, 40, 70, 40, 40, 70}, 0, 0},
      {"over the whole mesh and beyond", {-50, -50, 300, -50, -50, 300}, 0, 0},
  };
  for (const row& r : rows) {
    mesh m;
    std::vector<float> out;
    EXPECT_EQ(m.b.tri_split(r.tri.data(), out, nullptr), r.result) << r.what;
    ASSERT_EQ(out.size() % 9, 0u) << r.what;
    if (r.pieces) {
      EXPECT_EQ(out.size(), 9 * r.pieces) << r.what;
    }
    for (std::size_t i = 0; i < out.size(); i += 3)
      EXPECT_NEAR(out[i + 1], plane(out[i], out[i + 2]), 1e-4f) << r.what << " vertex " << i / 3;
    // The pieces cover the input where it is on the mesh, wound as it is.
    const double in = (double(r.tri[2]) - r.tri[0]) * (double(r.tri[5]) - r.tri[1]) -
                      (double(r.tri[3]) - r.tri[1]) * (double(r.tri[4]) - r.tri[0]);
    // The cap of 20000 is twice the area of the mesh. It takes effect in the last row, where the
    // input has 350 * 350 = 122500 but only the part on the mesh is draped; the row across the
    // edge keeps its 30 * 30 = 900.
    EXPECT_NEAR(area2(out), std::min(in, 2.0 * 100 * 100), 1e-2) << r.what;
  }
}

TEST(TriSplit, AWholeMeshTriangleKeepsItsOwnVertices)
{
  mesh m;
  std::vector<float> out;
  const float cover[6] = {-50, -50, 300, -50, -50, 300};
  m.b.tri_split(cover, out, nullptr);
  bool found = false;
  // All nine floats must match exactly and start at t1's first vertex, so recomputed corners or a
  // rotated order would not be found.
  for (std::size_t i = 0; i + 8 < out.size(); i += 9) found = found || std::equal(m.t1, m.t1 + 9, out.begin() + i);
  EXPECT_TRUE(found);
}

TEST(TriSplit, CrossingsAreIdenticalOnBothSides)
{
  mesh m;
  std::vector<float> out;
  // The sums x + z of the corners are 80, 110.5 and 110.25, so two edges of the input cross the
  // diagonal at x + z = 100.
  const float in[6] = {40, 40, 70, 40.5f, 40.25f, 70};
  ASSERT_EQ(m.b.tri_split(in, out, nullptr), 0);
  // Vertices that are not input corners, per side of the shared edge.
  std::set<std::tuple<float, float, float>> side[2];
  for (std::size_t i = 0; i + 8 < out.size(); i += 9) {
    // The centroid tells which mesh triangle a piece lies on: a sum below 100 is t1, stored under
    // index 1.
    const float cx = (out[i] + out[i + 3] + out[i + 6]) / 3, cz = (out[i + 2] + out[i + 5] + out[i + 8]) / 3;
    for (std::size_t v = i; v < i + 9; v += 3) {
      bool corner = false;
      for (int c = 0; c < 3; ++c) corner = corner || (out[v] == in[2 * c] && out[v + 2] == in[2 * c + 1]);
      // The sets hold exact floats, so a crossing that differs in its last bit between the two
      // sides would count as another point and leave a visible crack in the draped surface.
      if (!corner) side[cx + cz < 100].insert({out[v], out[v + 1], out[v + 2]});
    }
  }
  EXPECT_EQ(side[0].size(), 2u);
  EXPECT_EQ(side[0], side[1]);
}

TEST(TriSplit, NothingToDrapeOn)
{
  std::vector<float> out;
  mesh lone(false);
  const float touching[6] = {100, 0, 100, 100, 0, 100};  // meets the mesh along its long edge only
  // Touching along an edge covers no area, so no flat sliver may be put out.
  EXPECT_EQ(lone.b.tri_split(touching, out, nullptr), 0);
  const float outside[6] = {200, 200, 210, 200, 200, 210};
  EXPECT_EQ(lone.b.tri_split(outside, out, nullptr), 0);
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets empty{&pool, nullptr};
  empty.reset(4, 0, 0, 0, 100, 1, 100);
  const float inside[6] = {10, 10, 20, 10, 10, 20};
  EXPECT_EQ(empty.tri_split(inside, out, nullptr), 0);
  EXPECT_TRUE(out.empty());

  // Appending, never clearing.
  lone.b.tri_split(inside, out, nullptr);
  lone.b.tri_split(inside, out, nullptr);
  // Each call adds one piece of 9 floats behind what is already there.
  EXPECT_EQ(out.size(), 18u);
}

TEST(TriSplit, FloorSphereRaisesLowVertices)
{
  const double saved = geoid.radius;
  geoid.radius = 6378137.0;
  mesh m;
  std::vector<float> out;
  const float in[6] = {10, 10, 90, 5, 10, 80};  // mesh heights 4, 11 and 18
  const float floor_alt = 10.0f;
  ASSERT_EQ(m.b.tri_split(in, out, &floor_alt), 1);
  for (std::size_t v = 0; v < 9; v += 3) {
    // The floor is a sphere centred one geoid radius below the origin and larger by floor_alt.
    // This close to the origin its surface is nearly 10 high, so the corner at 4 is lifted and
    // those at 11 and 18 stay.
    const double x = out[v], z = out[v + 2], top = geoid.radius + floor_alt;
    const float floor = static_cast<float>(std::sqrt(top * top - x * x - z * z) - geoid.radius);
    EXPECT_EQ(out[v + 1], std::max(y_from_tri_vec(m.t1, m.t1 + 3, m.t1 + 6, out[v], out[v + 2]), floor)) << v / 3;
  }
  EXPECT_GT(out[1], plane(10, 10) + 5) << "the low corner is raised";
  EXPECT_NEAR(out[7], plane(10, 80), 1e-4f) << "the high corner keeps the mesh height";
  geoid.radius = saved;
}

// Three rows of four, with the shift in the fourth column, as the 1000 in the test below shows.
constexpr float identity_m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
constexpr float identity_n[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(QuadCollect, CornersOnOneTriangle)
{
  mesh m;
  std::vector<float> out;
  const float quad[8] = {10, 10, 20, 10, 20, 20, 10, 20};
  const float shifted[12] = {1, 0, 0, 1000, 0, 1, 0, 0, 0, 0, 1, 0};
  m.b.quad_collect(quad, out, shifted, identity_n);
  // Four corners, each with a position and a normal of three floats.
  ASSERT_EQ(out.size(), 4u * 6);
  float n[3];
  tri_unit_normal(m.t1, m.t1 + 3, m.t1 + 6, n);
  for (int p = 0; p < 4; ++p) {
    const float* o = &out[6 * p];
    EXPECT_EQ(o[0], quad[2 * p] + 1000) << "position through the matrix";
    EXPECT_NEAR(o[1], plane(quad[2 * p], quad[2 * p + 1]), 1e-4f);
    EXPECT_EQ(o[2], quad[2 * p + 1]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(o[3 + k], n[k]);
  }
  // For slopes of 0.1 and 0.2 the upward part of the unit normal is 1 / sqrt(1.05), about 0.98.
  EXPECT_GT(n[1], 0.9f);
}

TEST(QuadCollect, MeshCornersAndCrossings)
{
  mesh m;
  std::vector<float> out;
  // Covers the whole mesh: only mesh corners, once per node holding them.
  const float cover[8] = {-10, -10, 120, -10, 120, 120, -10, 120};
  m.b.quad_collect(cover, out, identity_m, identity_n);
  // A triangle stored in several nodes is put out once for each, so the expected size follows
  // rep_count instead of the two triangles added.
  EXPECT_EQ(out.size(), 6u * 3 * static_cast<unsigned>(m.b.rep_count));
  for (std::size_t i = 0; i < out.size(); i += 6) {
    EXPECT_TRUE(out[i] == 0 || out[i] == 100);
    EXPECT_TRUE(out[i + 2] == 0 || out[i + 2] == 100);
  }

  // A quad across the shared edge: its corners, plus where its edges cross
  // the diagonal, each on both mesh triangles.
  out.clear();
  const float across[8] = {30, 30, 80, 30, 80, 40, 30, 40};
  m.b.quad_collect(across, out, identity_m, identity_n);
  int on_diagonal = 0;
  for (std::size_t i = 0; i < out.size(); i += 6) {
    EXPECT_NEAR(out[i + 1], plane(out[i], out[i + 2]), 1e-4f);
    // The quad's sides at z = 30 and z = 40 meet the diagonal at x = 70 and x = 60. Both sums are
    // exactly 100 in float, so equality can be used.
    on_diagonal += out[i] + out[i + 2] == 100.0f;
  }
  // A lower bound, because a triangle held by more than one node repeats its points.
  EXPECT_GE(on_diagonal, 4) << "two crossings, from each side";
}

TEST(QuadCollect, RefusedShapes)
{
  mesh m;
  std::vector<float> out;
  const float quads[][8] = {
      {10, 10, 10, 10, 20, 20, 10, 20},  // zero-length edge
      {10, 10, 10, 20, 20, 20, 20, 10},  // wound the other way
      {200, 200, 210, 200, 210, 210, 200, 210},  // outside the grid
  };
  // All three shapes append to the same vector, so finding it empty shows that none of them gave a
  // point.
  for (const auto& q : quads) m.b.quad_collect(q, out, identity_m, identity_n);
  EXPECT_TRUE(out.empty());
}

}  // namespace
