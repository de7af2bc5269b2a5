// Rays against an object's triangles: the nearest tagged triangle wins,
// untagged and hidden ones are passed through, animations pose the parts.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_probe.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_matrix_utils.h"
#include "support/zvpm_manager.h"

namespace {

// An object put together by hand: horizontal squares and the commands
// that tag them.
struct probe_object {
  obj_mod_struct obj;

  probe_object()
  {
    obj.lod_store.push_back(std::make_unique<obj_lod_struct>());
    obj.lods = obj.lod_store.back().get();
  }
  std::vector<vec_act_struct>& cmds() { return obj.lods->cmds; }

  void cmd(int32_t code, int32_t a0 = 0, int32_t a1 = 0)
  {
    vec_act_struct c;
    c.cmd = code;
    c.set_argi(0, a0);
    c.set_argi(1, a1);
    cmds().push_back(c);
  }

  // A 2 m square at height y around (cx, cz), s and t running 0 to 1 along
  // x and z, as a triangle command of two triangles.
  void square(float y, float cx = 0.0f, float cz = 0.0f, float half = 1.0f)
  {
    const int32_t base = obj.pool.vt_count;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      const float v[obj_floats_per_vt] = {cx + c[0] * half, y, cz + c[1] * half, 0, 1, 0, (c[0] + 1) / 2,
                                          (c[1] + 1) / 2};
      obj.pool.append_st(v);
    }
    const int32_t first = static_cast<int32_t>(obj.pool.indices.size());
    for (int k : {0, 1, 2, 0, 2, 3}) obj.pool.indices.push_back(static_cast<uint32_t>(base + k));
    cmd(obj_cmd_tris, first, 6);
  }

  int32_t anim(const obj_animation_struct& a)
  {
    obj.anims.push_back(a);
    return static_cast<int32_t>(obj.anims.size() - 1);
  }

  struct result {
    int hit = 0;
    int32_t value = -1;
    float point[3] = {9, 9, 9};
    float normal[3] = {9, 9, 9};
    float st[2] = {9, 9};
    float m[16] = {};
  };

  result probe(const float from[3], const float through[3], int32_t animated_only = 0, float x = 0, float y = 0,
               float z = 0, float heading = 0)
  {
    result r;
    r.hit = obj_probe_vector(&obj, x, y, z, heading, 0, 0, obj_cmd_surface, -1, from, through, animated_only, r.point,
                             r.normal, r.st, r.value, r.m);
    return r;
  }
};

const float above[3] = {0, 10, 0};
const float below_it[3] = {0, 9, 0};

TEST(obj_probe, a_ray_down_onto_a_tagged_square_hits_its_centre_and_one_pointing_up_misses)
{
  probe_object o;
  o.cmd(obj_cmd_surface, 3, 1);
  o.square(0.0f);

  const auto down = o.probe(above, below_it);
  EXPECT_EQ(down.hit, 1);
  EXPECT_EQ(down.value, 3);
  EXPECT_FLOAT_EQ(down.point[0], 0.0f);
  EXPECT_FLOAT_EQ(down.point[1], 0.0f);
  EXPECT_FLOAT_EQ(down.point[2], 0.0f);
  EXPECT_FLOAT_EQ(std::fabs(down.normal[1]), 1.0f);
  EXPECT_NEAR(down.st[0], 0.5f, 1e-6f);
  EXPECT_NEAR(down.st[1], 0.5f, 1e-6f);

  const float up[3] = {0, 11, 0};
  const auto miss = o.probe(above, up);
  EXPECT_EQ(miss.hit, 0);
  EXPECT_EQ(miss.value, -1);
  EXPECT_EQ(miss.point[0], 9.0f);  // outputs untouched on a miss
  EXPECT_EQ(miss.st[1], 9.0f);
}

TEST(obj_probe, texture_coordinates_follow_the_point_hit)
{
  probe_object o;
  o.cmd(obj_cmd_surface, 1, 1);
  o.square(0.0f);
  const float from[3] = {0.5f, 3, -0.5f}, through[3] = {0.5f, 2, -0.5f};
  const auto r = o.probe(from, through);
  ASSERT_EQ(r.hit, 1);
  EXPECT_NEAR(r.st[0], 0.75f, 1e-6f);
  EXPECT_NEAR(r.st[1], 0.25f, 1e-6f);
}

TEST(obj_probe, the_nearest_tagged_triangle_wins_and_untagged_ones_do_not_hide_what_is_behind)
{
  struct layer {
    float y;
    int32_t tag;
  };
  const struct {
    const char* name;
    std::vector<layer> layers;
    int32_t expect;
  } cases[] = {
      {"lower first", {{0, 3}, {5, 4}}, 4},
      {"upper first", {{5, 4}, {0, 3}}, 4},
      {"upper untagged", {{0, 3}, {5, -1}}, 3},
      {"coplanar: the first in the walk", {{0, 3}, {0, 4}}, 3},
  };
  for (const auto& c : cases) {
    probe_object o;
    for (const layer& l : c.layers) {
      o.cmd(obj_cmd_surface, l.tag, 1);
      o.square(l.y);
    }
    const auto r = o.probe(above, below_it);
    EXPECT_EQ(r.hit, 1) << c.name;
    EXPECT_EQ(r.value, c.expect) << c.name;
  }
}

