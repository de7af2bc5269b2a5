// Triangle extraction: a level's triangles raw and placed, and the draped
// and static hard triangles, placed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_registry.h"
#include "obj/obj_test_files.h"
#include "obj/obj_tris.h"

namespace {

// An object put together by hand: the given triangle vertices (8 floats
// each) indexed in order and drawn by one triangle command of one level.
struct hand_object {
  obj_mod_struct obj;
  obj_lod_struct lod;

  explicit hand_object(const std::vector<std::vector<float>>& verts)
  {
    obj.pool.set_counts(static_cast<int32_t>(verts.size()), 0);
    for (size_t i = 0; i < verts.size(); ++i) {
      obj.pool.set_nth_st(static_cast<int32_t>(i), verts[i].data());
      obj.pool.indices.push_back(static_cast<uint32_t>(i));
    }
    vec_act_struct& c = lod.cmds.emplace_back();
    c.cmd = obj_cmd_tris;
    c.set_argi(0, 0), c.set_argi(1, static_cast<int32_t>(verts.size()));
    obj.lods = &lod;
  }
  ~hand_object() { obj.lods = nullptr; }
};

void expect_near3(const float* got, const std::vector<float>& want, const std::string& what)
{
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-5f) << what << " component " << k;
}

TEST(obj_tris, objects_without_triangles_give_empty_or_untouched_arrays)
{
  hand_object none({});
  std::vector<float> out = {1, 2, 3};
  obj_get_triangles_raw(&none.obj, &none.lod, out);
  EXPECT_TRUE(out.empty());
  out = {1, 2, 3};
  obj_get_lod_triangles_dumb(&none.obj, &none.lod, 0, 0, 0, 0, 0, 0, out);
  EXPECT_TRUE(out.empty());
  out = {1, 2, 3};
  obj_get_triangles_raw(nullptr, nullptr, out);
  EXPECT_TRUE(out.empty());

  // No draped or hard triangles: the caller's arrays stay as they were.
  out = {1, 2, 3};
  std::vector<int32_t> codes = {7};
  obj_get_draped_triangles(&none.obj, 1, 2, 3, 45, 0, 0, out);
  obj_get_static_hard_triangles(&none.obj, 1, 2, 3, 45, 0, 0, out, codes);
  EXPECT_EQ(out, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(codes, (std::vector<int32_t>{7}));

  // A pool whose system-memory copy is gone gives nothing rather than
  // reading freed memory.
  hand_object purged({{0, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 1, 0}, {0, 1, 0, 0, 1, 0, 0, 1}});
  purged.obj.pool.purge_copy();
  obj_get_triangles_raw(&purged.obj, &purged.lod, out);
  EXPECT_TRUE(out.empty());
}

TEST(obj_tris, a_level_of_six_indices_gives_forty_eight_floats)
{
  std::vector<std::vector<float>> verts;
  for (int i = 0; i < 6; ++i) verts.push_back({float(i), 0, 0, 0, 1, 0, 0.5f, 0.25f});
  hand_object o(verts);
  std::vector<float> raw, placed;
  obj_get_triangles_raw(&o.obj, &o.lod, raw);
  obj_get_lod_triangles_dumb(&o.obj, &o.lod, 10, 0, 0, 0, 0, 0, placed);
  ASSERT_EQ(raw.size(), 48u);
  ASSERT_EQ(placed.size(), 48u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(raw[8 * i], float(i));
    // Moved 10 along x; normals and texture coordinates unchanged.
    EXPECT_EQ(placed[8 * i], float(i) + 10);
    EXPECT_EQ(std::vector<float>(placed.begin() + 8 * i + 1, placed.begin() + 8 * i + 8),
              std::vector<float>(raw.begin() + 8 * i + 1, raw.begin() + 8 * i + 8));
  }
}

TEST(obj_tris, placement_turns_heading_then_pitch_then_roll_then_moves)
{
  const struct {
    std::vector<float> position;
    float heading, pitch, roll;
    std::vector<float> point, want_point;
    std::vector<float> normal, want_normal;
  } cases[] = {
      {{0, 0, 0}, 90, 0, 0, {0, 0, -1}, {1, 0, 0}, {0, 0, -1}, {1, 0, 0}},
      {{0, 0, 0}, 90, 0, 0, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 0}, 0, 90, 0, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, 0, 0, 90, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {1, 0, 0}},
      {{5, 0, 5}, 90, 0, 0, {1, 0, 0}, {5, 0, 6}, {1, 0, 0}, {0, 0, 1}},
      // Rolled to -y, pitched to -z, then turned to +x; the normal up is
      // rolled to +x, kept by the pitch and turned to +z.
      {{0, 0, 0}, 90, 90, 90, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    const std::vector<float> v = {c.point[0],  c.point[1],  c.point[2], c.normal[0],
                                  c.normal[1], c.normal[2], 0.25f,      0.75f};
    hand_object o({v, v, v});
    std::vector<float> out;
    obj_get_lod_triangles_dumb(&o.obj, &o.lod, c.position[0], c.position[1], c.position[2], c.heading, c.pitch,
                               c.roll, out);
    ASSERT_EQ(out.size(), 24u);
    const std::string what = "h" + std::to_string(c.heading) + " p" + std::to_string(c.pitch) + " r" +
                             std::to_string(c.roll);
    expect_near3(out.data(), c.want_point, what + " point");
    expect_near3(out.data() + 3, c.want_normal, what + " normal");
    EXPECT_EQ(out[6], 0.25f);
    EXPECT_EQ(out[7], 0.75f);

    // The draped and hard triangles are placed the same way.
    o.obj.draped_tris = {v[0], v[1], v[2], 0.25f, 0.75f};
    o.obj.hard_tris = {v[0], v[1], v[2]};
    o.obj.hard_surfaces = {1};
    std::vector<float> draped, hard;
    std::vector<int32_t> codes;
    obj_get_draped_triangles(&o.obj, c.position[0], c.position[1], c.position[2], c.heading, c.pitch, c.roll,
                             draped);
    obj_get_static_hard_triangles(&o.obj, c.position[0], c.position[1], c.position[2], c.heading, c.pitch,
                                  c.roll, hard, codes);
    ASSERT_EQ(draped.size(), 8u);
    ASSERT_EQ(hard.size(), 3u);
    expect_near3(draped.data(), c.want_point, what + " draped");
    expect_near3(hard.data(), c.want_point, what + " hard");
  }
}

class obj_tris_load : public obj_file_test {};

TEST_F(obj_tris_load, draped_hard_and_hidden_triangles_of_a_loaded_object)
{
  const float n[3] = {0, 1, 0};
  const float a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, c[3] = {2, 0, 2}, d[3] = {0, 0, 2};
  const float e[3] = {0, 1, 0}, f[3] = {2, 1, 0}, g[3] = {2, 3, 0}, h[3] = {0, 3, 0};
  put("objects/pad.obj",
      obj_header() + "POINT_COUNTS 8 0 0 12\n" + obj_quad(a, b, c, d, n, 0, 0, 1, 1) +
          obj_quad(e, f, g, h, n, 0, 0, 1, 1) + obj_quad_indices(2) +
          // The pad is draped; the sign is a hard deck, hidden and moving.
          "ATTR_draped\nTRIS 0 6\nATTR_no_draped\n"
          "ATTR_hard_deck concrete\nTRIS 6 3\n"
          "ANIM_begin\nANIM_hide 0 1 sim/sign\nANIM_trans 0 0 0 0 5 0 0 1 sim/sign\nTRIS 9 3\nANIM_end\n");
  obj_mod_struct* o = load("objects/pad.obj", load_geo_only);
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->lods, nullptr);

  // Two draped triangles: 30 floats in, 48 out, 0 where nothing is written.
  ASSERT_EQ(o->draped_tris.size(), 30u);
  std::vector<float> draped;
  obj_get_draped_triangles(o, 100, 0, 0, 0, 0, 0, draped);
  ASSERT_EQ(draped.size(), 48u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(draped[8 * i], o->draped_tris[5 * i] + 100);
    EXPECT_EQ(draped[8 * i + 3], 0.0f);
    EXPECT_EQ(draped[8 * i + 4], 0.0f);
    EXPECT_EQ(draped[8 * i + 5], 0.0f);
    EXPECT_EQ(draped[8 * i + 6], o->draped_tris[5 * i + 3]);
  }

  // The static hard triangle keeps the deck bit in its code.
  std::vector<float> hard;
  std::vector<int32_t> codes;
  obj_get_static_hard_triangles(o, 0, 0, 0, 0, 0, 0, hard, codes);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_NE(codes[0] & 0x8000, 0);
  EXPECT_EQ(hard, std::vector<float>(o->hard_tris.begin(), o->hard_tris.end()));

  // Every triangle of the level, the hidden moving one at rest.
  std::vector<float> raw;
  obj_get_triangles_raw(o, o->lods, raw);
  ASSERT_EQ(raw.size(), 6u * 8u);
  EXPECT_EQ(raw[3 * 8 + 1], 1.0f);  // the sign's first moving vertex, y at rest
  EXPECT_EQ(raw[5 * 8 + 1], 3.0f);
  obj_release_kill(o);
}

}  // namespace
