// Ground height from triangle buckets: filing by insertion, the search's
// edge rules, the hint, and agreement with the terrain probe.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "tiles/ren_degree.h"
#include "tiles/ren_mesh_buckets.h"
#include "tiles/ren_region.h"
#include "utl/lazy_mempool.h"
#include "world/yter.h"

namespace {

struct buckets_fixture {
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  explicit buckets_fixture(int depth = 4) { b.reset(depth, 0, -10, 0, 100, 10, 100); }
  void tri(float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2, float z2,
           std::uint16_t code = 0)
  {
    const float v[9] = {x0, y0, z0, x1, y1, z1, x2, y2, z2};
    b.add_tri(v, code, 5);
  }
  // The square [x0, x1] x [z0, z1] as two clockwise triangles on the plane
  // y = a x + c z + d, both with the code.
  void square(float x0, float z0, float x1, float z1, float a, float c, float d, std::uint16_t code)
  {
    auto y = [&](float x, float z) { return a * x + c * z + d; };
    tri(x0, y(x0, z0), z0, x1, y(x1, z0), z0, x0, y(x0, z1), z1, code);
    tri(x1, y(x1, z0), z0, x1, y(x1, z1), z1, x0, y(x0, z1), z1, code);
  }
};

struct probe {
  int hit;
  float y;
  float normal[3];
  const REN_ytest_tri* tri;
  int code;
};

probe look(const REN_ytest_buckets& b, float x, float z, const REN_ytest_tri* hint = nullptr)
{
  probe p{0, -1.0f, {-1, -1, -1}, hint, -1};
  p.hit = y_for_mesh(x, z, b, p.y, p.tri, p.code, p.normal);
  return p;
}

TEST(MeshBuckets, EveryPointOfATriangulatedGroundFindsItsPlane)
{
  // Squares of three sizes, so triangles hang at several levels and across
  // node borders: a point anywhere must reach the triangle over it.
  buckets_fixture f(6);
  f.square(0, 0, 50, 50, 0.1f, 0.0f, 2.0f, 1);
  for (float x = 50; x < 100; x += 12.5f)
    for (float z = 0; z < 50; z += 12.5f) f.square(x, z, x + 12.5f, z + 12.5f, 0.0f, 0.2f, 1.0f, 2);
  for (float x = 0; x < 100; x += 3.125f)
    for (float z = 50; z < 100; z += 3.125f) f.square(x, z, x + 3.125f, z + 3.125f, -0.05f, 0.05f, 4.0f, 3);
  EXPECT_EQ(f.b.tri_count, 2 + 32 + 1024);

  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(0.0f, 99.999f);
  for (int i = 0; i < 3000; ++i) {
    const float x = u(rng), z = u(rng);
    const probe p = look(f.b, x, z);
    ASSERT_EQ(p.hit, 1) << x << "," << z;
    const int want = z >= 50 ? 3 : (x >= 50 ? 2 : 1);
    ASSERT_EQ(p.code, want) << x << "," << z;
    const float y = want == 1 ? 0.1f * x + 2.0f : want == 2 ? 0.2f * z + 1.0f : -0.05f * x + 0.05f * z + 4.0f;
    ASSERT_NEAR(p.y, y, 1e-3f) << x << "," << z;
    ASSERT_GT(p.normal[1], 0.9f);
  }
}

TEST(MeshBuckets, HeightNormalAndCodeOfASlope)
{
  buckets_fixture f;
  f.square(0, 0, 100, 100, 1.0f, 0.0f, 0.0f, 0x8000 | 37);  // 45 degrees rising east; deck bit set
  const probe p = look(f.b, 30, 60);
  ASSERT_EQ(p.hit, 1);
  EXPECT_NEAR(p.y, 30.0f, 1e-4f);
  EXPECT_NEAR(p.normal[0], -std::sqrt(0.5f), 1e-5f);  // faces west, down the slope
  EXPECT_NEAR(p.normal[1], std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(p.normal[2], 0.0f, 1e-6f);
  EXPECT_EQ(p.code, 37) << "only the low 15 bits are the surface";
}

TEST(MeshBuckets, PointsTheSearchMustRefuse)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct row {
    const char* what;
    float x, z;
    int hit;
  } rows[] = {
      {"on x_min", 0.0f, 40.0f, 1},     {"on z_min", 40.0f, 0.0f, 1},        {"on x_max", 100.0f, 40.0f, 0},
      {"on z_max", 40.0f, 100.0f, 0},   {"west of the box", -1.0f, 5.0f, 0}, {"x not a number", nan, 5.0f, 0},
      {"z not a number", 5.0f, nan, 0},
  };
  buckets_fixture f;
  f.square(0, 0, 100, 100, 0, 0, 1, 1);
  for (const row& r : rows) {
    const probe p = look(f.b, r.x, r.z);
    EXPECT_EQ(p.hit, r.hit) << r.what;
    if (!r.hit) {
      EXPECT_EQ(p.y, -1.0f) << r.what << ": outputs untouched";
      EXPECT_EQ(p.code, -1) << r.what;
      EXPECT_EQ(p.normal[0], -1.0f) << r.what;
    }
  }
  REN_ytest_buckets empty;
  EXPECT_EQ(look(empty, 5, 5).hit, 0);
}

TEST(MeshBuckets, WindingAndDegenerateTrianglesContainNothing)
{
  buckets_fixture f;
  f.tri(10, 0, 10, 10, 0, 40, 40, 0, 10, 1);  // counter-clockwise seen from above
  f.tri(60, 0, 60, 60, 9, 60, 90, 0, 90, 2);  // two corners share x and z
  EXPECT_EQ(look(f.b, 15, 15).hit, 0);
  EXPECT_EQ(look(f.b, 60, 60).hit, 0);
  EXPECT_EQ(look(f.b, 75, 75).hit, 0);
}

TEST(MeshBuckets, SharedEdgeAndHints)
{
  buckets_fixture f;
  f.square(0, 0, 100, 100, 0, 0, 1, 1);   // first triangle: below the diagonal x + z = 100
  const probe first = look(f.b, 50, 50);  // on the diagonal: in both
  ASSERT_EQ(first.hit, 1);
  const probe other = look(f.b, 90, 90);
  ASSERT_NE(other.tri, first.tri);
  EXPECT_EQ(look(f.b, 50, 50).tri, first.tri) << "first met on the path without a hint";

  // The other triangle as hint also contains the edge point and wins; tri
  // and code stay as given.
  probe hinted{0, 0, {}, other.tri, 99};
  hinted.hit = y_for_mesh(50, 50, f.b, hinted.y, hinted.tri, hinted.code, hinted.normal);
  EXPECT_EQ(hinted.hit, 1);
  EXPECT_EQ(hinted.tri, other.tri);
  EXPECT_EQ(hinted.code, 99);

  // A stale hint gives the search's answer.
  const probe stale = look(f.b, 10, 10, other.tri);
  EXPECT_EQ(stale.tri, look(f.b, 10, 10).tri);
  EXPECT_EQ(stale.code, 1);
  // Off the grid, a stale hint is kept.
  const probe off = look(f.b, 150, 10, other.tri);
  EXPECT_EQ(off.hit, 0);
  EXPECT_EQ(off.tri, other.tri);
}

TEST(MeshBuckets, AgreeWithTheTerrainProbe)
{
  // A tile's terrain filed through its own buckets, probed both ways.
  REN_degree tile;
  tile.ytest_terrain.reset(6, 0, -10, 0, 100, 10, 100);
  auto y = [](float x, float z) { return 0.2f * x - 0.1f * z + 0.002f * x * z; };
  for (float x = 0; x < 100; x += 6.25f)
    for (float z = 0; z < 100; z += 6.25f) {
      const float x1 = x + 6.25f, z1 = z + 6.25f;
      const float abc[9] = {x, y(x, z), z, x1, y(x1, z), z, x, y(x, z1), z1};
      const float bdc[9] = {x1, y(x1, z), z, x1, y(x1, z1), z1, x, y(x, z1), z1};
      tile.ytest_terrain.add_tri(abc, 3, 5);
      tile.ytest_terrain.add_tri(bdc, 3, 5);
    }
  master_region.degrees.push_back(&tile);

  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(0.0f, 99.99f);
  for (int i = 0; i < 500; ++i) {
    const float x = u(rng), z = u(rng);
    const probe p = look(tile.ytest_terrain, x, z);
    ASSERT_EQ(p.hit, 1);
    float n[3];
    const float h = yter.degree_ret_ter_y_hs(&tile, x, z, yter_checker_general, n);
    ASSERT_NEAR(h, p.y, 1e-3f) << x << "," << z;
    for (int k = 0; k < 3; ++k) ASSERT_NEAR(n[k], p.normal[k], 1e-4f) << x << "," << z;
  }
  master_region.degrees.clear();
}

}  // namespace
