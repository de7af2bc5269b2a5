/*
 * Checks the clipping of indexed triangle meshes by planes, each limited to a sphere; the side
 * where ax + by + cz + d is not negative is kept. Small meshes are compared with vertices and
 * indices worked out by hand: where cuts fall, when neighbours share a cut vertex and when unused
 * vertices are dropped. Random planes on grids then test general properties, among them the kept
 * area, which a separate polygon clipper computes as well. Clipping changes the mesh in place with
 * memory from a pool, so the pool is kept until the results are read.
 */
#include "ogl/ogl_mesh_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "utl/lazy_mempool.h"

namespace {

// Vertices of x, y, z and one attribute.
constexpr int vsize = 4;

// The pointers in verts lead into buffers that store owns. A deque does not move its elements when
// it grows at the end, so earlier pointers stay good, and returning a mesh by value moves or
// elides it. A copy would still point into the mesh it came from.
struct mesh {
  std::deque<std::vector<float>> store;
  std::vector<float*> verts;
  std::vector<int> indices;

  int add(float x, float y, float z, float attr)
  {
    store.push_back({x, y, z, attr});
    verts.push_back(store.back().data());
    return int(verts.size()) - 1;
  }
};

constexpr float everywhere = 1e12f;

// A plane record whose sphere covers everything unless given one.
std::vector<float> plane(float a, float b, float c, float d, float cx = 0, float cy = 0,
                         float cz = 0, float r2 = everywhere)
{
  return {a, b, c, d, cx, cy, cz, r2};
}

std::vector<float> concat(const std::vector<std::vector<float>>& planes)
{
  std::vector<float> out;
  for (const auto& p : planes) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The number of planes follows from the length of the array, so an empty list is a call with zero
// planes.
void clip(mesh& m, const std::vector<float>& planes, UTL_lazy_mempool& pool)
{
  clip_mesh(m.verts, vsize, m.indices, planes.data(), int(planes.size()) / clip_plane_floats,
            pool);
}

void expect_values(const mesh& m, const std::vector<std::vector<float>>& want, const std::string& what)
{
  // The loop reads m.verts by the positions of want, so the sizes must agree first. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(m.verts.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i)
    for (int k = 0; k < vsize; ++k) EXPECT_NEAR(m.verts[i][k], want[i][k], 1e-4f) << what << " vertex " << i << " component " << k;
}

TEST(MeshClip, LongestCoord)
{
  // The sign does not count and a tie goes to the first: 3 and -3 give 0, -4 and 4 give 1.
  const std::vector<std::pair<std::vector<float>, int>> cases = {
      {{3, -3, 2}, 0}, {{1, -4, 4}, 1}, {{7}, 0}, {{0, 0, -5}, 2}, {{-1, 2}, 1}};
  for (const auto& [v, want] : cases) EXPECT_EQ(longest_coord(v.data(), int(v.size())), want) << v.size();
}

// Keeping x <= 1 of single triangles, against results worked by hand.
TEST(MeshClip, TrianglesAgainstOnePlane)
{
  struct tri_case {
    std::string name;
    std::vector<std::vector<float>> tri;
    std::vector<std::vector<float>> want_verts;
    std::vector<int> want_indices;
  };
  // Position and attribute are cut linearly. From x = 0 to x = 4 the plane x = 1 is met after a
  // quarter, so attributes 0 and 40 give 10. In the second case the edge from (4, 0, 0, 40) to (0,
  // 0, 4, 80) is met after three quarters, which gives z = 3 and attribute 70. Corners cut away
  // leave the vertex list, except in the last case, where no triangle is left.
  const std::vector<tri_case> cases = {
      {"one inside becomes one triangle",
       {{0, 0, 0, 0}, {4, 0, 0, 40}, {4, 0, 4, 80}},
       {{0, 0, 0, 0}, {1, 0, 0, 10}, {1, 0, 1, 20}},
       {0, 1, 2}},
      {"two inside become a fan of two",
       {{0, 0, 0, 0}, {4, 0, 0, 40}, {0, 0, 4, 80}},
       {{0, 0, 0, 0}, {1, 0, 0, 10}, {1, 0, 3, 70}, {0, 0, 4, 80}},
       {0, 1, 2, 0, 2, 3}},
      {"within the band counts as on the plane",
       {{0, 0, 0, 0}, {1.005f, 0, 0, 40}, {0, 0, 4, 80}},
       {{0, 0, 0, 0}, {1.005f, 0, 0, 40}, {0, 0, 4, 80}},
       {0, 1, 2}},
      {"all outside disappears, vertices stay",
       {{2, 0, 0, 0}, {4, 0, 0, 40}, {4, 0, 4, 80}},
       {{2, 0, 0, 0}, {4, 0, 0, 40}, {4, 0, 4, 80}},
       {}},
  };
  // Keeps -x + 1 >= 0, that is x <= 1. The corner at 1.005 has the value -0.005, which is still
  // within the band.
  const std::vector<float> planes = plane(-1, 0, 0, 1);
  for (const tri_case& c : cases) {
    mesh m;
    for (const auto& v : c.tri) m.indices.push_back(m.add(v[0], v[1], v[2], v[3]));
    UTL_lazy_mempool pool(lazy_mempool_chunk_size);
    clip(m, planes, pool);
    expect_values(m, c.want_verts, c.name);
    EXPECT_EQ(m.indices, c.want_indices) << c.name;
  }
}

TEST(MeshClip, PlanesThatApplyNowhereLeaveTheMeshAlone)
{
  mesh m;
  // Four indices are one triangle and one left over. Vertex 3 belongs to no triangle, so a
  // compaction would drop it.
  m.indices = {m.add(0, 0, 0, 0), m.add(4, 0, 0, 1), m.add(0, 0, 4, 2), m.add(9, 9, 9, 3)};
  const std::vector<float*> before = m.verts;
  UTL_lazy_mempool pool(lazy_mempool_chunk_size);
  // Would cut, but its sphere holds no vertex of the triangle.
  clip(m, plane(-1, 0, 0, 1, 50, 0, 50, 4), pool);
  EXPECT_EQ(m.verts, before) << "no compaction: the unused vertex stays";
  EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2})) << "the trailing part triangle goes";

  clip(m, {}, pool);
  EXPECT_EQ(m.verts, before);
  EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2}));
}

