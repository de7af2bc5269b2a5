// The bounds of objects: the point pool's box and sphere, and the cull
// sphere grown command by command through the animations around them.
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_bounds.h"
#include "obj/obj_registry.h"
#include "obj/obj_test_files.h"

namespace {

using sphere4 = std::vector<float>;

// An object put together by hand: triangle vertices at the given
// positions, indexed in order, and one level whose commands the test adds.
struct hand_object {
  obj_mod_struct obj;
  obj_lod_struct lod;

  explicit hand_object(const std::vector<std::vector<float>>& points)
  {
    obj.pool.set_counts(static_cast<int32_t>(points.size()), 0);
    for (size_t i = 0; i < points.size(); ++i) {
      const float v[8] = {points[i][0], points[i][1], points[i][2], 0, 1, 0, 0, 0};
      obj.pool.set_nth_st(static_cast<int32_t>(i), v);
      obj.pool.indices.push_back(static_cast<uint32_t>(i));
    }
    obj.lods = &lod;
  }
  ~hand_object() { obj.lods = nullptr; }

  void cmd(int32_t code, int32_t a = 0, int32_t b = 0)
  {
    vec_act_struct& c = lod.cmds.emplace_back();
    c.cmd = code;
    c.set_argi(0, a), c.set_argi(1, b);
  }
  // An animation record and the command that applies it.
  void translate(float x0, float y0, float z0, float x1, float y1, float z1)
  {
    obj_animation_struct a;
    const float from[3] = {x0, y0, z0}, to[3] = {x1, y1, z1};
    for (int k = 0; k < 3; ++k) a.key_tables[k] = {{0.0, from[k]}, {1.0, to[k]}};
    cmd(obj_cmd_anim_translate, static_cast<int32_t>(obj.anims.size()));
    obj.anims.push_back(a);
  }
  void rotate(float ax, float ay, float az, float a0, float a1)
  {
    obj_animation_struct a;
    a.axis[0] = ax, a.axis[1] = ay, a.axis[2] = az;
    a.key_tables[0] = {{0.0, a0}, {1.0, a1}};
    cmd(obj_cmd_anim_rotate, static_cast<int32_t>(obj.anims.size()));
    obj.anims.push_back(a);
  }
  sphere4 cull(bool fast = true)
  {
    OBJ_calc_bounds_simple(&obj, fast);
    return {obj.sphere[0], obj.sphere[1], obj.sphere[2], obj.sphere[3]};
  }
};

void expect_sphere(const sphere4& got, const sphere4& want, float tol = 1e-4f)
{
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], tol) << "component " << k;
}

bool holds(const float s[4], float x, float y, float z, float tol = 1e-3f)
{
  return std::hypot(x - s[0], y - s[1], z - s[2]) <= s[3] + tol;
}

TEST(obj_bounds, objects_without_geometry_or_with_tiny_geometry_get_radius_one)
{
  hand_object none({});
  none.cmd(obj_cmd_setup_tris);
  none.cmd(obj_cmd_tris, 0, 0);  // a draw of nothing changes nothing
  none.cmd(obj_cmd_anim_hide);
  expect_sphere(none.cull(), {0, 0, 0, 1});

  hand_object small({{4.0f, 2.0f, 0.0f}, {4.6f, 2.0f, 0.0f}, {4.3f, 2.2f, 0.0f}});
  small.cmd(obj_cmd_tris, 0, 3);
  small.cmd(obj_cmd_tris, 2, 1000);  // past the index list: what there is, no more
  small.obj.pool.indices.push_back(77);  // past the vertices: passed over
  small.cmd(obj_cmd_tris, 3, 1);
  const sphere4 s = small.cull();
  EXPECT_LT(std::hypot(s[0] - 4.3f, s[1] - 2.05f), 0.3f);
  EXPECT_EQ(s[3], 1.0f);
}

TEST(obj_bounds, lights_enter_the_sphere_spill_lights_with_their_size)
{
  hand_object o({});
  OBJ_lightinfo plain;
  plain.kind = 7;
  plain.params[0] = 50.0f;
  OBJ_lightinfo spill;
  spill.kind = 6;
  spill.params[7] = -20.0f;  // the spill size, negative as files may give it
  o.obj.lights = {plain, spill};
  o.cmd(obj_cmd_lights_custom, 1, 1);
  expect_sphere(o.cull(), {0, 0, 0, 20});

  // A single plain light: radius 0.5 around it, raised to the minimum.
  float s[4] = {0, 0, 0, -1};
  float local[4] = {50, 0, 0, 0.5f};
  accum_sphere(&o.obj, local, s, {}, {}, true);
  expect_sphere({s[0], s[1], s[2], s[3]}, {50, 0, 0, 0.5f});
  o.lod.cmds.clear();
  o.cmd(obj_cmd_lights_custom, 0, 1);
  expect_sphere(o.cull(), {50, 0, 0, 1});
  // A command past the light list takes what there is and no more.
  o.lod.cmds.clear();
  o.cmd(obj_cmd_lights_custom, 1, 5);
  expect_sphere(o.cull(), {0, 0, 0, 20});
}

