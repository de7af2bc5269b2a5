// Flat polygons tessellated into triangles: the winding of what comes out,
// holes, the second side, draping without texture, bad input.
#include "scenery/polygon_extruder.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <vector>

#include "scenery/ren_extrude_sinks.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

namespace {

// Keeps every indexed patch as a plain triangle list of positions and
// normals, and the surface codes it was given.
struct tri_sink : REN_extrude_patch {
  struct patch {
    std::vector<float> tris;  // per corner: x, y, z, nx, ny, nz
    int stride;
  };
  std::vector<patch> patches;
  std::vector<int> codes;
  std::vector<float> buf;
  std::vector<int> idx;
  int stride = 0;

  void extrude_patch(int, int, float*, float*, float*, float*, float*, int, float, float) override {}
  // The caller fills the buffers through the returned pointers after this call, so a patch is
  // complete only when the next one is requested or the test calls flush itself.
  void extrude_patch_indexed(int vc, int ic, const float*, float** xyz, float** n, float**, float** s1, float**,
                             int** indices, int* base, int* out_stride, float, float) override
  {
    // Position and normal take six floats; two more follow only if the caller asks for texture
    // coordinates by passing s1.
    stride = 6 + (s1 ? 2 : 0);
    flush();
    buf.assign(static_cast<std::size_t>(vc * stride), 0);
    idx.assign(static_cast<std::size_t>(ic), 0);
    *xyz = buf.data();
    *n = buf.data() + 3;
    if (s1) *s1 = buf.data() + 6;
    *indices = idx.data();
    *base = 0;
    *out_stride = stride;
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int code) override
  {
    codes.push_back(code);
  }
  void flush()
  {
    // An empty index list means nothing is pending, so a flush without a patch, or a second one,
    // adds nothing.
    if (idx.empty()) return;
    patch p{{}, stride};
    // Indices are resolved into six floats per corner, 18 per triangle, and any texture
    // coordinates are left out.
    for (int i : idx) p.tris.insert(p.tris.end(), &buf[std::size_t(i * stride)], &buf[std::size_t(i * stride)] + 6);
    patches.push_back(p);
    idx.clear();
  }
};

void ring(polygon_extruder& p, std::vector<std::pair<float, float>> pts, float ny = 1)
{
  p.begin_contour();
  p.reserve(static_cast<int>(pts.size()));
  for (auto [x, z] : pts) {
    const float v[8] = {x, 0, z, 0, ny, 0, x / 10, z / 10};
    p.vertex(v);
  }
  p.end_contour();
}

// Twice the signed x-z area of the triangles, and their count.
double area2(const std::vector<float>& t)
{
  double a = 0;
  // Cross product of two edges in x and z. For (0, 0), (10, 0), (10, 10) it is 10 * 10 - 0 * 10 =
  // 100, twice the area of 50; the opposite order gives -100.
  for (std::size_t i = 0; i + 17 < t.size(); i += 18)
    a += (double(t[i + 6]) - t[i]) * (double(t[i + 14]) - t[i + 2]) -
         (double(t[i + 8]) - t[i + 2]) * (double(t[i + 12]) - t[i]);
  return a;
}

TEST(PolygonExtruder, ASquareBecomesTwoTrianglesWithTheGivenNormals)
{
  tri_sink sink;
  {
    // The inner scope matters: the extruder sends its triangles at the latest when it is
    // destroyed, so the sink may only be flushed after the closing brace.
    polygon_extruder p(&sink, nullptr, nullptr, 0, 0, -1, 0, 0);
    ring(p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  }
  sink.flush();
  ASSERT_EQ(sink.patches.size(), 1u);
  const std::vector<float>& t = sink.patches[0].tris;
  // Two triangles of three corners with six floats each.
  ASSERT_EQ(t.size(), 36u);
  EXPECT_NEAR(std::abs(area2(t)), 200.0, 1e-3);
  for (std::size_t i = 4; i < t.size(); i += 6) EXPECT_EQ(t[i], 1.0f);
}

TEST(PolygonExtruder, AHoleStaysOpenAndTheSecondSideIsTurned)
{
  tri_sink sink;
  {
    // The 7 is the surface code expected back in codes, and the final 1 asks for the second side,
    // which arrives as a patch of its own.
    polygon_extruder p(&sink, nullptr, nullptr, 0, 0, -1, 7, 1);
    ring(p, {{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    // This ring is wound the same way as the outer one, so it is a hole because it lies inside,
    // not because of its direction.
    ring(p, {{10, 10}, {20, 10}, {20, 20}, {10, 20}});
  }
  sink.flush();
  ASSERT_EQ(sink.patches.size(), 2u);
  const double front = area2(sink.patches[0].tris), back = area2(sink.patches[1].tris);
  EXPECT_NEAR(std::abs(front), 2 * (900.0 - 100.0), 1e-2) << "nothing inside the hole";
  EXPECT_NEAR(front, -back, 1e-2) << "the second side winds the other way";
  EXPECT_EQ(sink.patches[1].tris[4], -1.0f);
  EXPECT_EQ(sink.codes, std::vector<int>{7}) << "only the first side is hard";
}

TEST(PolygonExtruder, UntexturedPolygonsDrapeOntoTheGrid)
{
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  // The two triangles below form a level square of 100 by 100 at height 5, the ground that the
  // polygon is draped on.
  b.reset(4, 0, 0, 0, 100, 50, 100);
  const float t1[9] = {0, 5, 0, 100, 5, 0, 0, 5, 100}, t2[9] = {100, 5, 0, 100, 5, 100, 0, 5, 100};
  b.add_tri(t1, 1, 5);
  b.add_tri(t2, 1, 5);
  tri_sink sink;
  {
    polygon_extruder p(&sink, &b, nullptr, 1, 0, -1, 0, 0);
    // Without texture coordinates a vertex is six floats and not eight, so the arrays passed to
    // vertex must have that length.
    EXPECT_EQ(p.floats_per_vertex(), 6);
    p.begin_contour();
    // Wound against the mesh: the tessellator's triangles come out reversed.
    for (auto [x, z] : std::vector<std::pair<float, float>>{{20, 80}, {80, 80}, {80, 20}, {20, 20}}) {
      // Height and normal are left at 0 on purpose: the 5 and the 1 checked below can then only
      // come from the mesh.
      const float v[6] = {x, 0, z, 0, 0, 0};
      p.vertex(v);
    }
  }
  sink.flush();
  ASSERT_FALSE(sink.patches.empty());
  EXPECT_EQ(sink.patches[0].stride, 6);
  for (std::size_t i = 0; i < sink.patches[0].tris.size(); i += 6) {
    EXPECT_FLOAT_EQ(sink.patches[0].tris[i + 1], 5.0f) << "on the ground";
    EXPECT_NEAR(sink.patches[0].tris[i + 4], 1.0f, 1e-5f) << "normals recomputed";
  }
}

TEST(PolygonExtruder, NothingOrDegenerateInputSendsNothing)
{
  tri_sink sink;
  { polygon_extruder p(&sink, nullptr, nullptr, 0, 0, -1, 0, 0); }
  {
    // Two points enclose no area, so this ring must vanish as quietly as the extruder above that
    // got no contour.
    polygon_extruder p(&sink, nullptr, nullptr, 0, 0, -1, 0, 0);
    ring(p, {{0, 0}, {10, 0}});
  }
  sink.flush();
  EXPECT_TRUE(sink.patches.empty());
}

}  // namespace

namespace {

TEST(PolygonExtruder, RingsWoundEitherWayDrapeFacingUp)
{
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  b.reset(4, 0, 0, 0, 100, 50, 100);
  const float t1[9] = {0, 5, 0, 100, 5, 0, 0, 5, 100}, t2[9] = {100, 5, 0, 100, 5, 100, 0, 5, 100};
  b.add_tri(t1, 1, 5);
  b.add_tri(t2, 1, 5);
  std::vector<std::pair<float, float>> ring = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
  std::vector<double> areas;
  // The second pass feeds the same square with its corners reversed.
  for (int pass = 0; pass < 2; ++pass) {
    tri_sink sink;
    {
      polygon_extruder p(&sink, &b, nullptr, 1, 0, -1, 0, 0);
      p.begin_contour();
      for (auto [x, z] : ring) {
        const float v[6] = {x, 0, z, 0, 0, 0};
        p.vertex(v);
      }
    }
    sink.flush();
    ASSERT_FALSE(sink.patches.empty()) << pass;
    areas.push_back(area2(sink.patches[0].tris));
    std::reverse(ring.begin(), ring.end());
  }
  // The square is 60 by 60, so twice its area is 7200, however many pieces the mesh cuts it into.
  EXPECT_NEAR(std::abs(areas[0]), 2 * 3600.0, 1e-2);
  // The signed values are compared, so a pass facing the other way would differ by 14400 and fail.
  EXPECT_NEAR(areas[0], areas[1], 1e-2);
}

}  // namespace