// A and C inside x <= 1, B and D outside; (A, B, C) and (C, B, D) run their
// common edge in opposite directions.
mesh square()
{
  mesh m;
  const int a = m.add(0, 0, 0, 0), b = m.add(4, 0, 0, 40), c = m.add(0, 0, 4, 80), d = m.add(4, 0, 4, 120);
  m.indices = {a, b, c, c, b, d};
  return m;
}

TEST(MeshClip, TrianglesOnACutEdgeShareItsVertex)
{
  mesh m = square();
  UTL_lazy_mempool pool(lazy_mempool_chunk_size);
  clip(m, plane(-1, 0, 0, 1), pool);
  // A, the A-B cut, the B-C cut, C, the C-D cut.
  expect_values(m, {{0, 0, 0, 0}, {1, 0, 0, 10}, {1, 0, 3, 70}, {0, 0, 4, 80}, {1, 0, 4, 90}},
                "square");
  // Index 2, the B-C cut, serves both triangles, so a cut is found again from either end of its
  // edge. The triangle (C, B, D) has one corner inside and becomes the single triangle 3, 2, 4.
  EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 3, 2, 4}));
}

TEST(MeshClip, EachPlaneMakesItsOwnCutsAndAppliesOnlyNearItsCentre)
{
  // Plane 0 reaches only the first triangle, plane 1 (the same plane) only
  // the second: the shared edge gets one vertex per plane.
  mesh m = square();
  UTL_lazy_mempool pool(lazy_mempool_chunk_size);
  // The first sphere holds A alone and the second D alone, so each plane reaches a single
  // triangle.
  clip(m, concat({plane(-1, 0, 0, 1, 0, 0, 0, 1), plane(-1, 0, 0, 1, 4, 0, 4, 1)}), pool);
  expect_values(m, {{0, 0, 0, 0}, {1, 0, 0, 10}, {1, 0, 3, 70}, {0, 0, 4, 80}, {1, 0, 3, 70},
                    {1, 0, 4, 90}},
                "two planes");
  // Vertices 2 and 4 both lie at (1, 0, 3), but they come from different planes and are not
  // merged.
  EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 3, 4, 5}));

  // Only the second triangle near the plane: the first keeps B.
  mesh n = square();
  clip(n, plane(-1, 0, 0, 1, 4, 0, 4, 1), pool);
  expect_values(n, {{0, 0, 0, 0}, {4, 0, 0, 40}, {0, 0, 4, 80}, {1, 0, 3, 70}, {1, 0, 4, 90}},
                "one applies");
  EXPECT_EQ(n.indices, (std::vector<int>{0, 1, 2, 2, 3, 4}));
}

