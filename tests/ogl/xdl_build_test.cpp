/*
 * Builds vertex lists in memory and inspects the packed result without drawing anything. The order
 * of calls matters: lists are allocated in a group, filled with commands and finished one by one,
 * then the group is finalized once, and only then can xdl_get_data read a list back. Groups whose
 * data is read use xdl_storage_sys. The tests cover index conversion, rejected primitives,
 * bounding spheres, vertex packing, and how long groups and lists live.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "ogl/ogl_xdl.h"
#include "ogl/ogl_xdl_stats.h"
#include "support/alert_catcher.h"

namespace {

// The values count upwards, so vertex v is (3v, 3v + 1, 3v + 2) and a misplaced component shows at
// once.
std::vector<float> positions(int n)
{
  std::vector<float> p;
  for (int i = 0; i < 3 * n; ++i) p.push_back(static_cast<float>(i));
  return p;
}

// Finalizes the group of one finished list into memory and returns its
// indices and vertex count.
struct packed {
  std::vector<int> indices;
  int vertices = 0;
};

// Finalizes the whole group, so the list must be the only one in it that is still to be finished.
packed pack(xdl* list)
{
  xdl_finish(list, nullptr);
  EXPECT_EQ(xdl_finalize_group(list->group), list->group);
  packed out;
  const int* idx = nullptr;
  int count = 0;
  xdl_get_data(list, nullptr, nullptr, nullptr, nullptr, nullptr, &idx, &out.vertices, &count, nullptr);
  // The indices are copied, so the result stays usable after xdl_destroy. An unindexed list leaves
  // the vector empty.
  if (idx) out.indices.assign(idx, idx + count);
  return out;
}

struct command {
  int prim, n;
};
struct index_case {
  const char* name;
  int list_prim;
  int unindexed;
  std::vector<command> commands;
  std::vector<int> indices;
  // Vertices counted towards index numbering; it stays 0 for an unindexed list even though its
  // vertices are stored.
  int running_count;
};

class XdlIndexPatterns : public ::testing::TestWithParam<index_case> {};

TEST_P(XdlIndexPatterns, ConvertsToPlainIndexLists)
{
  const index_case& c = GetParam();
  xdl_group* g = xdl_allocate_group(xdl_storage_sys);
  xdl* list = xdl_allocate(g, c.list_prim, 0, 0, 0, 0, c.unindexed);
  int total = 0;
  for (const command& cmd : c.commands) {
    const std::vector<float> p = positions(cmd.n);
    xdl_add_command(list, cmd.prim, cmd.n, p.data(), nullptr, nullptr, nullptr, nullptr);
    // Counts each vertex handed in, whether or not an index ends up using it.
    total += cmd.n;
  }
  EXPECT_EQ(list->running_count, c.running_count);
  const packed out = pack(list);
  EXPECT_EQ(out.indices, c.indices);
  EXPECT_EQ(out.vertices, total);
  xdl_destroy(list);
}

// In a triangle strip every second triangle has two corners swapped, 1 3 2 after 0 1 2, so that
// all face the same way. A quad strip swaps the second pair, giving 0 1 3 2, to go round the quad
// instead of crossing it. With five vertices the last has no partner: it is stored but never
// indexed. A later command's indices start after the vertices already added, hence 5, 6, 7 after a
// strip of five.
INSTANTIATE_TEST_SUITE_P(
    Commands, XdlIndexPatterns,
    ::testing::Values(
        index_case{"triangle_strip", GL_TRIANGLES, 0, {{GL_TRIANGLE_STRIP, 5}}, {0, 1, 2, 1, 3, 2, 2, 3, 4}, 5},
        index_case{"triangle_fan", GL_TRIANGLES, 0, {{GL_TRIANGLE_FAN, 5}}, {0, 1, 2, 0, 2, 3, 0, 3, 4}, 5},
        index_case{"line_strip", GL_LINES, 0, {{GL_LINE_STRIP, 3}}, {0, 1, 1, 2}, 3},
        index_case{"quad_strip", GL_QUADS, 0, {{GL_QUAD_STRIP, 6}}, {0, 1, 3, 2, 2, 3, 5, 4}, 6},
        index_case{"quad_strip_odd_count", GL_QUADS, 0, {{GL_QUAD_STRIP, 5}}, {0, 1, 3, 2}, 5},
        index_case{"triangles_after_strip",
                   GL_TRIANGLES,
                   0,
                   {{GL_TRIANGLE_STRIP, 5}, {GL_TRIANGLES, 3}},
                   {0, 1, 2, 1, 3, 2, 2, 3, 4, 5, 6, 7},
                   8},
        index_case{"fan_after_fan", GL_TRIANGLES, 0, {{GL_TRIANGLE_FAN, 4}, {GL_TRIANGLE_FAN, 3}},
                   {0, 1, 2, 0, 2, 3, 4, 5, 6}, 7},
        index_case{"unindexed_triangles", GL_TRIANGLES, 1, {{GL_TRIANGLES, 3}, {GL_TRIANGLES, 6}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Xdl, IndexedCommandAddsRunningCount)
{
  xdl_group* g = xdl_allocate_group(xdl_storage_sys);
  xdl* list = xdl_allocate(g, GL_TRIANGLES, 0, 0, 0, 0, 0);
  const std::vector<float> p = positions(10);
  xdl_add_command(list, GL_POINTS, 10, p.data(), nullptr, nullptr, nullptr, nullptr);
  const int tri[] = {0, 2, 1};
  xdl_add_command_indexed(list, GL_TRIANGLES, 3, 3, p.data(), nullptr, nullptr, nullptr, nullptr, tri, 0);
  const packed out = pack(list);
  // The ten points take one index each, so the triangle's entries begin at position 10, and its
  // indices 0, 2, 1 become 10, 12, 11.
  EXPECT_EQ(std::vector<int>(out.indices.begin() + 10, out.indices.end()), (std::vector<int>{10, 12, 11}));
  EXPECT_EQ(out.vertices, 13);
  xdl_destroy(list);
}

TEST(Xdl, UnsupportedPrimitivesAreCrashAlerts)
{
  alert_catcher catcher;
  xdl_group* g = xdl_allocate_group(xdl_storage_sys);
  xdl* list = xdl_allocate(g, GL_TRIANGLES, 0, 0, 0, 0, 0);
  const std::vector<float> p = positions(4);
  const int idx[] = {0, 1, 2};
  for (int prim : {GL_LINE_LOOP, GL_POLYGON, 12}) {
    try {
      xdl_add_command(list, prim, 4, p.data(), nullptr, nullptr, nullptr, nullptr);
      // Reached only when the call returns normally, that is, when the primitive was wrongly
      // accepted.
      ADD_FAILURE() << prim;
    } catch (const alert_catcher::fatal& f) {
      EXPECT_EQ(f.message.lines[0], "Polygon or unknown command in XDL.");
      EXPECT_EQ(f.message.kind, t_crash);
    }
  }
  // The indexed form refuses strips too, although xdl_add_command converts them.
  for (int prim : {GL_TRIANGLE_STRIP, GL_LINE_STRIP, GL_QUAD_STRIP, -1, 40}) {
    try {
      xdl_add_command_indexed(list, prim, 3, 3, p.data(), nullptr, nullptr, nullptr, nullptr, idx, 0);
      ADD_FAILURE() << prim;
    } catch (const alert_catcher::fatal& f) {
      EXPECT_EQ(f.message.lines[0], "Polygon or stripped primitive or unknown command in indexed XDL.");
    }
  }
  // A refused command must leave no trace: the count is still 0, and the list can be finished and
  // finalized as an empty one.
  EXPECT_EQ(list->running_count, 0);
  pack(list);
  EXPECT_TRUE(xdl_is_empty(list));
  xdl_destroy(list);
}

struct sphere_case {
  std::vector<float> points;
  // Centre x, y, z, then the radius. A radius of -1 marks a list with no points, which keeps it
  // apart from a single point with radius 0.
  float expected[4];
};

TEST(Xdl, BoundingSphere)
{
  // Points at x = 0 and x = 2 give centre 1 and radius 1; the added point (1, 0.5, 0) is only 0.5
  // from that centre, so the sphere stays as it is.
  const sphere_case cases[] = {
      {{}, {0, 0, 0, -1}},
      {{3, 4, 5}, {3, 4, 5, 0}},
      {{0, 0, 0, 2, 0, 0}, {1, 0, 0, 1}},
      {{0, 0, 0, 2, 0, 0, 1, 0.5f, 0}, {1, 0, 0, 1}},  // inside: no change
  };
  for (const sphere_case& c : cases) {
    xdl_group* g = xdl_allocate_group(xdl_storage_sys);
    // With normals and colours, so the walk must skip the rest of a vertex.
    xdl* list = xdl_allocate(g, GL_POINTS, 1, 1, 0, 0, 1);
    const int n = static_cast<int>(c.points.size() / 3);
    // Filler for normals and colours. A walk with the wrong stride would take these 7s for
    // positions and enlarge the sphere.
    const std::vector<float> other(16 * (n + 1), 7.0f);
    if (n) xdl_add_command(list, GL_POINTS, n, c.points.data(), other.data(), other.data(), nullptr, nullptr);
    float s[4];
    // The sphere is delivered by xdl_finish, so it is available before the group is finalized.
    xdl_finish(list, s);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s[i], c.expected[i]) << n << " points, value " << i;
    xdl_finalize_group(g);
    xdl_destroy(list);
  }
}

TEST(Xdl, VerticesStraddlingBlocksPackInOrderAndAligned)
{
  xdl_group* g = xdl_allocate_group(xdl_storage_sys);
  xdl* first = xdl_allocate(g, GL_POINTS, 0, 0, 0, 0, 1);  // 12-byte vertices
  xdl* second = xdl_allocate(g, GL_TRIANGLES, 1, 1, 0, 0, 0);  // 40-byte vertices
  const std::vector<float> p1 = positions(1);
  xdl_add_command(first, GL_POINTS, 1, p1.data(), nullptr, nullptr, nullptr, nullptr);
  const int n = 60;  // 2,400 bytes: several blocks, vertices split between them
  const std::vector<float> p = positions(n), nrm(3 * n, 0.5f), col(4 * n, 0.25f);
  xdl_add_command(second, GL_TRIANGLES, n, p.data(), nrm.data(), col.data(), nullptr, nullptr);
  float* rp = nullptr;
  int first_vertex = -1, stride = 0;
  int* ri = nullptr;
  // Reserves space for the caller to fill in place. The stride is in floats: 3 for position, 3 for
  // normal and 4 for colour make 10, or 40 bytes.
  xdl_reserve_command(second, 3, 3, &rp, nullptr, nullptr, nullptr, nullptr, &ri, &first_vertex, &stride);
  EXPECT_EQ(first_vertex, n);
  EXPECT_EQ(stride, 10);
  for (int v = 0; v < 3; ++v) {
    for (int k = 0; k < 10; ++k) rp[v * stride + k] = -1.0f;
    // Indices written into reserved space must include first_vertex, unlike those given to
    // xdl_add_command_indexed, which adds the offset itself.
    ri[v] = first_vertex + v;
  }
  xdl_finish(first, nullptr);
  xdl_finish(second, nullptr);
  ASSERT_NE(xdl_finalize_group(g), nullptr);
  EXPECT_EQ(second->vert_offset % 40, 0u);
  // The first list ends at byte 12, and the second starts at the next multiple of its own 40-byte
  // vertex, so its offset is a whole number of vertices.
  EXPECT_EQ(second->vert_offset, 40u);
  const float* pos = nullptr;
  const float* col_out = nullptr;
  int count = 0, s = 0;
  xdl_get_data(second, &pos, nullptr, &col_out, nullptr, nullptr, nullptr, &count, nullptr, &s);
  ASSERT_EQ(count, n + 3);
  for (int v = 0; v < n; ++v) {
    ASSERT_EQ(pos[v * s + 2], static_cast<float>(3 * v + 2)) << v;
    ASSERT_EQ(col_out[v * s + 3], 0.25f) << v;
  }
  // The reserved vertices follow the 60 added ones, so the first of them is vertex n.
  EXPECT_EQ(pos[n * s], -1.0f);
  xdl_destroy(first);
  xdl_destroy(second);
}

TEST(Xdl, GroupLivesAsLongAsItsFinishedLists)
{
  // The counters are shared by the whole program, so the checks compare against their values at
  // the start rather than against 0.
  const float groups_before = num_xdl_group.value, lists_before = num_xdl.value;
  xdl_group* unused = xdl_allocate_group(xdl_storage_vram);
  xdl* never_finished = xdl_allocate(unused, GL_TRIANGLES, 0, 0, 0, 0, 0);
  // A group without any finished list has nothing to keep it alive, so finalizing frees it and
  // returns null.
  EXPECT_EQ(xdl_finalize_group(unused), nullptr);
  EXPECT_EQ(num_xdl_group.value, groups_before);
  delete never_finished;  // its record is the caller's; its group is gone
  // Deleting the record directly bypasses xdl_destroy, so the count is lowered by hand; otherwise
  // the last check would find one list too many.
  xdl_stat_add(num_xdl, -1);

  xdl_group* g = xdl_allocate_group(xdl_storage_sys);
  xdl* a = xdl_allocate(g, GL_TRIANGLES, 0, 0, 0, 0, 0);
  xdl* b = xdl_allocate(g, GL_TRIANGLES, 0, 0, 0, 0, 0);
  xdl_finish(a, nullptr);
  xdl_finish(b, nullptr);
  ASSERT_EQ(xdl_finalize_group(g), g);
  EXPECT_TRUE(xdl_is_empty(a));
  xdl_destroy(a);
  // Destroying a leaves the group alive because b still belongs to it; destroying b, the last
  // list, frees the group as well. Empty lists count just like filled ones.
  EXPECT_EQ(num_xdl_group.value, groups_before + 1);
  xdl_destroy(b);
  EXPECT_EQ(num_xdl_group.value, groups_before);
  EXPECT_EQ(num_xdl.value, lists_before);
}

}  // namespace
