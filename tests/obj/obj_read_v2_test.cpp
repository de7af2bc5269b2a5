// The version-2 object reader through build_obs: numbered commands with a
// texture rectangle per primitive, quad strips by a negative row count, a
// little hut read whole, the ways reading ends, and the refusal of a row
// count the file cannot hold.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_registry.h"
#include "obj/obj_test_commands.h"
#include "obj/obj_test_files.h"

namespace {

// These two lines open each file and give the version, 2, that the reader is picked by. load_body
// adds the texture line and the body behind them, so a test spells out only its commands. The
// object that comes back is checked through its vertex pool and its command list and then released
// with obj_release_kill; a refused file gives nullptr and a line in the log.
std::string v2_header() { return "I\n2\n"; }

class obj_read_v2 : public obj_file_test {
 protected:
  // Writes the file, then reads it back through the fixture's load. The caller owns the release of
  // what it gets. Tests that load several files pass a path for each, which also tells their log
  // messages apart.
  obj_mod_struct* load_body(const std::string& body, const std::string& path = "objects/v2.obj")
  {
    put(path, v2_header() + "hut\n" + body);
    return load(path);
  }
  // Flattens the pool's texture coordinates in vertex order, so an expected list reads s0, t0, s1,
  // t1 and so on. Line vertices are counted apart from vt_count and do not appear.
  static std::vector<float> st_of(const obj_mod_struct* o)
  {
    std::vector<float> out;
    for (int32_t v = 0; v < o->pool.vt_count; ++v) {
      float st[2];
      o->pool.get_nth_st(v, st);
      out.insert(out.end(), st, st + 2);
    }
    return out;
  }
};

TEST_F(obj_read_v2, a_quad_takes_its_corners_from_the_texture_rectangle)
{
  // The rectangle runs s from 1 to 0 and t from 0 to 1. Because s runs backwards, a reader that
  // mixed up its two ends would give different corners from the (0,1), (0,0), (1,0), (1,1)
  // expected below.
  obj_mod_struct* o = load_body("4 1 0 0 1\n0 0 0\n0 1 0\n1 1 0\n1 0 0\n");
  ASSERT_NE(o, nullptr) << log();
  EXPECT_EQ(o->tex_day_name, "hut.png");
  EXPECT_EQ(st_of(o), (std::vector<float>{0, 1, 0, 0, 1, 0, 1, 1}));
  // The quad is split as a fan from its first corner.
  EXPECT_EQ(obj_tri_indices(o), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
  obj_release_kill(o);
}

// A 4 m hut: walls as a quad strip around it, a hard roof, a chimney
// that smokes, blank lines between primitives.
TEST_F(obj_read_v2, a_hut_read_whole)
{
  put("objects/hut.png");
  // The fifth wall row repeats the positions of the first with s at 1 instead of 0, which closes
  // the strip while the texture runs once around. The triangle after "99 " must leave no trace in
  // the counts below.
  obj_mod_struct* o = load_body("\n"
                                "-5\t// walls, rows of two vertices each\n"
                                "-2 0 2  -2 3 2  0 0 0 1\n"
                                "2 0 2  2 3 2  0.25 0.25 0 1\n"
                                "2 0 -2  2 3 -2  0.5 0.5 0 1\n"
                                "-2 0 -2  -2 3 -2  0.75 0.75 0 1\n"
                                "-2 0 2  -2 3 2  1 1 0 1\n"
                                "\n"
                                "5 0 1 0 1\t// roof\n-2 3 2\n2 3 2\n2 3 -2\n-2 3 -2\n"
                                "\n"
                                "6 0 0.1 0 0.1\t// chimney top\n1 4 1\n1.5 4 1\n1.5 4 0.5\n1 4 0.5\n"
                                "99 \n"
                                "3 0 1 0 1\n0 0 0\n1 0 0\n0 1 0\n");
  ASSERT_NE(o, nullptr) << log();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(o->pool.vt_count, 10 + 4 + 4);
  // Quad k of the strip joins rows k and k + 1.
  const std::vector<uint32_t> tris = obj_tri_indices(o);
  // Five rows make four quads, so eight wall triangles, then two for the roof and two for the
  // chimney top: 36 indices.
  ASSERT_EQ(tris.size(), 3u * (8 + 2 + 2));
  EXPECT_EQ(std::vector<uint32_t>(tris.begin(), tris.begin() + 12), (std::vector<uint32_t>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
  float st[2];
  o->pool.get_nth_st(3, st);  // B of the second row: s2, t2
  EXPECT_EQ(st[0], 0.25f);
  EXPECT_EQ(st[1], 1.0f);
  // Two entries, one for each roof triangle: the walls before it and the chimney top after it stay
  // soft.
  EXPECT_EQ(o->hard_surfaces, std::vector<int32_t>(2, 12));
  // A black puff of size 1 at the chimney top's centre.
  EXPECT_EQ(obj_commands(o->lods), (obj_cmd_list{{20}, {21, 0, 36}, {1, 1.25f, 4, 0.75f, 1}}));
  obj_release_kill(o);
}

TEST_F(obj_read_v2, commands_lights_lines_and_the_ends_of_reading)
{
  // This triangle closes the bodies below; whether its three vertices arrive shows if reading was
  // still going on and in step by then.
  const std::string tri = "3 0 1 0 1\n0 0 0\n1 0 0\n0 1 0\n";
  const struct {
    const char* what;
    std::string body;
    int32_t vertices, line_vertices, triangles;
  } cases[] = {
      {"99 and a blank ends", "99 \n" + tri, 0, 0, 0},
      {"0 ends", "0\n" + tri, 0, 0, 0},
      {"99 at the line end is a number line: it and the next line are skipped", "99\n1 2 3\n" + tri, 3, 0, 1},
      {"a row count of one reads no row and skips the next line", "-1\n-2 0 2 -2 3 2 0 0 0 1\n" + tri, 3, 0, 1},
      {"a command without a blank is a number line", "3\n0 0 0\n" + tri, 3, 0, 1},
      {"a light takes its colour and position", "1 99 0 0\n1 2 3\n" + tri, 3, 0, 1},
      {"a line", "2 10 5 0\n0 0 0\n1 1 1\n" + tri, 3, 2, 1},
      {"a word is a number line too", "hello\n1 2 3\n" + tri, 3, 0, 1},
  };
  int n = 0;
  for (const auto& c : cases) {
    obj_mod_struct* o = load_body(c.body, "objects/c" + std::to_string(n++) + ".obj");
    ASSERT_NE(o, nullptr) << c.what << "\n" << log();
    EXPECT_EQ(o->pool.vt_count, c.vertices) << c.what;
    EXPECT_EQ(o->pool.line_count, c.line_vertices) << c.what;
    EXPECT_EQ(obj_tri_indices(o).size(), 3u * c.triangles) << c.what;
    if (c.line_vertices) {
      // Line vertices lie in the same array, straight after the textured ones.
      const float* line = o->pool.data.data() + o->pool.vt_count * obj_floats_per_vt;
      // A line vertex takes six floats, position then colour, so 9 to 11 are the second vertex's
      // colour: 10 5 0 in the file, divided by ten.
      EXPECT_EQ(std::vector<float>(line + 9, line + 12), (std::vector<float>{1, 0.5f, 0})) << c.what;
    }
    obj_release_kill(o);
  }
}

TEST_F(obj_read_v2, the_quad_movie_draws_with_the_movie_texture_then_the_object_one)
{
  obj_mod_struct* o = load_body("8 0 1 0 1\n0 0 0\n0 1 0\n1 1 0\n1 0 0\n3 0 1 0 1\n0 0 0\n1 0 0\n0 1 0\n");
  ASSERT_NE(o, nullptr) << log();
  // The texture change splits the drawing in two: code 19 stands before the quad's six indices,
  // and 17 goes back to the object texture before the triangle's three, which start at index 6.
  EXPECT_EQ(obj_commands(o->lods), (obj_cmd_list{{19}, {20}, {21, 0, 6}, {17}, {20}, {21, 6, 3}}));
  obj_release_kill(o);
}

TEST_F(obj_read_v2, a_row_count_the_file_cannot_hold_refuses_the_object)
{
  // A huge count, the lowest 32-bit integer, whose positive counterpart does not fit the same
  // type, and a small count that is still too large for the single row in the file.
  for (const char* count : {"-100000000", "-2147483648", "-3"}) {
    const std::string path = std::string("objects/bad") + count + ".obj";
    obj_mod_struct* o = load_body(std::string(count) + "\n0 0 0 0 0 0 0 0 0 0\n", path);
    EXPECT_EQ(o, nullptr) << count;
    if (o) obj_release_kill(o);
    // count + 1 steps over the minus sign, as the message gives the number of rows: "-3" is
    // reported as 3.
    EXPECT_NE(log().find("ERROR: object " + path + " has a quad strip of " + std::string(count + 1) +
                         " rows, more than the rest of the file holds.\n"),
              std::string::npos)
        << count << "\n" << log();
  }
}

}  // namespace