TEST(obj_probe, triangles_before_the_first_tag_or_under_tag_minus_one_are_never_hit)
{
  probe_object o;
  o.square(0.0f);  // before any tag
  o.cmd(obj_cmd_surface, -1, 1);
  o.square(1.0f);
  o.cmd(obj_cmd_manip, 7, 1);  // another attribute does not tag for this probe
  o.square(2.0f);
  EXPECT_EQ(o.probe(above, below_it).hit, 0);

  o.cmd(obj_cmd_surface, 2, 1);
  o.square(-1.0f);
  const auto r = o.probe(above, below_it);
  EXPECT_EQ(r.value, 2);
  EXPECT_FLOAT_EQ(r.point[1], -1.0f);
}

TEST(obj_probe, hidden_parts_and_parts_outside_animations_when_only_animated_ones_are_asked_for)
{
  probe_object o;
  obj_animation_struct hide;  // no input: value 0, inside the range
  hide.lo = -1.0;
  hide.hi = 1.0;
  const int32_t h = o.anim(hide);
  o.cmd(obj_cmd_surface, 3, 1);
  o.square(0.0f);
  o.cmd(obj_cmd_anim_push);
  o.cmd(obj_cmd_surface, 5, 1);
  o.square(2.0f);
  o.cmd(obj_cmd_anim_hide, h);
  o.cmd(obj_cmd_surface, 4, 1);
  o.square(4.0f);
  o.cmd(obj_cmd_anim_pop);

  EXPECT_EQ(o.probe(above, below_it).value, 5);     // the hidden one at 4 m is passed through
  EXPECT_EQ(o.probe(above, below_it, 1).value, 5);  // inside a group
  o.cmds()[3].set_argi(0, -1);                      // the square at 2 m untagged
  EXPECT_EQ(o.probe(above, below_it, 0).value, 3);
  EXPECT_EQ(o.probe(above, below_it, 1).hit, 0);  // the one at 0 m is outside every group
}

TEST(obj_probe, the_transform_of_a_rotated_part_maps_the_hit_back_to_where_it_is_drawn)
{
  probe_object o;
  obj_animation_struct turn;
  turn.axis[2] = 1.0f;
  turn.key_tables[0] = {{0.0, 90.0}};  // one key: 90 degrees at any value
  const int32_t a = o.anim(turn);
  o.cmd(obj_cmd_anim_push);
  o.cmd(obj_cmd_anim_translate, o.anim([] {
          obj_animation_struct t;
          t.key_tables[0] = {{0.0, 5.0}};
          t.key_tables[1] = {{0.0, 0.0}};
          t.key_tables[2] = {{0.0, 0.0}};
          return t;
        }()));
  o.cmd(obj_cmd_anim_rotate, a);
  o.cmd(obj_cmd_surface, 1, 1);
  o.square(0.0f, 0.0f, 0.0f, 0.5f);  // turned about z it stands upright at x = 5
  o.cmd(obj_cmd_anim_pop);

  // A horizontal ray along x at height 0.2 from far to the left.
  const float from[3] = {-10, 0.2f, 0.1f}, through[3] = {-9, 0.2f, 0.1f};
  const auto r = o.probe(from, through, 0, 0, 0, 0, 0);
  ASSERT_EQ(r.hit, 1);
  const float in[4] = {r.point[0], r.point[1], r.point[2], 1.0f};
  float out[4];
  multMatrixVecf(r.m, in, out);
  EXPECT_NEAR(out[0], 5.0f, 1e-5f);
  EXPECT_NEAR(out[1], 0.2f, 1e-5f);
  EXPECT_NEAR(out[2], 0.1f, 1e-5f);
  // Upright now, the part is missed by a ray from straight above.
  EXPECT_EQ(o.probe(above, below_it).hit, 0);
}

TEST(obj_probe, a_placed_object_is_hit_where_it_stands)
{
  probe_object o;
  o.cmd(obj_cmd_surface, 6, 1);
  o.square(0.0f, 3.0f, 0.0f, 0.5f);  // 3 m along x in its own frame
  // Placed at (100, 20, 50) with heading 90: its x axis points along +z
  // (heading turns about -y).
  const float from[3] = {100, 30, 53}, through[3] = {100, 29, 53};
  const auto r = o.probe(from, through, 0, 100, 20, 50, 90);
  ASSERT_EQ(r.hit, 1);
  EXPECT_EQ(r.value, 6);
  const float in[4] = {r.point[0], r.point[1], r.point[2], 1.0f};
  float out[4];
  multMatrixVecf(r.m, in, out);
  EXPECT_NEAR(out[0], 100.0f, 1e-4f);
  EXPECT_NEAR(out[1], 20.0f, 1e-4f);
  EXPECT_NEAR(out[2], 53.0f, 1e-4f);
  const float miss_from[3] = {100, 30, 47}, miss_through[3] = {100, 29, 47};
  EXPECT_EQ(o.probe(miss_from, miss_through, 0, 100, 20, 50, 90).hit, 0);
}

