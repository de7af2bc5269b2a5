// Object vertex stores and the buffers built from them: layout edits,
// one record per batch shared by its pools, the memory copy dropped, the
// last pool deleting the buffers, and indices kept in memory when video
// memory may not hold them.
#include "obj/obj_vbo.h"

#include <gtest/gtest.h>

#include "obj/obj_draw.h"
#include "obj/obj_point_pool.h"
#include "obj_gl_fixture.h"

namespace {

// A pool of n triangle vertices (x = their index) and m line vertices
// (r = their index), with indices 0..k-1.
void fill_pool(OBJ_point_pool& p, int n, int m, int k)
{
  p.set_counts(n, m);
  for (int i = 0; i < n; ++i) {
    const float v[8] = {static_cast<float>(i), 0, 0, 0, 1, 0, 0, 0};
    p.set_nth_st(i, v);
  }
  for (int i = 0; i < m; ++i) {
    const float v[6] = {0, 0, 0, static_cast<float>(i), 0, 0};
    p.set_nth_rgb(i, v);
  }
  for (int i = 0; i < k; ++i) p.indices.push_back(static_cast<uint32_t>(i));
}

TEST(obj_point_pool, TriangleVerticesGoBeforeTheLineVerticesWhichKeepTheirIndices)
{
  OBJ_point_pool p;
  fill_pool(p, 2, 2, 0);
  const float v[8] = {7, 0, 0, 0, 1, 0, 0.5f, 0.25f};
  EXPECT_EQ(p.append_st(v), 2);
  EXPECT_EQ(p.vt_count, 3);
  // Line vertex 1 still has r = 1, right after the three triangle vertices.
  EXPECT_EQ(p.data[3 * 8 + 6 + 3], 1.0f);
  float st[2];
  p.get_nth_st(2, st);
  EXPECT_EQ(st[0], 0.5f);

  p.set_counts(1, 0);
  EXPECT_EQ(p.data.size(), 8u);
  p.set_counts(2, 1);
  EXPECT_EQ(p.data.size(), 22u);
  EXPECT_EQ(p.data[21], 0.0f) << "grown floats are zero";
  p.purge_copy();
  EXPECT_EQ(p.fetch_pool_data(), nullptr);
  EXPECT_EQ(p.vt_count, 2) << "the counts still describe the buffers";
}

using obj_vbo = obj_gl_test;

TEST_F(obj_vbo, AChainSharesOneRecordAndItsLastPoolDeletesTheBuffers)
{
  const float before = obj_geometry_bytes.value;
  auto a = std::make_unique<OBJ_point_pool>();
  auto b = std::make_unique<OBJ_point_pool>();
  fill_pool(*a, 4, 2, 6);
  fill_pool(*b, 3, 0, 3);
  a->next_pool = b.get();
  OBJ_point_pool::build_vbos(a.get());
  ASSERT_NE(a->vbo, nullptr);
  EXPECT_EQ(a->vbo, b->vbo);
  EXPECT_EQ(a->vbo->ref_count.load(), 2);
  EXPECT_EQ(a->vbo_vert_offset, 0);
  EXPECT_EQ(b->vbo_vert_offset, 4 * 32 + 2 * 24);
  EXPECT_EQ(b->vbo_index_base, 6 * 4);
  EXPECT_EQ(obj_geometry_bytes.value - before, 4 * 32 + 2 * 24 + 3 * 32);
  const GLuint vbo = a->vbo->vbo_id, ibo = a->vbo->ibo_id;
  EXPECT_NE(ibo, 0u);

  obj_vbo_struct* rec = a->vbo;
  OBJ_point_pool::build_vbos(a.get());
  EXPECT_EQ(a->vbo, rec) << "a chain already built gets nothing new";
  EXPECT_EQ(rec->ref_count.load(), 2);

  a.reset();
  EXPECT_TRUE(glExt.glIsBufferARB(vbo)) << "one pool still draws from it";
  b.reset();
  EXPECT_FALSE(glExt.glIsBufferARB(vbo));
  EXPECT_FALSE(glExt.glIsBufferARB(ibo));
  EXPECT_EQ(obj_geometry_bytes.value, before);
}

TEST_F(obj_vbo, EachObjectOfABatchGetsItsOwnRecordAndLosesItsCopyUnlessClicksNeedIt)
{
  obj_mod_struct* a = load_shed("a.obj");
  obj_mod_struct* b = load_shed("b.obj");
  ASSERT_TRUE(a && b);
  b->flags |= obj_mod_struct::need_geo_in_sysmem;
  obj_mod_struct* both[] = {a, b};
  OBJ_build_vbos(both, 0);
  EXPECT_EQ(a->pool.vbo, nullptr) << "a count of 0 builds nothing";
  OBJ_build_vbos(both, 2);
  ASSERT_TRUE(a->pool.vbo && b->pool.vbo);
  EXPECT_NE(a->pool.vbo, b->pool.vbo);
  EXPECT_EQ(a->pool.fetch_pool_data(), nullptr);
  EXPECT_TRUE(a->pool.indices.empty());
  EXPECT_NE(b->pool.fetch_pool_data(), nullptr);
  EXPECT_EQ(a->pool.vt_count, 24);
}

// A load on a thread with a GL context finishes the object with its
// buffers; a deferred or geometry-only load leaves them to the caller.
TEST_F(obj_vbo, ALoadBuildsTheBuffersUnlessTheCallerDefersThem)
{
  struct load_case {
    const char* name;
    int32_t flags;
    bool built;
  } cases[] = {
      {"now.obj", 0, true},
      {"later.obj", load_defer_build_vbos, false},
      {"geo.obj", load_geo_only, false},
  };
  for (const load_case& c : cases) {
    SCOPED_TRACE(c.name);
    obj_mod_struct* o = load_shed(c.name, "", c.flags);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->pool.vbo != nullptr, c.built);
    EXPECT_EQ(o->pool.fetch_pool_data() == nullptr, c.built) << "the memory copy goes with the build";
  }
}

TEST_F(obj_vbo, BuffersAndIndicesInMemoryDrawWhatTheMemoryCopyDrew)
{
  struct build_case {
    const char* name;
    bool build;
    int idx_in_vram;
  };
  const build_case cases[] = {{"memory.obj", false, 1}, {"buffers.obj", true, 1}, {"sys_indices.obj", true, 0}};
  for (const build_case& c : cases) {
    glExt.idx_in_vram = c.idx_in_vram;
    obj_mod_struct* shed = load_shed(c.name);
    ASSERT_NE(shed, nullptr);
    if (c.build) OBJ_build_vbos(&shed, 1);
    if (c.build && !c.idx_in_vram) {
      ASSERT_NE(shed->pool.vbo, nullptr);
      EXPECT_EQ(shed->pool.vbo->ibo_id, 0u);
      EXPECT_EQ(shed->pool.vbo_index_base, reinterpret_cast<intptr_t>(shed->pool.vbo->sys_indices));
    }
    clear();
    plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam);
    EXPECT_COLOUR(seen_at(0.0f, 1.0f, 2.02f), shed_door) << c.name;
    EXPECT_COLOUR(seen_at(1.3f, 1.0f, 2.0f), shed_wall) << c.name;
    EXPECT_COLOUR(seen_at(3.0f, 1.0f, 2.0f), background) << c.name;
  }
}

}  // namespace
