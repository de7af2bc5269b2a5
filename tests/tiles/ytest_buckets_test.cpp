// Ground-height buckets: where triangles are placed, the adding calls,
// reset rules, statistics, and readers walking beside the writer.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "shell/alerts.h"
#include "tiles/ren_mesh_buckets.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"
#include "world/yter_geometry.h"

namespace {

struct buckets {
  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets b{&pool, nullptr};
  explicit buckets(int levels = 10, float size = 512) { b.reset(levels, 0, -1, 0, size, 1, size); }
  // A flat triangle (x, z) * 3 at height 0.
  void tri(std::initializer_list<float> xz, int surface = 1)
  {
    const float* p = xz.begin();
    const float v[9] = {p[0], 0, p[1], p[2], 0, p[3], p[4], 0, p[5]};
    b.add_tri(v, surface, 5);
  }
};

// Triangles the reader's walk meets at (x, z) that contain the point.
int found_at(const REN_ytest_buckets& b, float x, float z)
{
  int n = 0;
  yter_geo::walk(b, x, z, [&](const REN_ytest_tri& t) {
    n += yter_geo::contains(t.v[0], t.v[1], t.v[2], x, z);
    return false;
  });
  return n;
}

TEST(YtestBuckets, PlacementDepthAndCells)
{
  // Box [0, 512] with L = 10: finest cells of size 1.
  struct row {
    const char* what;
    std::initializer_list<float> xz;
    int depth, reps;
    float probe_x, probe_z;
  } rows[] = {
      {"small: one finest cell, the other three cut off by its long edge", {0.2f, 0.2f, 0.4f, 0.2f, 0.2f, 0.4f}, 9, 1,
       0.25f, 0.25f},
      {"small across a cell corner: every cell not wholly outside an edge", {0.5f, 0.5f, 1.5f, 0.5f, 0.5f, 1.5f}, 9, 4,
       0.9f, 0.9f},
      {"columns 1 to 3 miss the block of columns 1 and 2", {1.5f, 0.2f, 3.5f, 0.2f, 1.5f, 0.8f}, 8, 2, 3.0f, 0.3f},
      {"most of the box rises to depth 1", {1, 1, 500, 1, 1, 500}, 1, 3, 100, 100},
      {"wholly beyond x_max: recorded, placed nowhere", {600, 1, 610, 1, 600, 9}, 0, 0, 605, 2},
  };
  for (const row& r : rows) {
    buckets f;
    f.tri(r.xz);
    EXPECT_EQ(f.b.tri_count, 1) << r.what;
    EXPECT_EQ(f.b.rep_count, r.reps) << r.what;
    EXPECT_EQ(f.b.reps_at_depth[r.depth], r.reps) << r.what;
    EXPECT_EQ(found_at(f.b, r.probe_x, r.probe_z), r.reps > 0 ? 1 : 0) << r.what;
  }
}

TEST(YtestBuckets, OneLevelUsesTheRootAndNoLevelOnlyRecords)
{
  buckets one(1);
  one.tri({10, 10, 20, 10, 10, 20});
  EXPECT_EQ(one.b.reps_at_depth[0], 1);
  EXPECT_EQ(one.b.node_count, 1);
  EXPECT_EQ(found_at(one.b, 12, 12), 1);

  UTL_lazy_mempool pool{lazy_mempool_chunk_size};
  REN_ytest_buckets none{&pool, nullptr};
  const float v[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
  none.add_tri(v, 1, 5);
  EXPECT_EQ(none.tri_count, 1);
  EXPECT_EQ(none.tri_list->codes, 5u * 65536u + 1u);
  EXPECT_EQ(none.root, nullptr);
}

TEST(YtestBuckets, WindingDecidesWhatIsFound)
{
  // Wound the other way and covering the box: every candidate cell lies
  // wholly inside it, that is outside one of its edges, so none gets it.
  buckets f;
  f.tri({-1000, -1000, -1000, 3000, 3000, -1000});
  EXPECT_EQ(f.b.tri_count, 1);
  EXPECT_EQ(f.b.rep_count, 0);
  EXPECT_EQ(found_at(f.b, 120, 120), 0);

  f.tri({10, 10, 20, 10, 10, 20});
  f.tri({10, 10, 20, 10, 10, 20});  // the same twice: placed and found twice
  EXPECT_EQ(found_at(f.b, 12, 12), 2);
}

TEST(YtestBuckets, AddingCallsCopyAndCode)
{
  // A 2 x 2 grid of vertices: two triangles over [0, 10]^2.
  std::vector<float> verts = {0, 1, 0, 10, 2, 0, 0, 3, 10, 10, 4, 10};
  const std::vector<int> idx = {0, 1, 2, 1, 3, 2};
  const std::vector<int> surfs = {7, 8};
  struct row {
    const char* what;
    int tris;
    int first_surface, second_surface;  // of the triangles over (2, 2) and (8, 8)
  };
  auto check = [&](buckets& f, const row& r) {
    EXPECT_EQ(f.b.tri_count, r.tris) << r.what;
    if (r.tris == 0) return;
    float y, n[3];
    const REN_ytest_tri* t = nullptr;
    int code = 0;
    ASSERT_EQ(y_for_mesh(2, 2, f.b, y, t, code, n), 1) << r.what;
    EXPECT_EQ(code, r.first_surface) << r.what;
    EXPECT_EQ(t->codes >> 16, 5u) << r.what;
    EXPECT_NEAR(y, 1 + 0.1f * 2 + 0.2f * 2, 1e-4f) << r.what << ": height from the copy";
    t = nullptr;
    ASSERT_EQ(y_for_mesh(8, 8, f.b, y, t, code, n), 1) << r.what;
    EXPECT_EQ(code, r.second_surface) << r.what;
  };
  {
    buckets f;
    f.b.add_tris_indexed(verts.data(), 4, idx.data(), 6, 3, 5);
    verts[1] = 99;  // the buckets keep their own copy
    check(f, {"indexed, one surface", 2, 3, 3});
  }
  {
    buckets f;
    verts[1] = 1;
    f.b.add_tris_indexed(verts.data(), 4, idx.data(), 6, surfs.data(), 5);
    verts[1] = 99;
    check(f, {"indexed, a surface each", 2, 7, 8});
  }
  verts[1] = 1;
  std::vector<float> flat;
  for (int i : idx) flat.insert(flat.end(), verts.begin() + 3 * i, verts.begin() + 3 * i + 3);
  {
    buckets f;
    f.b.add_tris(flat.data(), flat.data() + flat.size(), 4, 5);
    flat[1] = 99;
    check(f, {"listed, one surface", 2, 4, 4});
  }
  {
    buckets f;
    flat[1] = 1;
    f.b.add_tris_with_surf(flat.data(), flat.data() + flat.size(), surfs.data(), 5);
    flat[1] = 99;
    check(f, {"listed, a surface each", 2, 7, 8});
  }
  {
    buckets f;
    f.b.add_tris(flat.data(), flat.data(), 4, 5);
    f.b.add_tris_indexed(verts.data(), 4, idx.data(), 0, 4, 5);
    check(f, {"empty ranges add nothing", 0, 0, 0});
  }
  {
    buckets f;
    const std::vector<int> bad = {0, 1, 2, 1, 4, 2, -1, 3, 2};
    f.b.add_tris_indexed(verts.data(), 4, bad.data(), 9, 3, 5);
    EXPECT_EQ(f.b.tri_count, 1) << "triangles naming a missing vertex are dropped, not read out of range";
  }
}

struct alert_thrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(YtestBuckets, ResetRules)
{
  MACIBM_set_alert_handler([](const alert_message& m) { throw alert_thrown(m.lines[1]); });
  buckets f(4, 100);
  f.b.reset(10, 0, -1, 0, 512, 1, 512);  // before any placement: a new layout
  f.tri({0.2f, 0.2f, 0.4f, 0.2f, 0.2f, 0.4f});
  EXPECT_EQ(f.b.reps_at_depth[9], 1);

  // A second file of the same tile resets to the same box and adds.
  f.b.reset(10, 0, -500, 0, 512, 500, 512);
  f.tri({0.2f, 0.2f, 0.4f, 0.2f, 0.2f, 0.4f});
  EXPECT_EQ(found_at(f.b, 0.25f, 0.25f), 2);

  // Any other layout would misfile what is there.
  EXPECT_THROW(f.b.reset(10, 0, -1, 0, 256, 1, 256), alert_thrown);
  MACIBM_set_alert_handler({});
}

TEST(YtestBuckets, Dump)
{
  buckets empty;
  testing::internal::CaptureStdout();
  empty.b.dump();
  std::string want;
  for (int k = 0; k < 10; ++k) want += std::to_string(k) + ": 0 tris.\n";
  want += "Nodes: 0 (0.000 MB)\nTris: 0 (0.000 MB)\nReps: 0\nItems: 0 (0.000 MB)\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), want);

  buckets f(2);
  f.tri({1, 1, 300, 1, 1, 300});
  testing::internal::CaptureStdout();
  f.b.dump();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "0: 0 tris.\n1: 3 tris.\nNodes: 4 (0.000 MB)\nTris: 1 (0.000 MB)\nReps: 3\nItems: 3 (0.000 MB)\n");
}

TEST(YtestBuckets, ReadersBesideTheWriter)
{
  // One writer fills a sloped grid while readers probe it: a reader may
  // miss a triangle not yet published, but what it finds is whole.
  constexpr int cells = 64;
  constexpr float size = 512, step = size / cells;
  buckets f(10, size);
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  auto height = [](float x, float z) { return 0.5f * x + 0.25f * z; };
  std::vector<std::thread> readers;
  for (int r = 0; r < 3; ++r)
    readers.emplace_back([&, r] {
      unsigned seed = 17u + static_cast<unsigned>(r);
      while (!done.load()) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>(seed % 51100) / 100.0f, z = static_cast<float>((seed >> 8) % 51100) / 100.0f;
        float y, n[3];
        const REN_ytest_tri* t = nullptr;
        int code = 0;
        if (y_for_mesh(x, z, f.b, y, t, code, n) && (std::abs(y - height(x, z)) > 0.05f || code != 2)) ++bad;
      }
    });
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const float x0 = i * step, x1 = x0 + step, z0 = j * step, z1 = z0 + step;
      const float a[9] = {x0, height(x0, z0), z0, x1, height(x1, z0), z0, x0, height(x0, z1), z1};
      const float b[9] = {x1, height(x1, z0), z0, x1, height(x1, z1), z1, x0, height(x0, z1), z1};
      f.b.add_tri(a, 2, 5);
      f.b.add_tri(b, 2, 5);
    }
  done = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(bad.load(), 0);
  EXPECT_EQ(found_at(f.b, 100.3f, 200.7f), 1);
}

}  // namespace