TEST(MeshClip, WhenNothingSurvivesCutVerticesStayListed)
{
  mesh m = square();
  UTL_lazy_mempool pool(lazy_mempool_chunk_size);
  // The second plane keeps x <= -5, where the square has nothing.
  clip(m, concat({plane(-1, 0, 0, 1), plane(-1, 0, 0, -5)}), pool);
  EXPECT_TRUE(m.indices.empty());
  // The 4 corners and the 3 cuts of the first plane, on A-B, B-C and C-D. With no index left the
  // list is not compacted.
  EXPECT_EQ(m.verts.size(), 7u);
}

TEST(MeshClip, CompactRenumbersInOrderOfFirstUse)
{
  float a[1], b[1], c[1], d[1];
  std::vector<float*> verts = {a, b, c, d};
  // d is used first and becomes 0, b becomes 1, and a and c are dropped. The number of indices
  // need not be a multiple of three.
  std::vector<int> indices = {3, 1, 3, 1};
  mesh_compact(verts, indices);
  EXPECT_EQ(verts, (std::vector<float*>{d, b}));
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 0, 1}));
}

// An n by n grid of squares over [0, 100] in x and z, two triangles each,
// wound to face up; heights from `height`.
template <typename Height>
mesh grid(int n, Height height)
{
  mesh m;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float x = 100.0f * i / n, z = 100.0f * j / n;
      // The attribute is linear in x and z, so vertices made by linear cuts must satisfy the same
      // formula; the random test relies on this.
      m.add(x, height(x, z), z, x + 2 * z);
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // b is the corner at low x and low z, t the one a row further in z. Rows are n + 1 vertices
      // apart, 13 for n = 12.
      const int b = j * (n + 1) + i, t = b + n + 1;
      m.indices.insert(m.indices.end(), {b, b + 1, t, t, b + 1, t + 1});
    }
  return m;
}

// Random planes that all keep the grid's centre.
std::vector<float> random_planes(std::mt19937& rng, int count, bool vertical)
{
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), spot(0.0f, 100.0f);
  std::vector<float> out;
  for (int k = 0; k < count; ++k) {
    float n[3] = {unit(rng), vertical ? 0.0f : 0.3f * unit(rng), unit(rng)};
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // At unit length the plane's value is a distance, which is what a comparison with clip_band
    // needs.
    for (float& c : n) c /= len;
    const float px = spot(rng), pz = spot(rng);
    float d = -(n[0] * px + n[2] * pz);
    // Tests the centre (50, 0, 50). Negating all four numbers swaps the kept side without moving
    // the plane, so several planes together still leave the middle.
    if (n[0] * 50 + n[2] * 50 + d < 0) {
      for (float& c : n) c = -c;
      d = -d;
    }
    const std::vector<float> p = plane(n[0], n[1], n[2], d);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

TEST(MeshClip, RandomPlanesLeaveNothingOutsideAndTheMeshWelded)
{
  // The seed is fixed, so a trial number in a failure message means the same mesh and planes on
  // the next run.
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<float> bump(-3.0f, 3.0f);
  for (int trial = 0; trial < 40; ++trial) {
    mesh m = grid(12, [&](float, float) { return bump(rng); });
    const std::vector<float> planes = random_planes(rng, 1 + trial % 6, false);
    UTL_lazy_mempool pool(lazy_mempool_chunk_size);
    clip(m, planes, pool);

    for (int v : m.indices)
      for (std::size_t k = 0; k < planes.size(); k += clip_plane_floats) {
        const float* p = &planes[k];
        const float* q = m.verts[v];
        // Vertices within the band count as on the plane and are not cut, so a kept one may lie
        // that far outside; 1e-3 more allows for float rounding.
        EXPECT_GE(p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3], -clip_band - 1e-3f)
            << "trial " << trial << " plane " << k / clip_plane_floats;
      }

    // Welded: no two listed vertices at one place, no edge on three faces.
    for (std::size_t i = 0; i < m.verts.size(); ++i)
      for (std::size_t j = i + 1; j < m.verts.size(); ++j) {
        const float* a = m.verts[i];
        const float* b = m.verts[j];
        EXPECT_FALSE(std::fabs(a[0] - b[0]) < 1e-4f && std::fabs(a[1] - b[1]) < 1e-4f &&
                     std::fabs(a[2] - b[2]) < 1e-4f)
            << "trial " << trial << " vertices " << i << " and " << j;
      }
    std::map<std::pair<int, int>, int> edge_use;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const int u = m.indices[t + e], w = m.indices[t + (e + 1) % 3];
        // Neighbouring faces run their common edge in opposite directions, so the smaller index
        // goes first to give both the same key.
        ++edge_use[{std::min(u, w), std::max(u, w)}];
      }
    for (const auto& [edge, uses] : edge_use) EXPECT_LE(uses, 2) << "trial " << trial;
    // Attributes on the flat x + 2z ramp stay on it.
    for (int v : m.indices) EXPECT_NEAR(m.verts[v][3], m.verts[v][0] + 2 * m.verts[v][2], 0.01f);
  }
}