TEST(obj_bounds, a_translation_covers_its_whole_travel)
{
  hand_object o({{0, 0, 0}});
  o.translate(0, 0, 0, 0, 10, 0);
  o.cmd(obj_cmd_tris, 0, 1);
  expect_sphere(o.cull(), {0, 5, 0, 5});
}

TEST(obj_bounds, rotations_are_sampled_at_whole_degrees)
{
  // Under a degree: two samples, both at 0 after truncation.
  hand_object half({{10, 0, 0}});
  half.rotate(0, 1, 0, 0.0f, 0.5f);
  half.cmd(obj_cmd_tris, 0, 1);
  expect_sphere(half.cull(), {10, 0, 0, 1});

  // A quarter turn about y carries (10, 0, 0) to (0, 0, -10); the sphere of
  // the samples holds both ends and the arc between.
  hand_object quarter({{10, 0, 0}});
  quarter.rotate(0, 1, 0, 0.0f, 90.0f);
  quarter.cmd(obj_cmd_tris, 0, 1);
  for (bool fast : {true, false}) {
    quarter.cull(fast);
    EXPECT_TRUE(holds(quarter.obj.sphere, 10, 0, 0));
    EXPECT_TRUE(holds(quarter.obj.sphere, 0, 0, -10));
    EXPECT_TRUE(holds(quarter.obj.sphere, 7.0711f, 0, -7.0711f));
    EXPECT_LT(quarter.obj.sphere[3], 10.0f);
  }

  // A whole turn: every 20 degrees fast, every degree slow; either way
  // the circle's samples are held (the greedy fit of a circle is loose).
  hand_object full({{10, 0, 0}});
  full.rotate(0, 1, 0, 0.0f, 360.0f);
  full.cmd(obj_cmd_tris, 0, 1);
  for (int step : {20, 1}) {
    full.cull(step == 20);
    for (int deg = 0; deg < 360; deg += step) {
      const float r = static_cast<float>(deg) * 3.14159265f / 180.0f;
      EXPECT_TRUE(holds(full.obj.sphere, 10 * std::cos(r), 0, -10 * std::sin(r))) << deg;
    }
    EXPECT_LT(full.obj.sphere[3], 20.0f);
  }
}

TEST(obj_bounds, animation_groups_end_what_they_started)
{
  // Inside a group the point moves up by up to 10; after it, it stands still.
  hand_object grouped({{0, 0, 0}, {0, -30, 0}});
  grouped.cmd(obj_cmd_anim_push);
  grouped.translate(0, 0, 0, 0, 10, 0);
  grouped.cmd(obj_cmd_anim_pop);
  grouped.cmd(obj_cmd_anim_pop);  // one too many: nothing
  grouped.cmd(obj_cmd_tris, 1, 1);
  expect_sphere(grouped.cull(), {0, -30, 0, 1});

  // Nested translations: the inner one first, both reach the centre.
  hand_object nested({{0, 0, 0}});
  nested.cmd(obj_cmd_anim_push);
  nested.translate(0, 0, 0, 10, 0, 0);
  nested.cmd(obj_cmd_anim_push);
  nested.translate(0, 0, 0, 0, 0, 10);
  nested.cmd(obj_cmd_tris, 0, 1);
  const sphere4 s = nested.cull();
  expect_sphere(s, {5, 0, 5, 10});

  // A rotation around a translated part turns the moved sphere.
  hand_object arm({{10, 0, 0}});
  arm.rotate(0, 0, 1, 90.0f, 90.0f);
  arm.translate(0, 0, 0, 0, 0, 4);
  arm.cmd(obj_cmd_tris, 0, 1);
  expect_sphere(arm.cull(), {0, 10, 2, 2});
}

TEST(obj_bounds, the_slow_sphere_holds_every_point_and_is_no_looser)
{
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(-5.0f, 5.0f);
  std::vector<std::vector<float>> points;
  for (int i = 0; i < 300; ++i) points.push_back({u(gen) * 3.0f, u(gen), u(gen)});
  hand_object o(points);
  o.cmd(obj_cmd_tris, 0, 300);
  const sphere4 fast = o.cull(true);
  const sphere4 slow = o.cull(false);
  EXPECT_LE(slow[3], fast[3]);
  for (const auto& p : points) {
    const float s[4] = {slow[0], slow[1], slow[2], slow[3]};
    EXPECT_TRUE(holds(s, p[0], p[1], p[2]));
  }
}

