// The triangle collector and the draping functions: how strips, fans and
// quads become triangles, how draped pieces follow the mesh and are
// snapped and welded, hard surfaces, clipping and bad vertices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

namespace {

// A plane, so heights interpolated inside any triangle of the mesh equal slope(x, z) exactly, up
// to float error; draped points can be checked anywhere, not just at corners.
float slope(float x, float z) { return 0.1f * x + 0.2f * z + 1.0f; }

// [0, 100]^2 as two triangles on a slope.
struct mesh {
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  // Keeps a pointer to the pool, so it must stay declared after it: the pool is then built first
  // and destroyed last.
  REN_ytest_buckets b{&pool, nullptr};
  mesh()
  {
    const float t1[9] = {0, slope(0, 0), 0, 100, slope(100, 0), 0, 0, slope(0, 100), 100};
    const float t2[9] = {100, slope(100, 0), 0, 100, slope(100, 100), 100, 0, slope(0, 100), 100};
    b.reset(4, 0, 0, 0, 100, 50, 100);
    b.add_tri(t1, 1, 5);
    b.add_tri(t2, 1, 5);
  }
};

// A patch sink that keeps what it is handed.
struct recording_sink : REN_extrude_patch {
  struct patch {
    int vertices, indices_n, stride;
    float near_dist, far_dist;
    std::vector<float> data;
    std::vector<int> indices;
  };
  struct surface {
    int vertices, code;
    std::vector<int> indices;
  };
  std::vector<patch> patches;
  std::vector<surface> surfaces;

  // Non-indexed patches are dropped, so a test sees only what arrives through the two indexed
  // calls.
  void extrude_patch(int, int, float*, float*, float*, float*, float*, int, float, float) override {}
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float** c, float** s1, float** s2,
                             int** idx, int* base, int* stride, float nd, float fd) override
  {
    // Floats per vertex, counted from the attributes requested: position, normal and one st pair
    // give 3 + 3 + 2 = 8.
    const int s = 3 + (n ? 3 : 0) + (c ? 4 : 0) + (s1 ? 2 : 0) + (s2 ? 2 : 0);
    patches.push_back({vc, ic, s, nd, fd, std::vector<float>(static_cast<std::size_t>(vc * s)),
                       std::vector<int>(static_cast<std::size_t>(ic))});
    // The reference dies when patches grows, but the pointers handed out below do not: moving a
    // patch moves its vectors, and their heap buffers stay in place.
    patch& p = patches.back();
    *stride = s;
    *base = 0;
    *xyz = p.data.data();
    if (n) *n = p.data.data() + 3;
    // The fixed offsets 6 and 8 rely on normals being requested and colours not.
    if (s1) *s1 = p.data.data() + 6;
    if (s2) *s2 = p.data.data() + 8;
    if (idx) *idx = p.indices.data();
  }
  void extrude_patch_surface(int vc, int ic, const float*, const int* idx, int first, int, int code) override
  {
    surfaces.push_back({vc, code, std::vector<int>(idx, idx + ic)});
    // Rebased to the first vertex, so expected indices start at 0 wherever the caller's range
    // begins.
    for (int& i : surfaces.back().indices) i -= first;
  }
};

// The function call's parentheses shield the commas of a braced list, which would otherwise split
// the arguments of EXPECT_EQ.
std::vector<float> tri_list(std::initializer_list<float> v) { return std::vector<float>(v); }