TEST(obj_probe, the_bounding_box_only_rejects_rays_that_cannot_reach_it)
{
  probe_object o;
  o.cmd(obj_cmd_surface, 2, 1);
  o.square(0.0f);
  o.obj.sphere[3] = 1.5f;
  // Start and second point both lie above the box, but the ray heads down
  // into it: a click from an eye outside the object.
  EXPECT_EQ(o.probe(above, below_it).hit, 1);
  const float beside[3] = {5, 10, 0}, beside_down[3] = {5, 9, 0};
  EXPECT_EQ(o.probe(beside, beside_down).hit, 0);
}

TEST(obj_probe, a_looping_animation_is_probed_at_its_raw_input)
{
  zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  float input = 2.0f;
  scoped_dataref ref(register_float("sim/test/probe/loop", &input));

  probe_object o;
  obj_animation_struct turn;
  turn.dref = data_ref("sim/test/probe/loop");
  turn.axis[2] = 1.0f;
  turn.loop = 1.0f;
  turn.key_tables[0] = {{0.0, 0.0}, {1.0, 90.0}};
  o.cmd(obj_cmd_anim_push);
  o.cmd(obj_cmd_anim_rotate, o.anim(turn));
  o.cmd(obj_cmd_surface, 1, 1);
  o.square(0.0f, 1.0f, 0.0f, 0.25f);  // at x = 1; at 180 degrees about z it lies at x = -1
  o.cmd(obj_cmd_anim_pop);

  const float at_minus[3] = {-1, 10, 0}, at_minus_down[3] = {-1, 9, 0};
  const float at_plus[3] = {1, 10, 0}, at_plus_down[3] = {1, 9, 0};
  EXPECT_EQ(o.probe(at_minus, at_minus_down).hit, 1);
  EXPECT_EQ(o.probe(at_plus, at_plus_down).hit, 0);
}

TEST(obj_probe, malformed_lists_and_a_dropped_vertex_copy_give_no_hit_and_no_fault)
{
  probe_object o;
  o.cmd(obj_cmd_anim_pop);  // an end without a begin
  o.cmd(obj_cmd_surface, 1, 1);
  o.cmd(obj_cmd_tris, 0, 600);  // past the index list
  o.cmd(obj_cmd_anim_rotate, 12);  // no such animation
  for (int k = 0; k < 130; ++k) o.cmd(obj_cmd_anim_push);  // deeper than the pose stack
  o.square(0.0f);
  EXPECT_EQ(o.probe(above, below_it).value, 1);

  o.obj.pool.indices[2] = 1000;  // a vertex that is not there: that triangle is skipped
  EXPECT_EQ(o.probe(above, below_it).hit, 1);

  o.obj.pool.purge_copy();
  EXPECT_EQ(o.probe(above, below_it).hit, 0);
}

TEST(obj_probe, sub_find_click_3d_keeps_only_nearer_hits_ahead_of_the_start)
{
  const float a[8] = {0, 0, 0, 0, 0, 0, 0, 0}, b[8] = {1, 0, 0, 0, 0, 0, 1, 0}, c[8] = {0, 1, 0, 0, 0, 0, 0, 1};
  const float o[3] = {0.25f, 0.25f, 2}, d[3] = {0, 0, -1};
  float hit[3] = {}, n[3] = {}, st[2] = {};
  float best = 100.0f;
  ASSERT_EQ(sub_find_click_3d(a, b, c, o, d, hit, n, st, best), 1);
  EXPECT_FLOAT_EQ(best, 4.0f);
  EXPECT_FLOAT_EQ(std::fabs(n[2]), 1.0f);
  EXPECT_FLOAT_EQ(st[0], 0.25f);
  EXPECT_FLOAT_EQ(st[1], 0.25f);
  EXPECT_EQ(sub_find_click_3d(a, b, c, o, d, hit, n, st, best), 0);  // not strictly nearer
  best = 100.0f;
  EXPECT_EQ(sub_find_click_3d(a, c, b, o, d, hit, n, st, best), 1);  // the other winding
  const float outside[3] = {0.75f, 0.75f, 2};
  best = 100.0f;
  EXPECT_EQ(sub_find_click_3d(a, b, c, outside, d, hit, n, st, best), 0);
  const float flat[3] = {1, 0, 0};
  EXPECT_EQ(sub_find_click_3d(a, b, c, o, flat, hit, n, st, best), 0);  // parallel to the plane
}

}  // namespace