TEST(obj_bounds, lines_count_from_the_first_line_vertex)
{
  hand_object o({{0, 0, 0}});
  o.obj.pool.set_counts(1, 2);
  const float a[6] = {100, 0, 0, 1, 1, 1}, b[6] = {120, 0, 0, 1, 1, 1};
  o.obj.pool.set_nth_rgb(0, a);
  o.obj.pool.set_nth_rgb(1, b);
  o.obj.pool.indices = {0, 0, 1};
  o.cmd(obj_cmd_lines, 1, 2);
  expect_sphere(o.cull(), {110, 0, 0, 10});
}

TEST(obj_bounds, point_pool_box_and_sphere)
{
  OBJ_point_pool empty;
  empty.calc_bounds();
  EXPECT_EQ(empty.sphere[3], 0.0f);
  EXPECT_EQ(empty.bbox_max[0], 0.0f);

  OBJ_point_pool pool;
  pool.set_counts(2, 0);
  const float p0[8] = {-2, 0, 0, 0, 1, 0, 0, 0}, p1[8] = {2, 1, 0, 0, 1, 0, 0, 0};
  pool.set_nth_st(0, p0);
  pool.set_nth_st(1, p1);
  pool.calc_bounds();
  EXPECT_FLOAT_EQ(pool.bbox_min[0], -2);
  EXPECT_FLOAT_EQ(pool.bbox_max[0], 2);
  EXPECT_FLOAT_EQ(pool.bbox_min[1], 0);
  EXPECT_FLOAT_EQ(pool.bbox_max[1], 1);
  const float tri_r = std::hypot(4.0f, 1.0f) / 2;
  EXPECT_NEAR(pool.sphere[3], tri_r, 1e-5f);

  // Line vertices outside: the exact enclosing sphere of the two, plus 0.1.
  pool.set_counts(2, 2);
  const float l0[6] = {20, 0, 0, 1, 1, 1}, l1[6] = {24, 0, 0, 1, 1, 1};
  pool.set_nth_rgb(0, l0);
  pool.set_nth_rgb(1, l1);
  pool.calc_bounds();
  EXPECT_FLOAT_EQ(pool.bbox_max[0], 24);
  EXPECT_FLOAT_EQ(pool.bbox_min[0], -2);
  const float apart = std::hypot(22.0f, 0.5f);  // centres (0, 0.5, 0) and (22, 0, 0)
  EXPECT_NEAR(pool.sphere[3], (apart + tri_r + 2.0f) / 2 + 0.1f, 1e-4f);

  // A light widens the sphere by a ten-metre sphere around it, and the box.
  pool.accum_lite_for_bounds(0, 50, 0);
  EXPECT_FLOAT_EQ(pool.bbox_max[1], 50);
  float s[4] = {pool.sphere[0], pool.sphere[1], pool.sphere[2], pool.sphere[3]};
  EXPECT_TRUE(holds(s, 0, 60, 0));
}

class obj_bounds_load : public obj_file_test {};

TEST_F(obj_bounds_load, loaded_objects_get_the_sphere_of_their_animated_parts)
{
  const float n[3] = {0, 1, 0};
  const float a[3] = {-1, 0, -1}, b[3] = {1, 0, -1}, c[3] = {1, 0, 1}, d[3] = {-1, 0, 1};
  put("objects/door.obj", obj_header() + "POINT_COUNTS 4 0 0 6\n" + obj_quad(a, b, c, d, n, 0, 0, 1, 1) +
                              obj_quad_indices(1) +
                              "ANIM_begin\nANIM_trans 0 0 0 0 20 0 0 1 sim/door\nTRIS 0 6\nANIM_end\n");
  for (int32_t flags : {0, load_slow_bounding_sphere}) {
    obj_mod_struct* o = load("objects/door.obj", flags | load_force_reload);
    ASSERT_NE(o, nullptr);
    // The quad's own sphere (at least its half diagonal) moved up by
    // half the travel and widened by the other half.
    EXPECT_NEAR(o->sphere[1], 10.0f, 0.01f);
    EXPECT_GE(o->sphere[3], 10.0f + std::sqrt(2.0f) - 1e-4f);
    EXPECT_LT(o->sphere[3], 12.0f);
    // The box is of the vertices at rest.
    EXPECT_EQ(o->pool.bbox_max[1], 0.0f);
    obj_release_kill(o);
  }
  // Geometry only: no bounds at all.
  obj_mod_struct* geo = load("objects/door.obj", load_geo_only);
  ASSERT_NE(geo, nullptr);
  EXPECT_EQ(geo->sphere[3], 0.0f);
  EXPECT_EQ(geo->pool.bbox_max[0], 0.0f);
  obj_release_kill(geo);
}

}  // namespace