TEST(ExtrudeCollect, PrimitivesBecomeTrianglesAndWidenBounds)
{
  // Five vertices v0..v4 with x = index.
  std::vector<float> v;
  // With x equal to the index, the x of each collected corner tells which vertex it came from.
  // Seven vertices cover the largest count in the rows.
  for (int i = 0; i < 7; ++i) v.insert(v.end(), {float(i), float(i % 2), 0});
  struct row {
    // Every odd strip triangle swaps two corners (1, 3, 2) to keep the same facing. Leftovers make
    // nothing: 7 vertices as quads give one quad, two triangles, and drop the last three.
    int type, count;
    std::vector<int> tris;
  } rows[] = {
      {patch_tri_strip, 5, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
      {patch_quad_strip, 5, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
      {patch_tri_fan, 3, {0, 1, 2}},
      {patch_tri_fan, 2, {}},
      {patch_quads, 7, {0, 1, 2, 0, 2, 3}},
      {patch_tris, 6, {0, 1, 2, 3, 4, 5}},
      {patch_lines, 4, {}},
  };
  for (const row& r : rows) {
    REN_extrude_collect c;
    c.extrude_patch(r.type, r.count, v.data(), nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
    std::vector<int> got;
    for (std::size_t i = 0; i < c.triangles.size(); i += 3) got.push_back(int(c.triangles[i]));
    EXPECT_EQ(got, r.tris) << "type " << r.type;
    // Bounds take in every vertex passed, even those in no triangle: the 7 quad vertices reach x =
    // 6 though triangles use only 0 to 3, and lines widen bounds too.
    EXPECT_EQ(c.bounds_max[0], float(r.count - 1)) << "type " << r.type;
    EXPECT_EQ(c.bounds_min[0], 0.0f);
  }
  REN_extrude_collect fresh;
  // A mode change has a count but a null vertex pointer, so it must not be read. Bounds stay
  // inverted, ready for the first real vertex to replace them.
  fresh.extrude_patch(patch_set_mode, 4, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  EXPECT_TRUE(fresh.triangles.empty());
  EXPECT_EQ(fresh.bounds_min[1], 9.9e9f);
  EXPECT_EQ(fresh.bounds_max[2], -9.9e9f);
}

TEST(ExtrudeCollect, IndexedTrianglesCountOnlyAsHardSurface)
{
  REN_extrude_collect c;
  float *xyz, *n, *st;
  int *idx, base, stride;
  c.extrude_patch_indexed(3, 3, nullptr, &xyz, &n, nullptr, &st, nullptr, &idx, &base, &stride, 0, -1);
  EXPECT_EQ(stride, 8);
  EXPECT_EQ(n - xyz, 3);
  EXPECT_EQ(st - xyz, 6);
  // Dirties the buffer, so the zero expected after the next request can't be left over by luck.
  xyz[0] = 5;
  c.extrude_patch_indexed(3, 3, nullptr, &xyz, nullptr, nullptr, nullptr, nullptr, &idx, &base, &stride, 0, -1);
  EXPECT_EQ(stride, 3);
  EXPECT_EQ(xyz[0], 0.0f) << "a new request starts from zeros";
  EXPECT_TRUE(c.triangles.empty());
  // Reversed indices 2, 1, 0 over x = 1, 2, 3 must come out as 3, 2, 1, which shows that the
  // indices are followed.
  for (int i = 0; i < 3; ++i) xyz[3 * i] = float(i + 1), idx[i] = 2 - i;
  c.extrude_patch_surface(3, 3, xyz, idx, 0, 3, 7);
  EXPECT_EQ(c.triangles, tri_list({3, 0, 0, 2, 0, 0, 1, 0, 0}));
  EXPECT_EQ(c.bounds_max[0], 3.0f);
}

TEST(Drape, PiecesFollowTheMeshWithSnappedAttributes)
{
  mesh m;
  recording_sink sink;
  // One triangle across the mesh diagonal, s = x / 100, t = 0.12345.
  const float v[24] = {10, 0, 10, 0, 0, 0, 0.1f, 0.12345f,   //
                       90, 0, 10, 0, 0, 0, 0.9f, 0.12345f,   //
                       50, 0, 90, 0, 0, 0, 0.5f, 0.12345f};
  drape_tris(v, 3, 8, 3, 6, 8, &m.b, nullptr, &sink, 0, 2000, nullptr, 0, 0);
  ASSERT_EQ(sink.patches.size(), 1u);
  const auto& p = sink.patches[0];
  EXPECT_EQ(p.far_dist, 2000.0f);
  // The diagonal is x + z = 100 and the corners sum to 20, 100 and 140, so the cut runs from the
  // second corner to the opposite side, leaving at least two triangles.
  EXPECT_GT(p.indices_n, 3) << "cut along the diagonal";
  for (int i = 0; i < p.vertices; ++i) {
    const float* q = &p.data[std::size_t(i * 8)];
    EXPECT_NEAR(q[1], slope(q[0], q[2]), 1e-3f);
    // One step of tolerance, since float error in x can tip s over a rounding boundary.
    EXPECT_NEAR(q[6], std::roundf(q[0] / 100 * 2048) / 2048, 1.0f / 2048);
    // 0.12345 * 2048 = 252.83, which rounds to 253; the quotient is exact in a float, so plain
    // equality works.
    EXPECT_EQ(q[7], 253.0f / 2048) << "0.12345 snapped to 1/2048";
    // The input normals are zero, so this comes from the mesh: 1 / sqrt(1 + 0.1² + 0.2²) is about
    // 0.976.
    EXPECT_NEAR(q[4], 0.97f, 0.02f) << "normal up the slope";
  }
  EXPECT_TRUE(sink.surfaces.empty());
}

TEST(Drape, TooFewVerticesOrOffTheGridSendNothing)
{
  mesh m;
  recording_sink sink;
  const float off[9] = {500, 0, 500, 600, 0, 500, 500, 0, 600};
  // Wholly outside the mesh, yet its nonzero code still yields a surface; the calls after it have
  // code 0 and one vertex too few for a primitive.
  drape_tris(off, 3, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 5);
  drape_tris(off, 2, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 0);
  drape_quads(off, 3, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 0);
  drape_tri_strip(off, 2, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 0);
  EXPECT_TRUE(sink.patches.empty());
  ASSERT_EQ(sink.surfaces.size(), 1u) << "the hard surface goes before draping";
  EXPECT_EQ(sink.surfaces[0].code, 5 | surface_overlay_bit);
}

TEST(Drape, HardSurfacesOfQuadsAndStrips)
{
  mesh m;
  recording_sink sink;
  std::vector<float> v;
  // The first three points lie on one line, yet triangle 0, 1, 2 is expected in both lists:
  // surface indices follow vertex order, not area.
  for (int i = 0; i < 8; ++i) v.insert(v.end(), {float(10 + 5 * i), 0, float(10 + (i % 3) * 5)});
  drape_quads(v.data(), 8, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 9);
  drape_tri_strip(v.data(), 5, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 9);
  ASSERT_EQ(sink.surfaces.size(), 2u);
  EXPECT_EQ(sink.surfaces[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  // The odd triangle is written 2, 1, 3 here, a rotation of the collector's 1, 3, 2, so the facing
  // is the same.
  EXPECT_EQ(sink.surfaces[1].indices, (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4}));
  perf_kill_draped_hard.value = 1.0f;
  drape_quads(v.data(), 8, 3, -1, 3, 3, &m.b, nullptr, &sink, 0, -1, nullptr, 0, 9);
  // The setting is global, so it is put back before anything else can run with hard surfaces
  // turned off.
  perf_kill_draped_hard.value = 0.0f;
  EXPECT_EQ(sink.surfaces.size(), 2u);
}

TEST(OptimizeTris, WeldsSharedEdgesClipsAndSendsSurface)
{
  recording_sink sink;
  // Two triangles sharing an edge: four distinct vertices.
  std::vector<float> v = {0, 0, 0, 10, 0, 0, 0, 0, 10, 10, 0, 0, 10, 0, 10, 0, 0, 10};
  optimize_tris(v.data(), 6, 3, -1, 3, 3, &sink, 0, -1, nullptr, 0, 4);
  ASSERT_EQ(sink.patches.size(), 1u);
  EXPECT_EQ(sink.patches[0].vertices, 4);
  // Numbered by first appearance: inputs 3 and 5 repeat 1 and 2, so only input 4 is new and
  // becomes 3.
  EXPECT_EQ(sink.patches[0].indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
  ASSERT_EQ(sink.surfaces.size(), 1u);
  EXPECT_EQ(sink.surfaces[0].code, 4) << "a direct call sends its code unchanged";
  // A cutter keeping x <= -5 near the mesh removes it all.
  const float cut[8] = {-1, 0, 0, -5, 5, 0, 5, 1e6f};
  optimize_tris(v.data(), 6, 3, -1, 3, 3, &sink, 0, -1, cut, 1, 0);
  // Still the one patch from the first call: when clipping leaves nothing, no empty patch is sent.
  EXPECT_EQ(sink.patches.size(), 1u);
}

TEST(OptimizeTris, NonFiniteTrianglesNeverReachTheWelding)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  recording_sink sink;
  // One good triangle, one with a NaN and one with an infinity. NaN compares unequal even to
  // itself, so it could never be matched when welding.
  std::vector<float> v = {0, 0, 0, 1, 0, 0, 0, 0, 1,  //
                          nan, 0, 0, 1, 0, 0, 0, 0, 1, //
                          5, 0, 5, inf, 0, 5, 5, 0, 6};
  optimize_tris(v.data(), 9, 3, -1, 3, 3, &sink, 0, -1, nullptr, 0, 0);
  ASSERT_EQ(sink.patches.size(), 1u);
  // The third triangle also has two finite corners, at (5, 0, 5) and (5, 0, 6); a count of 3 shows
  // that the whole triangle goes, not just its bad corner.
  EXPECT_EQ(sink.patches[0].vertices, 3);
  for (float f : sink.patches[0].data) EXPECT_TRUE(std::isfinite(f));
  std::vector<float> all_bad = {nan, 0, 0, 1, 0, 0, 0, 0, 1};
  optimize_tris(all_bad.data(), 3, 3, -1, 3, 3, &sink, 0, -1, nullptr, 0, 0);
  EXPECT_EQ(sink.patches.size(), 1u);
}

TEST(SnapRound, FactorsAndZeroFactors)
{
  std::vector<float> f;
  calc_draped_rounding(f, 10, 3, 6, 10);
  // Positions get factor 0, normals 256 and st 2048. With no normals (-1), st starts right after
  // the position, as checked next.
  EXPECT_EQ(f, (std::vector<float>{0, 0, 0, 256, 256, 256, 2048, 2048, 2048, 2048}));
  calc_draped_rounding(f, 8, -1, 3, 8);
  EXPECT_EQ(f[3], 2048.0f);
  // The middle value scales to exactly -0.5, where floor(x + 0.5) would give 0 instead of the -1
  // expected.
  float v[3] = {1.23456f, -0.5f / 2048, 7};
  const float factors[3] = {0, 2048, 4};
  OGL_snap_round(v, 1, 3, factors);
  // Factor 0 means leave the value alone; scaling and dividing by it would give NaN.
  EXPECT_EQ(v[0], 1.23456f);
  EXPECT_EQ(v[1], -1.0f / 2048) << "half away from zero";
  EXPECT_EQ(v[2], 7.0f);
}

}  // namespace