// Area of a polygon from its corners in order; the absolute value makes the direction irrelevant.
// The square of side 100 sums to 20000, halved to 10000.
double shoelace(const std::vector<std::pair<double, double>>& poly)
{
  double twice = 0.0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& [x0, z0] = poly[i];
    const auto& [x1, z1] = poly[(i + 1) % poly.size()];
    twice += x0 * z1 - x1 * z0;
  }
  return std::fabs(twice) / 2.0;
}

// The square [0, 100]^2 cut by the same half-planes, as one polygon.
double kept_area(const std::vector<float>& planes)
{
  std::vector<std::pair<double, double>> poly = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (std::size_t k = 0; k < planes.size(); k += clip_plane_floats) {
    // Only x and z enter, because the planes given here are vertical and the grid lies at y = 0.
    // The spheres can be left out since they cover the whole grid.
    auto dist = [&](const std::pair<double, double>& p) {
      return planes[k] * p.first + planes[k + 2] * p.second + planes[k + 3];
    };
    std::vector<std::pair<double, double>> next;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const auto& p = poly[i];
      const auto& q = poly[(i + 1) % poly.size()];
      const double dp = dist(p), dq = dist(q);
      if (dp >= 0) next.push_back(p);
      // The ends lie on different sides, so dp - dq cannot be zero. Values of 1 and -3 give t =
      // 1/4, a quarter of the way from p to q.
      if ((dp >= 0) != (dq >= 0)) {
        const double t = dp / (dp - dq);
        next.push_back({p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)});
      }
    }
    poly.swap(next);
  }
  return poly.empty() ? 0.0 : shoelace(poly);
}

TEST(MeshClip, FlatGridKeepsExactlyTheAreaInsideThePlanesFacingUp)
{
  std::mt19937 rng(4117);
  for (int trial = 0; trial < 20; ++trial) {
    mesh m = grid(16, [](float, float) { return 0.0f; });
    const std::vector<float> planes = random_planes(rng, 1 + trial % 5, true);
    UTL_lazy_mempool pool(lazy_mempool_chunk_size);
    clip(m, planes, pool);
    double area = 0.0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const float* a = m.verts[m.indices[t]];
      const float* b = m.verts[m.indices[t + 1]];
      const float* c = m.verts[m.indices[t + 2]];
      // Wound to face up: (c - a) x (b - a) has positive y.
      const double up = (double(c[2]) - a[2]) * (double(b[0]) - a[0]) -
                        (double(c[0]) - a[0]) * (double(b[2]) - a[2]);
      // The value is twice the signed area; the small negative limit lets slivers through that
      // round to just below zero.
      EXPECT_GT(up, -1e-3) << "trial " << trial << " triangle " << t / 3;
      area += std::fabs(up) / 2.0;
    }
    // The clipper leaves vertices within the band uncut and the polygon does not, so the areas may
    // differ slightly: by 5 at most, where the full square has 10000.
    EXPECT_NEAR(area, kept_area(planes), 5.0) << "trial " << trial;
  }
}

}  // namespace
