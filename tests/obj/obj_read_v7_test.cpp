// The version-700 object reader through build_obs: little objects as the
// text of their files (a shed with a lit texture, primitives of every
// kind, attributes, lines and lights), the keyword-matching edges, and the
// refusal of vertex counts the file cannot hold.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_registry.h"
#include "obj/obj_test_commands.h"
#include "obj/obj_test_files.h"
#include "tex/tex_obj.h"

namespace {

std::string v7_header() { return "I\n700\nOBJ\n\n"; }

// Three textured vertices of a triangle in the x-y plane.
const char* const tri_vertices = "0 0 0 0 0\n1 0 0 1 0\n0 1 0 0 1\n";

class obj_read_v7 : public obj_file_test {
 protected:
  obj_mod_struct* load_body(const std::string& body, const std::string& path = "objects/v7.obj")
  {
    put(path, v7_header() + "box\n" + body);
    return load(path);
  }
};

TEST_F(obj_read_v7, a_triangle_after_a_keyword_with_a_tab_gets_its_face_normal_and_the_texture)
{
  put("objects/box.png");
  obj_mod_struct* o = load_body(std::string("tri\t\n") + tri_vertices);
  ASSERT_NE(o, nullptr) << log();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(o->tex_day_name, "box.png");
  ASSERT_NE(o->tex_day, nullptr);
  EXPECT_NE(o->tex_day->path.find("objects/box.png"), std::string::npos) << o->tex_day->path;
  ASSERT_EQ(o->pool.vt_count, 3);
  for (int v = 0; v < 3; ++v) {
    const float* p = o->pool.data.data() + v * obj_floats_per_vt;
    EXPECT_EQ(std::vector<float>(p + 3, p + 6), (std::vector<float>{0, 0, -1})) << v;
  }
  float st[2];
  o->pool.get_nth_st(2, st);
  EXPECT_EQ(st[1], 1.0f);
  ASSERT_EQ(obj_lod_count(o), 1);
  EXPECT_EQ(obj_commands(o->lods), (obj_cmd_list{{20}, {21, 0, 3}}));
  obj_release_kill(o);
}

// A 20 m by 16 m shed: four walls, a hard roof of two quads, and gables as
// three-sided polygons, with a night texture beside the day one.
TEST_F(obj_read_v7, a_shed_with_a_lit_texture_and_a_hard_roof)
{
  put("objects/shed.png");
  put("objects/shed_LIT.png");
  put("objects/shed.obj", v7_header() +
                              "shed\t\t// texture\n"
                              "ATTR_LOD 0 2000\n"
                              // Each face clockwise seen from outside: top left, top right, bottom right, bottom left.
                              "quad\t// south wall\n-10 6 8 0 0.5\n10 6 8 0.5 0.5\n10 0 8 0.5 0\n-10 0 8 0 0\n"
                              "quad\t// north wall\n10 6 -8 0 0.5\n-10 6 -8 0.5 0.5\n-10 0 -8 0.5 0\n10 0 -8 0 0\n"
                              "quad\t// east wall\n10 6 8 0.5 0.5\n10 6 -8 1 0.5\n10 0 -8 1 0\n10 0 8 0.5 0\n"
                              "quad\t// west wall\n-10 6 -8 0.5 0.5\n-10 6 8 1 0.5\n-10 0 8 1 0\n-10 0 -8 0.5 0\n"
                              "\n"
                              "quad_hard\t// roof, south slope\n-10 9 0 0 1\n10 9 0 1 1\n10 6 8 1 0.5\n-10 6 8 0 0.5\n"
                              "quad_hard\t// roof, north slope\n10 9 0 0 1\n-10 9 0 1 1\n-10 6 -8 1 0.5\n"
                              "10 6 -8 0 0.5\n"
                              "polygon 3\t// east gable\n10 9 0 0.75 0.7\n10 6 -8 1 0.5\n10 6 8 0.5 0.5\n"
                              "polygon 3\t// west gable\n-10 9 0 0.75 0.7\n-10 6 8 1 0.5\n-10 6 -8 0.5 0.5\n"
                              "end\t\n"
                              "quad\t// never read\n0 0 0 0 0\n1 0 0 0 0\n1 1 0 0 0\n0 1 0 0 0\n");
  obj_mod_struct* o = load("objects/shed.obj");
  ASSERT_NE(o, nullptr) << log();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(o->tex_day_name, "shed.png");
  EXPECT_EQ(o->tex_lit_name, "shed_LIT.png");
  ASSERT_NE(o->tex_lit, nullptr);
  EXPECT_NE(o->tex_lit->path.find("objects/shed_LIT.png"), std::string::npos) << o->tex_lit->path;

  EXPECT_EQ(o->pool.vt_count, 30);
  ASSERT_EQ(obj_lod_count(o), 1);
  EXPECT_EQ(o->lods->far_sqr, 2000.0f * 2000.0f);
  EXPECT_EQ(obj_commands(o->lods), (obj_cmd_list{{20}, {21, 0, 42}}));
  // The roof's four triangles are hard with the object surface.
  EXPECT_EQ(o->hard_surfaces, std::vector<int32_t>(4, 12));
  ASSERT_EQ(o->hard_tris.size(), 36u);
  EXPECT_EQ(o->hard_tris[1], 9.0f);  // the first roof triangle starts on the ridge
  // Face normals point out: the south wall south, the roof up and south,
  // the east gable east.
  const auto normal = [o](int v) {
    const float* p = o->pool.data.data() + v * obj_floats_per_vt;
    return std::vector<float>(p + 3, p + 6);
  };
  EXPECT_EQ(normal(0), (std::vector<float>{0, 0, 1}));
  EXPECT_NEAR(normal(16)[1], 0.936329f, 1e-5f);
  EXPECT_NEAR(normal(16)[2], 0.351123f, 1e-5f);
  EXPECT_EQ(normal(24), (std::vector<float>{1, 0, 0}));
  obj_release_kill(o);
}

TEST_F(obj_read_v7, polygons_strips_and_fans_become_triangles)
{
  const std::string v = "0 0 0 0 0\n";  // one textured vertex
  const struct {
    const char* what;
    std::string body;
    int32_t vertices;
    std::vector<uint32_t> tris;
  } cases[] = {
      {"quad", "quad \n" + v + v + v + v, 4, {0, 1, 2, 0, 2, 3}},
      {"tri_strip of 5", "tri_strip 5\n" + v + v + v + v + v, 5, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
      {"quad_strip of 6", "quad_strip 6\n" + v + v + v + v + v + v, 6, {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}},
      {"quad_strip of 7: the last vertex is left unread", "quad_strip 7\n" + v + v + v + v + v + v + v, 6,
       {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}},
      {"tri_fan of 4", "tri_fan 4\n" + v + v + v + v, 4, {0, 1, 2, 0, 2, 3}},
      {"polygon of 5, vertices spread over lines", "polygon 5\n0 0\n0 0 0\n" + v + v + v + "0\n0 0 0\n0", 5,
       {0, 1, 2, 0, 2, 3, 0, 3, 4}},
      {"polygon of 2 reads nothing and skips the next line", "polygon 2\n\ntri \n" + v + v + v, 0, {}},
      {"tri_strip of -4 builds nothing", "tri_strip -4\n\ntri \n" + v + v + v, 0, {}},
      {"a keyword alone on its line is not one", "tri\n" + v + v + v, 0, {}},
      {"end at the line end is not the end", "end\ntri \n" + v + v + v, 3, {0, 1, 2}},
      {"end and a blank is", "end \ntri \n" + v + v + v, 0, {}},
      {"a file that ends inside a primitive reads zeros", "quad \n0 0 0 0 0\n1", 4, {0, 1, 2, 0, 2, 3}},
  };
  int n = 0;
  for (const auto& c : cases) {
    obj_mod_struct* o = load_body(c.body, "objects/p" + std::to_string(n++) + ".obj");
    ASSERT_NE(o, nullptr) << c.what << "\n" << log();
    EXPECT_EQ(o->pool.vt_count, c.vertices) << c.what;
    EXPECT_EQ(obj_tri_indices(o), c.tris) << c.what;
    obj_release_kill(o);
  }
}

TEST_F(obj_read_v7, attributes_lines_lights_cockpit_and_smoke)
{
  obj_mod_struct* o = load_body(std::string("ATTR_no_depth \nATTR_diffuse_rgb 0.5 0.5 0.5\n") +
                                "line \n0 0 0 10 10 10\n0 5 0 10 5 0\n"
                                "light \n1 2 3 99 0 0\n"
                                "light \n1 2 3 -10 0 0\n"
                                "quad_hard \n" + tri_vertices + "0 1 0 0 1\n" +
                                "tri \n" + tri_vertices +
                                "ATTR_depth \nATTR_reset \n"
                                "quad_cockpit \n" + tri_vertices + "0 1 0 0 1\n" +
                                "tri \n" + tri_vertices +
                                "smoke_white 1 2 3 0.5\n"
                                "slung_load_weight 1500\n"
                                "DEBUG\n");
  ASSERT_NE(o, nullptr) << log();
  // Line colours run 0 to 10 in the file; diffuse colours are taken as they stand.
  ASSERT_EQ(o->pool.line_count, 2);
  const float* lines = o->pool.data.data() + o->pool.vt_count * obj_floats_per_vt;
  EXPECT_EQ(std::vector<float>(lines + 3, lines + 6), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(std::vector<float>(lines + 9, lines + 12), (std::vector<float>{1, 0.5f, 0}));
  // The lights take their numbers and add no geometry.
  EXPECT_EQ(o->pool.vt_count, 4 + 3 + 4 + 3);
  // The quad is hard, the triangle after it is not.
  EXPECT_EQ(o->hard_surfaces, std::vector<int32_t>(2, 12));
  // The cockpit quad is drawn with the whole panel and clicks as the panel;
  // the triangle after it is back on the object texture with no manipulator.
  ASSERT_EQ(o->manips.size(), 1u);
  EXPECT_EQ(o->manips[0].kind, manip_panel);
  EXPECT_EQ(o->manips[0].region, -1);
  EXPECT_NE(o->flags & obj_mod_struct::full_panel, 0);
  EXPECT_EQ(obj_commands(o->lods),
            (obj_cmd_list{{5, 0.5f, 0.5f, 0.5f, 1},
                          {13, 1},
                          {18},
                          {22},
                          {23, 0, 2},
                          {17},
                          {20},
                          {21, 2, 9},
                          {5, 1, 1, 1, 1},
                          {13, 0},
                          {14},
                          {20},
                          {36, 0},
                          {21, 11, 6},
                          {15},
                          {17},
                          {20},
                          {36, -1},
                          {21, 17, 3},
                          {2, 1, 2, 3, 0.5f}}));
  EXPECT_EQ(o->weight, 1500.0f);
  EXPECT_NE(log().find("OBJECT DUMP: objects/v7.obj"), std::string::npos) << log();
  obj_release_kill(o);
}

TEST_F(obj_read_v7, a_vertex_count_the_file_cannot_hold_refuses_the_object)
{
  const struct {
    const char* body;
    const char* logged;
  } cases[] = {
      {"polygon 100000000\n0 0 0 0 0\n", "has a polygon or fan of 100000000 vertices"},
      {"tri_fan 2147483647\n0 0 0 0 0\n", "has a polygon or fan of 2147483647 vertices"},
      {"tri_strip 4\n0 0 0 0 0\n1 1 1 1 1\n", "has a tri_strip of 4 vertices"},
      {"quad_strip 2000000000\n", "has a quad_strip of 2000000000 vertices"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = "objects/bad" + std::to_string(n++) + ".obj";
    obj_mod_struct* o = load_body(c.body, path);
    EXPECT_EQ(o, nullptr) << c.body;
    if (o) obj_release_kill(o);
    EXPECT_NE(log().find("ERROR: object " + path + " " + c.logged + ", more than the rest of the file holds.\n"),
              std::string::npos)
        << c.body << "\n" << log();
  }
}

}  // namespace
