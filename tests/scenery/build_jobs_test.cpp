// The normal extruder and the build jobs: patches grouped by cell and
// visibility range, hard surfaces, object placement and instance
// clusters, sinking into a tile's layers and taking it all out again, and
// the jobs' life on a real worker pool and run loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "obj/obj_cluster.h"
#include "obj/obj_commands.h"
#include "obj/obj_registry.h"
#include "render/ren_lites_state.h"
#include "scenery/ren_extrude.h"
#include "scenery/ren_extrude_lights.h"
#include "scenery/ren_inflatable_jobs.h"
#include "shell/thread_wrapper.h"
#include "tiles/ren_degree.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"

namespace {

// A tile 10 km square around its frame's origin with neighbours all round.
struct square_tile {
  // The neighbour pointers refer to this very member, so a square_tile must not be copied or
  // moved: the copy would still point into the old one.
  REN_degree tile;
  square_tile()
  {
    const float e[6] = {-5000, 5000, 0, 0, -5000, 5000};
    std::copy(std::begin(e), std::end(e), tile.extent);
    // The tile stands in for its own neighbours, so a lookup across any border finds a tile and
    // not null.
    for (REN_degree*& n : tile.neighbors) n = &tile;
  }
};

// A hand-made object: levels of the given index counts and far distances.
struct test_object {
  obj_mod_struct obj;
  // Levels are linked in the order given. An empty list adds no level, which makes an object with
  // nothing to draw.
  explicit test_object(std::vector<std::pair<int, float>> levels, float radius = 5.0f)
  {
    obj.sphere[3] = radius;
    // The link always points at the slot that the next level goes into: first the head of the
    // list, then the next pointer of the level just added.
    obj_lod_struct** link = &obj.lods;
    for (auto [indices, far] : levels) {
      auto lod = std::make_unique<obj_lod_struct>();
      // Distances are kept squared.
      lod->far_sqr = far * far;
      vec_act_struct c;
      c.cmd = obj_cmd_tris;
      c.set_argi(1, indices);
      lod->cmds.push_back(c);
      *link = lod.get();
      // The raw pointers in the chain stay good after the move into lod_store, because moving a
      // unique_ptr leaves the level itself in place.
      link = &lod->next;
      obj.lod_store.push_back(std::move(lod));
    }
  }
};

// The default grid of 4 cuts the 10 km square into 16 cells of 2500 m a side. The extruder is
// returned as a temporary, so it is built directly in the caller's variable.
REN_extrude make_extruder(REN_degree* tile, REN_layer* layer, int collect = 1, int non_indexed = 0, int grid = 4)
{
  return REN_extrude(grid, grid, -5000, -5000, 5000, 5000, layer, collect, xdl_storage_sys, non_indexed, tile);
}

int chain_length(REN_extrude::cell_entry* e)
{
  int n = 0;
  for (; e != nullptr; e = e->next) ++n;
  return n;
}

TEST(Extrude, PatchGroupsStayInTheCellOfTheirFirstPatchOnePerRange)
{
  square_tile t;
  REN_layer layer(&t.tile.pool);
  REN_extrude ex = make_extruder(&t.tile, &layer);
  // Two triangles far apart in one group, with two ranges; then (0, -1).
  float a[9] = {-4900, 0, -4900, -4890, 0, -4900, -4900, 0, -4890};
  float b[9] = {4900, 0, 4900, 4890, 0, 4900, 4900, 0, 4890};
  // Everything from here to patch_end_group is one group. It is filed under the cell of its first
  // triangle, even though the next two lie in the opposite corner.
  ex.extrude_patch(patch_set_mode, 4, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  ex.extrude_patch(patch_tris, 3, a, nullptr, nullptr, nullptr, nullptr, 0, 0, 20);
  ex.extrude_patch(patch_tris, 3, b, nullptr, nullptr, nullptr, nullptr, 0, 0, 40);
  // Range 20 already has a patch in this group, so this triangle goes into it and the chain stays
  // at two.
  ex.extrude_patch(patch_tris, 3, b, nullptr, nullptr, nullptr, nullptr, 0, 0, 20);
  ex.extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  // With the group closed, the same triangle now lands in its own cell.
  ex.extrude_patch(patch_tris, 3, b, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  ex.extrude_patch(12, 3, b, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  // A cell number is row * 4 + column, with x giving the column and z the row. The corner near
  // (-4900, -4900) is 0 and the one near (4900, 4900) is 3 * 4 + 3 = 15.
  const int first = ex.cell_of(a[0], a[2], 4, 4), last = ex.cell_of(b[0], b[2], 4, 4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 15);
  ASSERT_EQ(chain_length(ex.patch_cells[first]), 2);
  ASSERT_EQ(chain_length(ex.patch_cells[last]), 1);
  // The newest range heads the chain: 40 * 40 = 1600 comes before 20 * 20 = 400.
  EXPECT_EQ(ex.patch_cells[first]->patch->lod_far_sqr, 1600.0f);
  EXPECT_EQ(ex.patch_cells[first]->next->patch->lod_far_sqr, 400.0f);
  // A range of -1 is stored as it is and not squared, so it can't be mistaken for a range of 1.
  EXPECT_EQ(ex.patch_cells[last]->patch->lod_far_sqr, -1.0f);
  EXPECT_EQ(ex.patch_cells[last]->patch->lod_near_sqr, 0.0f);
  EXPECT_EQ(ex.cell_of(-1e9f, 1e9f, 4, 4), 12) << "clamped into the border cells";
  // A NaN x falls to column 0 and z = 0 is row 2, so the result is 2 * 4 + 0 = 8 and still a valid
  // index.
  EXPECT_EQ(ex.cell_of(std::nanf(""), 0, 4, 4), 8);
}

TEST(Extrude, HardSurfacesOfEachPrimitive)
{
  square_tile t;
  REN_layer layer(&t.tile.pool);
  REN_extrude ex = make_extruder(&t.tile, &layer);
  std::vector<float> v;
  // Eight points with x = 0 to 7 and z alternating between 0 and 1 serve all the primitives; each
  // call uses as many of the first ones as it needs.
  for (int i = 0; i < 8; ++i) v.insert(v.end(), {float(i), 0, float(i % 2)});
  ex.extrude_patch(patch_quads, 8, v.data(), nullptr, nullptr, nullptr, nullptr, 3, 0, -1);
  ex.extrude_patch(patch_tri_fan, 5, v.data(), nullptr, nullptr, nullptr, nullptr, 3, 0, -1);
  ex.extrude_patch(patch_tri_strip, 5, v.data(), nullptr, nullptr, nullptr, nullptr, 3, 0, -1);
  ex.extrude_patch(patch_lines, 4, v.data(), nullptr, nullptr, nullptr, nullptr, 3, 0, -1);
  // Surface code 0 means no hard surface: this call adds neither vertices nor indices to the
  // totals below.
  ex.extrude_patch(patch_tris, 3, v.data(), nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  const std::vector<int> expect = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7,         // quads
                                   8, 9, 10, 8, 10, 11, 8, 11, 12,             // fan from vertex 8
                                   13, 14, 15, 14, 16, 15, 15, 16, 17};        // strip from 13
  // The second triangle of the strip is 14, 16, 15 and not 14, 15, 16, which keeps all of its
  // triangles facing the same way.
  EXPECT_EQ(ex.surf_indices[0], expect);
  // There is one code per triangle: 4 from the two quads, 3 from the fan and 3 from the strip.
  EXPECT_EQ(ex.surf_codes[0].size(), 10u);
  // The four line vertices are stored even though lines make no triangles, so later primitives
  // must number their vertices after them.
  EXPECT_EQ(ex.surf_xyz[0].size(), 3u * (8 + 5 + 5 + 4));
  // Indexed surfaces follow the draw mode; a strip adds vertices only.
  const int quad_idx[4] = {100, 101, 102, 103};
  ex.extrude_patch(patch_set_mode, 7, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  // The base of 100 is taken off each index, so 100 to 103 become 0 to 3. The overlay bit selects
  // the second surface set and is stripped from the stored code, which leaves 5.
  ex.extrude_patch_surface(4, 4, v.data(), quad_idx, 100, 3, 5 | surface_overlay_bit);
  ex.extrude_patch(patch_set_mode, 5, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
  ex.extrude_patch_surface(4, 4, v.data(), quad_idx, 100, 3, 5 | surface_overlay_bit);
  EXPECT_EQ(ex.surf_indices[1], (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(ex.surf_codes[1], (std::vector<int>{5, 5}));
  // Both calls stored four vertices of three floats, 24 in all, but only the quad call added
  // indices.
  EXPECT_EQ(ex.surf_xyz[1].size(), 24u);

  // With collect set to 0, the same quads leave no hard surface behind.
  REN_extrude off = make_extruder(&t.tile, &layer, 0);
  off.extrude_patch(patch_quads, 8, v.data(), nullptr, nullptr, nullptr, nullptr, 3, 0, -1);
  EXPECT_TRUE(off.surf_indices[0].empty());
}

TEST(Extrude, NonIndexedListsHandOutNoIndices)
{
  square_tile t;
  REN_layer layer(&t.tile.pool);
  REN_extrude ex = make_extruder(&t.tile, &layer, 0, 1);
  const float where[3] = {0, 0, 0};
  float* xyz = nullptr;
  // The outputs start with values that differ from the expected ones, so the checks prove that the
  // call wrote them. This pointer is never followed.
  int* idx = reinterpret_cast<int*>(&t);
  int base = 7, stride = 0;
  ex.extrude_patch_indexed(3, 3, where, &xyz, nullptr, nullptr, nullptr, nullptr, &idx, &base, &stride, 0, -1);
  EXPECT_NE(xyz, nullptr);
  EXPECT_EQ(idx, nullptr);
  EXPECT_EQ(base, 0);
  EXPECT_EQ(stride, 3);
}

TEST(Extrude, PatchesWithoutALayerAreDroppedCleanly)
{
  square_tile t;
  // The first pass leaves the collected patches to the extruder's destructor. The second also runs
  // them through sink_objects, which must report no records because there is no layer to file them
  // in.
  for (int sink = 0; sink < 2; ++sink) {
    REN_extrude ex = make_extruder(&t.tile, nullptr);
    float a[9] = {0, 0, 0, 10, 0, 0, 0, 0, 10};
    float b[9] = {4000, 0, 4000, 4010, 0, 4000, 4000, 0, 4010};
    ex.extrude_patch(patch_tris, 3, a, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
    ex.extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
    ex.extrude_patch(patch_tris, 3, b, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
    ex.ogl_extrusion(2754);
    std::vector<extrude_result_t> p;
    if (sink) ex.sink_objects(nullptr, &p, nullptr);
    EXPECT_TRUE(p.empty());
  }
}

TEST(Extrude, ObjectsChooseByPositionAndGoToTheRightList)
{
  square_tile t;
  // The number of levels decides the list: one level makes an object a candidate for instancing,
  // two make it a single object, and none gives no record at all.
  test_object one({{100, 500}}), two({{100, 500}, {100, 2000}}), none({});
  obj_mod_struct* both[2] = {&one.obj, &two.obj};
  REN_extrude ex = make_extruder(&t.tile, nullptr);
  // The same spot always takes the same candidate; many spots take both.
  int picked_one = 0;
  // Each spot is asked twice with different seeds, so 200 spots make 400 records. If 90 spots took
  // the first object, there would be 180 instanced records and 220 single ones.
  for (int i = 0; i < 200; ++i) {
    const float x = float(i * 37 % 4000), z = float(i * 91 % 4000);
    obj_mod_struct* a = ex.extrude_obj(x, 0, z, 0, false, 0, both, 2, nullptr, nullptr, 2754, 0);
    obj_mod_struct* b = ex.extrude_obj(x, 0, z, 0, false, 0, both, 2, nullptr, nullptr, 2754, 5);
    ASSERT_EQ(a, b) << "the quick path ignores the seed";
    picked_one += a == &one.obj;
  }
  EXPECT_GT(picked_one, 50);
  EXPECT_LT(picked_one, 150);
  EXPECT_EQ(ex.instanced.size(), std::size_t(2 * picked_one)) << "one level: an instancing candidate";
  EXPECT_EQ(ex.objects.size(), std::size_t(400 - 2 * picked_one)) << "two levels: drawn singly";
  obj_mod_struct* lone[1] = {&none.obj};
  const std::size_t before = ex.objects.size() + ex.instanced.size();
  // The chosen object is returned even when it has nothing to draw, so a result other than null
  // doesn't mean that a record was made.
  EXPECT_EQ(ex.extrude_obj(0, 0, 0, 0, false, 0, lone, 1, nullptr, nullptr, 2754, 0), &none.obj);
  EXPECT_EQ(ex.objects.size() + ex.instanced.size(), before) << "nothing to draw, no record";

  // This global switch sends even a one-level object to the single list. It goes back to 0 right
  // after the call because the other tests share it.
  instance_kill_instance.value = 1;
  obj_mod_struct* only_one[1] = {&one.obj};
  ex.extrude_obj(10, 0, 10, 0, false, 0, only_one, 1, nullptr, nullptr, 2754, 0);
  instance_kill_instance.value = 0;
  EXPECT_EQ(ex.objects.back()->obj, &one.obj);
  // The odd starting values show that the height and all angles checked below are really written.
  float angles[3] = {9, 9, 9}, y = 5;
  ex.extrude_obj(0, 3, 0, 30, false, 0, only_one, 1, &y, angles, 2754, 0);
  EXPECT_EQ(y, 3.0f);
  EXPECT_NEAR(angles[0], 30.0f, 1e-3f) << "at the frame centre only the heading turns";
  EXPECT_NEAR(angles[1], 0.0f, 1e-4f);
}

TEST(Extrude, ObjectsRequiringWaterStayOffDryLand)
{
  square_tile t;
  test_object wet({{100, 500}});
  wet.obj.flags |= obj_mod_struct::no_dry;
  obj_mod_struct* c[1] = {&wet.obj};
  REN_extrude ex = make_extruder(&t.tile, nullptr);
  float y = 77;
  // The fifth argument is true only in this call. Together with the no_dry flag it refuses the
  // placement on land: the result is null, no record is made, and the caller's height is left
  // alone.
  EXPECT_EQ(ex.extrude_obj(0, 0, 0, 0, true, 0, c, 1, &y, nullptr, 2754, 0), nullptr);
  EXPECT_EQ(y, 77.0f) << "nothing written";
  EXPECT_TRUE(ex.objects.empty() && ex.instanced.empty());
}

TEST(Extrude, SpreadPlacementsSplitIntoClustersWithinTheirRange)
{
  square_tile t;
  test_object shed({{100, 500}});
  obj_mod_struct* c[1] = {&shed.obj};
  // This setting is shared by all tests, so it is put back to 32 before any check runs.
  instance_instance_grid.value = 1;
  REN_extrude ex = make_extruder(&t.tile, nullptr);
  // Seven sheds stand in a row from x = 0 to 600, wider than the 500 m range of the object. The
  // eighth stands alone, thousands of metres away.
  for (int i = 0; i < 7; ++i) ex.extrude_obj(i * 100.0f, 0, 0, 0, false, 0, c, 1, nullptr, nullptr, 2754, 0);
  ex.extrude_obj(-3000, 0, 3000, 0, false, 0, c, 1, nullptr, nullptr, 2754, 0);
  ex.ogl_extrusion(2754);
  instance_instance_grid.value = 32;
  int instances = 0;
  for (scene_cluster_struct* r : ex.cluster_records) {
    instances += r->cluster->count;
    // Taking the object's own radius of 5 off the cluster radius leaves the spread of the
    // placements. Twice that must fit in the 500 m range, with 1 m for rounding.
    EXPECT_LE(2 * (r->radius - shed.obj.sphere[3]), 500.0f + 1.0f);
  }
  EXPECT_EQ(instances, 8);
  // The 600 m row needs at least two clusters to stay within 500 m, and the distant shed needs a
  // third.
  EXPECT_GE(ex.cluster_records.size(), 3u);
}

TEST(Extrude, SinkingFilesEveryRecordAndDeflatingTakesThemOut)
{
  square_tile t;
  // The objects and the tile are declared before the group, so they outlive the jobs and records
  // that point to them.
  test_object single({{100, 500}, {100, 900}}), inst({{100, 500}});
  obj_mod_struct* a[1] = {&single.obj};
  obj_mod_struct* b[1] = {&inst.obj};
  REN_layer* terrain = t.tile.UTIL_find_build_layer(1950, 1, std::make_unique<REN_graphstate_lights>(), nullptr, false);
  ASSERT_NE(terrain, nullptr);

  struct cell_job : REN_inflatable_cell {
    using REN_inflatable_cell::REN_inflatable_cell;
    obj_mod_struct** a;
    obj_mod_struct** b;
    const char* get_name() const override { return "test"; }
    // One step produces each kind of record: a patch, five two-level objects that are filed
    // singly, and five one-level objects that are gathered into clusters.
    void do_inflate_step(REN_degree*, int, int, REN_layer*, int, int, REN_extrude_patch* p, REN_extrude_object* o,
                         UTL_geoid*, int slot) override
    {
      float tri[9] = {0, 0, 0, 10, 0, 0, 0, 0, 10};
      p->extrude_patch(patch_set_mode, 4, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
      p->extrude_patch(patch_tris, 3, tri, nullptr, nullptr, nullptr, nullptr, 0, 0, 3000);
      p->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1);
      for (int i = 0; i < 5; ++i) o->extrude_obj(i * 500.0f, 0, 100, 0, false, 0, a, 1, nullptr, nullptr, slot, i);
      for (int i = 0; i < 5; ++i) o->extrude_obj(i * 10.0f, 0, -100, 0, false, 0, b, 1, nullptr, nullptr, slot, i);
    }
  };
  REN_inflatablegroup g("test", 1, 1e6f, 1, &t.tile, 0);
  g.add_layer(terrain, 0);
  // The group takes the job as a raw pointer and the test never deletes it. The pointer is kept
  // only to look inside the job, and stays usable as long as the group lives.
  auto* job = new cell_job(0, 0);
  job->a = a;
  job->b = b;
  g.add_inflatable(0, 0, job);
  // g_threadpool is null here, so the whole build runs inside this call and its results can be
  // checked at once.
  g.queue_for_location(0, 0, 0, &t.tile);
  ASSERT_EQ(job->inflated, 1) << "no pool: built at once";
  EXPECT_EQ(job->patches.size(), 1u);
  EXPECT_EQ(job->objects.size(), 5u);
  EXPECT_GE(job->clusters.size(), 1u);
  REN_layer* objects_layer = job->objects[0].layer;
  EXPECT_EQ(objects_layer->layer_num, layer_objects);
  ASSERT_NE(objects_layer->objects.root, nullptr);
  // A record moved after filing is no longer where its sphere says; it is
  // still found and unlinked before it is freed.
  static_cast<scene_objct_struct*>(job->objects[2].record)->x += 3000.0f;
  // The viewer is now far beyond the group's radius of 1e6, so the cell is taken down in this
  // call.
  g.queue_for_location(1e9f, 0, 0, &t.tile);
  EXPECT_EQ(job->inflated, 0);
  EXPECT_TRUE(job->objects.empty() && job->patches.empty() && job->clusters.empty());
  // Empty lists in the job aren't enough: the trees of every layer must be empty too, or a layer
  // would keep pointers to freed records.
  for (REN_layer* l = t.tile.layers; l != nullptr; l = l->next) {
    EXPECT_EQ(l->objects.root, nullptr) << l->layer_num;
    EXPECT_EQ(l->patches.root, nullptr) << l->layer_num;
    EXPECT_EQ(l->clusters.root, nullptr) << l->layer_num;
  }
  // Built again, it collects no hard surfaces a second time.
  g.queue_for_location(0, 0, 0, &t.tile);
  // The second build must give the same five objects as the first, while inflated_once stays set
  // from the first build.
  EXPECT_EQ(job->inflated_once, 1);
  EXPECT_EQ(job->objects.size(), 5u);
}

TEST(Extrude, LightObjectsWithoutLightsBakeNothing)
{
  square_tile t;
  test_object plain({{100, 500}});
  obj_mod_struct* c[1] = {&plain.obj};
  REN_extrude_lights ex(4, 4, -5000, -5000, 5000, 5000, nullptr, 1, 0, &t.tile);
  float angles[3];
  EXPECT_EQ(ex.extrude_obj(5, 0, 5, 0, false, 0, c, 1, nullptr, angles, 2754, 0), &plain.obj);
  // The object is still placed through the extruder's inner one, while all 16 cells of every light
  // set stay empty.
  EXPECT_EQ(ex.own->instanced.size(), 1u);
  for (auto& set : ex.lights)
    for (auto& l : set)
      for (int i = 0; i < 16; ++i) EXPECT_EQ(l->patch_cells[i], nullptr);
}

// Jobs on a real pool with two workers and the run loop.
class pooled_jobs : public ::testing::Test {
 protected:
  // The pool is published in g_threadpool last, when both it and the run loop are ready for work.
  void SetUp() override
  {
    UTL_runloop_init();
    pool = std::make_unique<UTL_threadpool>(2);
    g_threadpool = pool.get();
  }
  // Jobs are settled first, then the global is cleared before the pool it points to is destroyed.
  // The run loop goes last, because workers may post to it for as long as they exist.
  void TearDown() override
  {
    settle();
    g_threadpool = nullptr;
    pool.reset();
    UTL_runloop_shutdown();
  }
  // Work passes from the workers to the run loop, and draining the loop may queue more. It is done
  // only when a drain ran nothing and the pool is still empty; the outer loop limits the repeats.
  void settle()
  {
    for (int i = 0; i < 1000; ++i) {
      while (!pool->empty()) {
      }
      if (UTL_runloop_drain() == 0 && pool->empty()) return;
    }
  }
  std::unique_ptr<UTL_threadpool> pool;
};

// The counters are plain members written on a worker thread, so the tests read them only after
// settle() has returned.
struct counting_job : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "counting"; }
  int count_inflate_steps(REN_layer*, int) override { return 3; }
  void do_inflate_step(REN_degree*, int, int, REN_layer*, int, int, REN_extrude_patch*, REN_extrude_object*,
                       UTL_geoid*, int slot) override
  {
    ++steps;
    slots.push_back(slot);
  }
  int steps = 0;
  std::vector<int> slots;
};

// 2 x 2 cells with centres at (+-2500, +-2500) and two layers.
struct two_by_two {
  square_tile t;
  // The group is given the address of the tile, so the tile must be declared first: it is then
  // built before the group and destroyed after it.
  REN_inflatablegroup g;
  two_by_two(float radius, int keep_for_map) : g("test", 2, radius, keep_for_map, &t.tile, 0)
  {
    g.add_layer(nullptr, 0);
    g.add_layer(nullptr, 1);
    for (int c = 0; c < 2; ++c)
      for (int r = 0; r < 2; ++r) g.add_inflatable(c, r, new counting_job(c, r));
  }
  // The cast holds because the constructor fills every cell with a counting_job.
  counting_job* job(int c, int r) { return static_cast<counting_job*>(g.job(c, r)); }
};

TEST_F(pooled_jobs, CellsStrictlyInsideTheRadiusBuildOnWorkers)
{
  two_by_two exact(2500.0f, 1);
  // The viewer stands midway between the centres (-2500, -2500) and (-2500, 2500), exactly 2500 m
  // from each. The test is strictly less than, so neither is built; a radius of 2501 takes in
  // both. The other two are about 5590 m away.
  exact.g.queue_for_location(-2500, 0, 0, &exact.t.tile);
  settle();
  EXPECT_EQ(exact.g.inflated_count(), 0) << "a centre at exactly the radius is not built";

  two_by_two f(2501.0f, 1);
  f.g.queue_for_location(-2500, 0, 0, &f.t.tile);
  EXPECT_EQ(f.job(0, 0)->queued, 1);
  settle();
  EXPECT_EQ(f.g.inflated_count(), 2);
  for (int r = 0; r < 2; ++r) {
    counting_job* j = f.job(0, r);
    EXPECT_EQ(j->inflated, 1);
    EXPECT_EQ(j->queued, 0);
    EXPECT_EQ(j->steps, 6) << "three steps on each of two layers";
    // Workers have probe slots of their own; the direct calls elsewhere in these tests use 2754.
    for (int slot : j->slots) EXPECT_TRUE(slot == 2755 || slot == 2756) << slot;
  }
  EXPECT_EQ(f.job(1, 0)->steps, 0);
  f.g.queue_for_location(1e6f, 0, 0, &f.t.tile);
  EXPECT_EQ(f.g.inflated_count(), 0) << "torn down on the next frame";
}

TEST_F(pooled_jobs, ACellLeavingWhileBuildingFinishesThenGoes)
{
  two_by_two f(1e6f, 1);
  f.g.queue_for_location(0, 0, 0, &f.t.tile);
  // The viewer leaves before the run loop has been drained, so the jobs still count as building
  // and this call can't take them down.
  f.g.queue_for_location(1e9f, 0, 0, &f.t.tile);
  settle();
  EXPECT_EQ(f.g.inflated_count(), 4) << "deflate does nothing while a job builds";
  // A cell that finished after the viewer left stays built until the next call finds it out of
  // range.
  f.g.queue_for_location(1e9f, 0, 0, &f.t.tile);
  EXPECT_EQ(f.g.inflated_count(), 0);
}

TEST_F(pooled_jobs, TheMapViewTearsDownGroupsNotKeptForTheMap)
{
  // The two groups differ only in the keep_for_map flag. The viewer doesn't move, so distance
  // can't be the reason that one of them goes.
  two_by_two kept(1e6f, 1), dropped(1e6f, 0);
  for (auto* g : {&kept, &dropped}) g->g.queue_for_location(0, 0, 0, &g->t.tile);
  settle();
  for (auto* g : {&kept, &dropped}) g->g.queue_for_location(0, 0, 1, &g->t.tile);
  settle();
  EXPECT_EQ(kept.g.inflated_count(), 4);
  EXPECT_EQ(dropped.g.inflated_count(), 0);
}

TEST(IdlePool, QueuedJobsAreYankedAndDestroyedWithoutFuss)
{
  UTL_runloop_init();
  // A pool without workers never starts a job by itself, so the pending counts below are exact.
  UTL_threadpool idle(0);
  g_threadpool = &idle;
  {
    two_by_two f(1e6f, 1);
    f.g.queue_for_location(0, 0, 0, &f.t.tile);
    EXPECT_EQ(idle.pending.load(), 4);
    f.g.yank_group();
    EXPECT_EQ(idle.pending.load(), 0);
    // Yanking must also clear the queued flags, or the cells could not be queued again as they are
    // next.
    for (int c = 0; c < 2; ++c) EXPECT_EQ(f.job(c, 1)->queued, 0);
    // Four jobs are queued again on purpose, so that the group is destroyed at the end of this
    // block with work pending and the pool still alive.
    f.g.queue_for_location(0, 0, 0, &f.t.tile);
    EXPECT_EQ(idle.pending.load(), 4);
  }
  EXPECT_EQ(idle.pending.load(), 0) << "destroying queued jobs withdraws them";
  // With no pending work left, there is nothing to run; a withdrawn job that stayed in the queue
  // would be run here after its memory was freed.
  EXPECT_EQ(idle.help_a_bit(), 0);
  // The global points at a local pool, so it is cleared before that pool goes out of scope.
  g_threadpool = nullptr;
  UTL_runloop_shutdown();
}

}  // namespace
