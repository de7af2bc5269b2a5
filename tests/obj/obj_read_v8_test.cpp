// The version-800 object reader through build_obs: a small building read
// whole, the refusals of counts and indices that do not fit the file, and
// the keywords whose reading has edges.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_conditionals.h"
#include "obj/obj_registry.h"
#include "obj/obj_test_files.h"
#include "tex/tex_obj.h"

namespace {

using cmd_list = std::vector<std::vector<float>>;

// A level's commands as {code, operands...}: floats or ints as the code has them.
cmd_list commands(const obj_lod_struct* lod)
{
  // Turns the commands into plain number lists, so that a whole level can be compared, and printed
  // on a failure, in one expectation. Integer operands become floats, which is exact for the small
  // indices used here.
  cmd_list out;
  for (const vec_act_struct& c : lod->cmds) {
    std::vector<float> v{static_cast<float>(c.cmd)};
    // Operands share storage whose meaning depends on the code, so each kind must be read with the
    // accessor it was written with. A command with operands that has no case here shows up as its
    // bare code, and a comparison would not notice a wrong operand.
    switch (c.cmd) {
      // Ranges: the first element and how many follow, so {21, 24, 18} draws indices 24 to 41.
      case obj_cmd_tris:
      case obj_cmd_lines:
      case obj_cmd_lights:
      case obj_cmd_lights_custom:
        v.push_back(static_cast<float>(c.argi(0)));
        v.push_back(static_cast<float>(c.argi(1)));
        break;
      case obj_cmd_shiny:
      case obj_cmd_no_blend:
      case obj_cmd_shadow_blend:
      case obj_cmd_poly_os:
      case obj_cmd_cockpit_region:
        v.push_back(c.argf(0));
        break;
      // Position and size.
      case obj_cmd_smoke_black:
      case obj_cmd_smoke_white:
        for (int k = 0; k < 4; ++k) v.push_back(c.argf(k));
        break;
      // The operand is an index into the object's anims or manips; for a manipulator, -1 means
      // none.
      case obj_cmd_anim_translate:
      case obj_cmd_anim_rotate:
      case obj_cmd_manip:
        v.push_back(static_cast<float>(c.argi(0)));
        break;
      default:
        break;
    }
    out.push_back(v);
  }
  return out;
}

// Walks the linked list of levels. An object without levels has a null head and counts as 0, which
// some tests below expect.
int lod_count(const obj_mod_struct* o)
{
  int n = 0;
  for (const obj_lod_struct* l = o->lods; l; l = l->next) ++n;
  return n;
}

// The size test comes first because the subtraction is unsigned and would wrap for a string
// shorter than the tail. Only the tail is compared, so the folder that the test files live in does
// not matter.
bool ends_with(const std::string& s, const std::string& tail)
{
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A 20 m by 16 m shed, walls 6 m high, a ridge 9 m up along x: four
// walls, two roof slopes and the two gable triangles.
std::string building_points()
{
  // w and d are half the length and half the depth, since the shed is centred on the origin; south
  // is +z and east is +x.
  const float w = 10, d = 8, h = 6, ridge = 9;
  const float fl[3] = {-w, 0, d}, fr[3] = {w, 0, d}, bl[3] = {-w, 0, -d}, br[3] = {w, 0, -d};
  const float flt[3] = {-w, h, d}, frt[3] = {w, h, d}, blt[3] = {-w, h, -d}, brt[3] = {w, h, -d};
  const float rl[3] = {-w, ridge, 0}, rr[3] = {w, ridge, 0};
  const float south[3] = {0, 0, 1}, north[3] = {0, 0, -1}, east[3] = {1, 0, 0}, west[3] = {-1, 0, 0};
  // The roof rises 3 m over 8 m, so its normal is (0, 8, 3) divided by the root of 73, or 0.936329
  // and 0.351123. These must be of unit length, or the reader would log a warning that names the
  // object.
  const float slope_s[3] = {0, 0.936329f, 0.351123f}, slope_n[3] = {0, 0.936329f, -0.351123f};
  // Six quads of four vertices and two gables of three make 30; six quads of six indices and two
  // triangles of three make 42. The counts must match the lines that follow, so a change to the
  // shape has to change them too.
  std::string s = "POINT_COUNTS 30 0 0 42\n";
  // The order of the quads fixes the index ranges that the test draws: four walls take indices 0
  // to 23, the two slopes 24 to 35.
  s += obj_quad(fl, fr, frt, flt, south, 0, 0, 0.5f, 0.5f);
  s += obj_quad(br, bl, blt, brt, north, 0, 0, 0.5f, 0.5f);
  s += obj_quad(fr, br, brt, frt, east, 0.5f, 0, 1, 0.5f);
  s += obj_quad(bl, fl, flt, blt, west, 0.5f, 0, 1, 0.5f);
  s += obj_quad(flt, frt, rr, rl, slope_s, 0, 0.5f, 1, 1);
  s += obj_quad(brt, blt, rl, rr, slope_n, 0, 0.5f, 1, 1);
  // Gable vertices, 24 to 26 for the east and 27 to 29 for the west. They repeat positions of the
  // walls and the roof, because the normals and texture coordinates differ there.
  s += "VT 10 6 8 1 0 0 0.5 0.5\nVT 10 6 -8 1 0 0 1 0.5\nVT 10 9 0 1 0 0 0.75 0.7\n";
  s += "VT -10 6 -8 -1 0 0 0.5 0.5\nVT -10 6 8 -1 0 0 1 0.5\nVT -10 9 0 -1 0 0 0.75 0.7\n";
  // Covers vertices 0 to 23; the gables' own indices are added by hand after it.
  s += obj_quad_indices(6);
  s += "IDX 24\nIDX 25\nIDX 26\nIDX 27\nIDX 28\nIDX 29\n";
  return s;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own along with put, load
// and log.
class obj_read_v8 : public obj_file_test {};

TEST_F(obj_read_v8, a_small_building_with_two_levels_and_day_and_night_textures)
{
  put("objects/shed.png");
  put("objects/shed_LIT.png");
  put("objects/shed.obj", obj_header() +
                              "TEXTURE shed.png\n"
                              "TEXTURE_LIT shed_LIT.png\n" +
                              building_points() +
                              "# walls, then the roof and gables, which wheels can stand on\n"
                              "ATTR_LOD 0 1000\n"
                              "TRIS 0 24\n"
                              "ATTR_hard\n"
                              "ATTR_shiny_rat 0.5\n"
                              "TRIS 24 18\n"
                              "ATTR_LOD 1000 4000\n"
                              "TRIS 0 42\n");
  obj_mod_struct* o = load("objects/shed.obj");
  ASSERT_NE(o, nullptr) << log();
  // Looks only for messages that mention an object; other log lines do not fail the test.
  EXPECT_EQ(log().find("object"), std::string::npos) << log();

  EXPECT_EQ(o->pool.vt_count, 30);
  EXPECT_EQ(o->pool.line_count, 0);
  ASSERT_EQ(o->pool.indices.size(), 42u);
  // Index 6 is the first one of the second quad, as each quad takes six.
  EXPECT_EQ(o->pool.indices[6], 4u);   // the second quad starts at vertex 4
  EXPECT_EQ(o->pool.indices[41], 29u);
  float ridge[3];
  // Vertex 18 is the third corner of the fifth quad, the south slope, which lies on the ridge.
  o->pool.get_nth_vertex(18, ridge);
  EXPECT_EQ(ridge[1], 9.0f);

  EXPECT_EQ(o->tex_day_name, "shed.png");
  EXPECT_EQ(o->tex_lit_name, "shed_LIT.png");
  ASSERT_NE(o->tex_day, nullptr);
  ASSERT_NE(o->tex_lit, nullptr);
  EXPECT_TRUE(ends_with(o->tex_day->path, "objects/shed.png")) << o->tex_day->path;
  EXPECT_TRUE(ends_with(o->tex_lit->path, "objects/shed_LIT.png")) << o->tex_lit->path;
  EXPECT_EQ(o->tex_nml, nullptr);

  ASSERT_EQ(lod_count(o), 2);
  // Level distances are kept squared, and the second level starts exactly where the first one
  // ends.
  EXPECT_EQ(o->lods->near_sq, 0.0f);
  EXPECT_EQ(o->lods->far_sqr, 1000.0f * 1000.0f);
  EXPECT_EQ(o->lods->next->near_sq, 1000.0f * 1000.0f);
  EXPECT_EQ(o->lods->next->far_sqr, 4000.0f * 4000.0f);
  // The shininess change re-binds the object texture and vertex layout;
  // the level ends back in the base state.
  EXPECT_EQ(commands(o->lods), (cmd_list{{20}, {21, 0, 24}, {7, 0.5f}, {17}, {20}, {21, 24, 18}, {7, 0}, {17}}));
  // Neither the hardness nor the shininess set in the first level carries over: the second draws
  // all 42 indices in one go without a state change.
  EXPECT_EQ(commands(o->lods->next), (cmd_list{{20}, {21, 0, 42}}));

  // Roof and gables of the first level only: six triangles of the default
  // object surface.
  EXPECT_EQ(o->hard_surfaces, std::vector<int32_t>(6, 12));
  // Six triangles of three corners with three coordinates each. Element 7 is therefore the height
  // of the third corner of the first triangle.
  ASSERT_EQ(o->hard_tris.size(), 54u);
  EXPECT_EQ(o->hard_tris[7], 9.0f);  // the first roof triangle's third corner is on the ridge
  // The levels follow on from each other without overlap, so they replace one another and the flag
  // stays clear.
  EXPECT_EQ(o->flags & obj_mod_struct::additive_lod, 0);
  obj_release_kill(o);
}

TEST_F(obj_read_v8, counts_and_indices_that_do_not_fit_the_file_refuse_the_object)
{
  const std::string tri = "VT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 1 0\nVT 0 0 1 0 1 0 0 1\n";
  // Each body breaks one rule, and the message names the rule. The negative range is the subtle
  // one: 3 plus -3 ends at 0, inside the list, so a check of the end alone would let it through.
  // In the IDX10 case the first line fits the 12 declared indices, and the second would bring them
  // to 20.
  const struct {
    const char* what;
    std::string body;
    const char* logged;
  } cases[] = {
      {"negative count", "POINT_COUNTS 3 0 -1 3\n" + tri + "IDX 0\nIDX 1\nIDX 2\n", "has a negative count"},
      {"more points than lines", "POINT_COUNTS 3000000 0 0 3\n" + tri + "IDX 0\nIDX 1\nIDX 2\n",
       "declares more points in POINT_COUNTS than the file holds"},
      {"cut file", "POINT_COUNTS 3 0 0 3\n" + tri + "IDX 0\n", "ends before the points its POINT_COUNTS declares"},
      {"index past the vertices", "POINT_COUNTS 3 0 0 3\n" + tri + "IDX 0\nIDX 1\nIDX 7\nTRIS 0 3\n",
       "has a TRIS range that reaches past its indices or vertices"},
      {"negative index", "POINT_COUNTS 3 0 0 3\n" + tri + "IDX 0\nIDX -1\nIDX 2\nTRIS 0 3\n",
       "has a TRIS range that reaches past its indices or vertices"},
      {"range past the indices", "POINT_COUNTS 3 0 0 3\n" + tri + "IDX 0\nIDX 1\nIDX 2\nTRIS 0 6\n",
       "has a TRIS range that reaches past its indices or vertices"},
      {"negative range", "POINT_COUNTS 3 0 0 3\n" + tri + "IDX 0\nIDX 1\nIDX 2\nTRIS 3 -3\n",
       "has a TRIS range that reaches past its indices or vertices"},
      {"IDX10 past the count", "POINT_COUNTS 3 0 0 12\n" + tri + "IDX10 0 1 2 0 1 2 0 1 2 0\nIDX10 1 2 0 1 2 0 1 2 0 1\n",
       "has an IDX10 line past its declared index count"},
      {"line index past the line vertices",
       "POINT_COUNTS 0 2 0 2\nVLINE 0 0 0 1 1 1\nVLINE 0 5 0 1 1 1\nIDX 0\nIDX 2\nLINES 0 2\n",
       "has a LINES range that reaches past its indices or line vertices"},
      {"cockpit region past the panel's four", "ATTR_cockpit_region 4\n", "has a cockpit region that is not 0 to 3"},
      {"lights past the light vertices", "POINT_COUNTS 0 0 1 0\nVLIGHT 0 5 0 1 0 0\nLIGHTS 0 2\n",
       "has a LIGHTS range that reaches past its light vertices"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A path for each case, because the log is searched for a message that contains it and an
    // earlier case must not satisfy a later one.
    const std::string path = "objects/bad" + std::to_string(n++) + ".obj";
    put(path, obj_header() + c.body);
    obj_mod_struct* o = load(path);
    EXPECT_EQ(o, nullptr) << c.what;
    // EXPECT_EQ does not stop the test, so an object that was loaded against expectation still has
    // to be released.
    if (o) obj_release_kill(o);
    EXPECT_NE(log().find("ERROR: object " + path + " " + c.logged), std::string::npos) << c.what << "\n" << log();
  }
  // A refused object is not registered: a good file at the same path loads.
  put("objects/bad0.obj", obj_header() + "POINT_COUNTS 3 0 0 3\n" + tri + "IDX 0\nIDX 1\nIDX 2\nTRIS 0 3\n");
  // The same path as the first refused case.
  obj_mod_struct* o = load("objects/bad0.obj");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(commands(o->lods), (cmd_list{{20}, {21, 0, 3}}));
  obj_release_kill(o);
}

TEST_F(obj_read_v8, a_table_line_past_its_count_ends_the_reading_quietly)
{
  // The fourth VT goes past the declared three. Unlike an IDX10 line past its count, it does not
  // refuse the object: reading stops at that line, and the object keeps what it has so far.
  put("objects/o.obj", obj_header() +
                           "POINT_COUNTS 3 0 0 3\n"
                           "VT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 0 0\nVT 2 0 0 0 1 0 0 0\nVT 3 0 0 0 1 0 0 0\n"
                           "IDX 0\nIDX 1\nIDX 2\nTRIS 0 3\nTILTED\n");
  obj_mod_struct* o = load("objects/o.obj");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->pool.vt_count, 3);
  // The indices, TRIS and TILTED all stand after the surplus line, so there is no level and the
  // flag is unset.
  EXPECT_EQ(o->lods, nullptr);
  EXPECT_EQ(o->flags & obj_mod_struct::tilted, 0);
  EXPECT_EQ(log(), "");
  obj_release_kill(o);
}

TEST_F(obj_read_v8, normals_of_the_wrong_length_are_kept_and_reported_once)
{
  // The first pair lies within the tolerance around length 1. The second file has two normals that
  // are off, yet must give a single warning.
  const struct {
    const char* normals;
    bool warned;
  } cases[] = {
      {"VT 0 0 0 0 0 0.995 0 0\nVT 0 0 0 0 0 1.004 0 0\n", false},
      {"VT 0 0 0 0 0 0.99 0 0\nVT 0 0 0 0 0 2 0 0\n", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = "objects/n" + std::to_string(n++) + ".obj";
    put(path, obj_header() + "POINT_COUNTS 2 0 0 0\n" + c.normals);
    obj_mod_struct* o = load(path);
    ASSERT_NE(o, nullptr);
    const std::string warning = "WARNING: object " + path + " has normals of the wrong length.\n";
    const size_t at = log().find(warning);
    EXPECT_EQ(at != std::string::npos, c.warned) << c.normals;
    if (at != std::string::npos) {
      // Searching again from one character past the first match finds a second copy of the warning
      // if there is one.
      EXPECT_EQ(log().find(warning, at + 1), std::string::npos);
    }
    // Floats 3 to 5 of a vertex are its normal, so this is z of the first one. It has the length
    // written in the file, which shows that the reader does not normalise.
    EXPECT_FLOAT_EQ(o->pool.data[5], c.warned ? 0.99f : 0.995f);
    obj_release_kill(o);
  }
}

TEST_F(obj_read_v8, object_properties)
{
  // The offset is added to the group's base: objects 2 gives 1962 and shoulders 2 gives 92. An
  // unknown name falls back to 1960 and its offset is dropped, since "nowhere 3" does not give
  // 1963. Names are case-sensitive, so "Airports" counts as unknown. The group airports spans a
  // range, which is why -1 and 1 land far apart. A layer that the file does not set stays 0.
  const struct {
    const char* lines;
    int32_t layer, draped_layer;
  } layers[] = {
      {"ATTR_layer_group airports -1\n", 59, 0},   {"ATTR_layer_group airports 1\n", 1931, 0},
      {"ATTR_layer_group Airports 0\n", 1960, 0},  {"ATTR_layer_group nowhere 3\n", 1960, 0},
      {"ATTR_layer_group objects 2\nATTR_layer_group_draped shoulders 2\n", 1962, 92},
      {"ATTR_layer_group_draped taxiways 0\n", 0, 100},
  };
  int n = 0;
  for (const auto& c : layers) {
    const std::string path = "objects/l" + std::to_string(n++) + ".obj";
    put(path, obj_header() + c.lines);
    obj_mod_struct* o = load(path);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->layer_group, c.layer) << c.lines;
    EXPECT_EQ(o->layer_group_draped, c.draped_layer) << c.lines;
    obj_release_kill(o);
  }

  put("objects/p.obj", obj_header() +
                           "SLOPE_LIMIT -10 10 -5 5\nTILTED\nREQUIRE_DRY\nslung_load_weight 1250.5\n"
                           "ATTR_LOD_draped 800\nGLOBAL_tint 0.25 0.75\n");
  obj_mod_struct* o = load("objects/p.obj");
  ASSERT_NE(o, nullptr);
  // The limits are given in degrees and stored as sines; the first pair of numbers goes to roll,
  // the second to pitch.
  EXPECT_NEAR(o->slope_roll_min, std::sin(-10 * M_PI / 180), 1e-6);
  EXPECT_NEAR(o->slope_roll_max, std::sin(10 * M_PI / 180), 1e-6);
  EXPECT_NEAR(o->slope_pitch_min, std::sin(-5 * M_PI / 180), 1e-6);
  EXPECT_NEAR(o->slope_pitch_max, std::sin(5 * M_PI / 180), 1e-6);
  // The flags are compared as a whole, so a stray extra flag fails too. REQUIRE_DRY is stored the
  // other way round, as no_wet.
  EXPECT_EQ(o->flags, obj_mod_struct::slope_limited | obj_mod_struct::tilted | obj_mod_struct::no_wet);
  EXPECT_EQ(o->weight, 1250.5f);
  EXPECT_EQ(o->lod_draped, 800.0f);
  EXPECT_EQ(o->tint[0], 0.25f);
  EXPECT_EQ(o->tint[1], 0.75f);
  obj_release_kill(o);
}

TEST_F(obj_read_v8, state_keywords_alone_on_their_line)
{
  // A complete point table, so that the single TRIS after the state line has something to draw and
  // the level is kept.
  const std::string tri = "POINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 1 0\nVT 0 0 1 0 1 0 0 1\n"
                          "IDX 0\nIDX 1\nIDX 2\n";
  // The lists share one pattern: the state change, a re-bind with 17 and 20, the draw, then the
  // command that undoes the state and a last 17. ATTR_poly_os 2, for example, gives {13, 2} before
  // the draw and {13, 0} after it, so that what is drawn next starts from the base state.
  const struct {
    const char* state;
    cmd_list first_level;
  } cases[] = {
      // No operand: the default cut-off; a zero reads the same.
      {"ATTR_no_blend\n", {{10, 0.5f}, {17}, {20}, {21, 0, 3}, {12}, {17}}},
      {"ATTR_no_blend 0.3\n", {{10, 0.3f}, {17}, {20}, {21, 0, 3}, {12}, {17}}},
      {"ATTR_shadow_blend 0.2\n", {{11, 0.2f}, {17}, {20}, {21, 0, 3}, {12}, {17}}},
      // ATTR_LOD needs its operands; ATTR_no_cull does not.
      {"ATTR_LOD\nATTR_no_cull\n", {{8}, {17}, {20}, {21, 0, 3}, {9}, {17}}},
      {"ATTR_poly_os 2\n", {{13, 2}, {17}, {20}, {21, 0, 3}, {13, 0}, {17}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = "objects/s" + std::to_string(n++) + ".obj";
    put(path, obj_header() + tri + c.state + "TRIS 0 3\n");
    obj_mod_struct* o = load(path);
    ASSERT_NE(o, nullptr);
    // Holds for the ATTR_LOD without operands too: the triangle still ends up in one level.
    ASSERT_EQ(lod_count(o), 1) << c.state;
    EXPECT_EQ(commands(o->lods), c.first_level) << c.state;
    obj_release_kill(o);
  }

  // The GLOBAL form is a property of the whole object, so it lands in the object's fields and
  // leaves no command in the level. Its zero is kept as a cut-off of 0, where ATTR_no_blend would
  // take the default.
  put("objects/g.obj", obj_header() + "GLOBAL_no_blend 0\n" + tri + "TRIS 0 3\n");
  obj_mod_struct* o = load("objects/g.obj");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->blend_mode, 2);
  EXPECT_EQ(o->blend_cutoff, 0.0f);
  EXPECT_EQ(commands(o->lods), (cmd_list{{20}, {21, 0, 3}}));
  obj_release_kill(o);
}

TEST_F(obj_read_v8, conditions_textures_once_and_level_warnings)
{
  // The entry with a null name ends the table; the numbers are the values the conditions are
  // tested against.
  const conditional_t conditions[] = {{"GLOBAL_LIGHTING", 0}, {"VERSION10", 1}, {nullptr, 0}};
  obs_set_conditionals(conditions, false);
  put("objects/a.png");
  put("objects/b.png");
  put("objects/c.obj", obj_header() +
                           "TEXTURE a.png\n"
                           "TEXTURE b.png\n"
                           "IF GLOBAL_LIGHTING\nTILTED\nELSE\nREQUIRE_WET\nENDIF\n"
                           "IF NOT VERSION10\nslung_load_weight 5\nENDIF\n"
                           "ATTR_LOD 0 100\nATTR_LOD 150 500\nATTR_LOD 0 900\n");
  obj_mod_struct* o = load("objects/c.obj");
  ASSERT_NE(o, nullptr);
  // GLOBAL_LIGHTING is 0, so the ELSE branch is read and TILTED is skipped. REQUIRE_WET is stored
  // as no_dry.
  EXPECT_EQ(o->flags & (obj_mod_struct::tilted | obj_mod_struct::no_dry), obj_mod_struct::no_dry);
  // VERSION10 is 1, so IF NOT skips the weight line.
  EXPECT_EQ(o->weight, 0.0f);
  // The second TEXTURE goes to the draped shader.
  EXPECT_EQ(o->tex_day_name, "a.png");
  ASSERT_NE(o->draped_shader.base_tex, nullptr);
  EXPECT_TRUE(ends_with(o->draped_shader.base_tex->path, "b.png")) << o->draped_shader.base_tex->path;
  // Levels left without commands are dropped once the file is read.
  EXPECT_EQ(lod_count(o), 0);
  // The third level starts again at 0 and overlaps the ones before it. The flag stays on the
  // object even though the levels themselves are dropped.
  EXPECT_NE(o->flags & obj_mod_struct::additive_lod, 0);
  // The second level starts at 150 although the first ended at 100.
  EXPECT_NE(log().find("WARNING: the object objects/c.obj has an LOD starting at 150 that does not match the "
                       "previous LOD.\n"),
            std::string::npos)
      << log();
  obj_release_kill(o);
  // The conditions outlive the load, so they are cleared again for the tests that follow.
  obs_set_conditionals(nullptr, false);
}

// A light the table does not know is an error only where spill lights are
// taken (the HDR renderer); elsewhere the lookup drops such lights quietly.
TEST_F(obj_read_v8, a_bad_light_name_is_reported_only_when_spill_lights_are_taken)
{
  // The same file is read under both settings and from a path of its own, so the message of one
  // run cannot be taken for that of the other.
  for (const bool hdr : {false, true}) {
    const std::string path = hdr ? "objects/hdr.obj" : "objects/ldr.obj";
    const std::string error = "ERROR: object " + path + " has a bad light name: no_such_light\n";
    obs_set_conditionals(nullptr, hdr);
    put(path, obj_header() + "LIGHT_NAMED no_such_light 0 4.2 2\n");
    obj_mod_struct* o = load(path);
    // A light with an unknown name is left out; it does not refuse the object.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(log().find(error) != std::string::npos, hdr) << hdr << "\n" << log();
    obj_release_kill(o);
  }
}

TEST_F(obj_read_v8, a_debug_line_dumps_the_object)
{
  // DEBUG stands on the first line of the body, yet the dump lists the level and its commands, so
  // it is written only once the rest of the file has been read.
  put("objects/d.obj", obj_header() +
                           "DEBUG\nPOINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 1 0\n"
                           "VT 0 0 1 0 1 0 0 1\nIDX 0\nIDX 1\nIDX 2\nATTR_LOD 0 50\nATTR_shiny_rat 0.25\nTRIS 0 3\n");
  obj_mod_struct* o = load("objects/d.obj");
  ASSERT_NE(o, nullptr);
  const std::string dump = log();
  // Each piece is searched for on its own, so their order is not checked. The draw is command 3
  // because the shininess change is followed by two re-binding commands; command 4 sets the ratio
  // back at the end of the level.
  for (const char* line : {"------- OBJECT DUMP: objects/d.obj ------------\n", "Reference count: 1\n",
                           "Base blending: 1 0\n", "Flags: complex\n",
                           "Cache coherency: 3 misses in 3 indices  and 3 vertices.\n",
                           "    LOD 0: (0 to 50)\n", "        0: set shiny ratio (0.25)\n",
                           "        3: draw tris (0,3)\n", "        4: set shiny ratio (0)\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
  obj_release_kill(o);
}

TEST_F(obj_read_v8, animations_manipulators_cockpit_regions_custom_lights_and_smoke)
{
  // The keys of the translation are given in falling order, the rotation has the same input for
  // both of its ends, and the tooltip holds two spaces in a row; the expectations below rest on
  // these oddities.
  put("objects/k.obj", obj_header() +
                           "POINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 1 0\nVT 0 0 1 0 1 0 0 1\n"
                           "IDX 0\nIDX 1\nIDX 2\n"
                           "COCKPIT_REGION 0 0 1024 512\n"
                           "ANIM_begin\n"
                           "ANIM_rotate 0 1 0 45 45 0 0 sim/cockpit/lever\n"
                           "ANIM_trans_begin sim/cockpit/slider\n"
                           "ANIM_trans_key 1 0 0 2\n"
                           "ANIM_trans_key 0 0 0 0\n"
                           "ANIM_trans_end\n"
                           "ANIM_keyframe_loop 2\n"
                           "ATTR_cockpit_region 0\n"
                           "ATTR_manip_push hand 1 0 sim/cockpit/button Press  to test\n"
                           "TRIS 0 3\n"
                           "ANIM_end\n"
                           "smoke_white 1 2 3 0.5\n"
                           "ATTR_manip_none\n"
                           "ATTR_no_cockpit\n"
                           "TRIS 0 3\n"
                           "LIGHT_CUSTOM 1 2 3 1 1 1 1 0 0 1 1 0 sim/lights/beacon\n");
  obj_mod_struct* o = load("objects/k.obj");
  ASSERT_NE(o, nullptr) << log();

  ASSERT_EQ(o->anims.size(), 2u);
  const obj_animation_struct& rot = o->anims[0];
  EXPECT_EQ(rot.axis[1], 1.0f);
  ASSERT_EQ(rot.key_tables[0].size(), 1u);  // equal inputs: the second key replaces the first
  EXPECT_EQ(rot.key_tables[0][0].out, 45.0);
  const obj_animation_struct& slide = o->anims[1];
  // Table 2 holds the z offsets: the key at input 1 moves the part by 2, the one at 0 leaves it in
  // place.
  ASSERT_EQ(slide.key_tables[2].size(), 2u);
  EXPECT_EQ(slide.key_tables[2][0].in, 0.0);  // sorted by input
  EXPECT_EQ(slide.key_tables[2][1].out, 2.0);
  // The loop line comes after ANIM_trans_end and still applies to the translation, the last
  // animation read.
  EXPECT_EQ(slide.loop, 2.0f);

  ASSERT_EQ(o->panel_regions.size(), 1u);
  EXPECT_EQ(o->panel_regions[0].bounds[2], 1024);
  // Marked as used because ATTR_cockpit_region 0 selects it; declaring a region is a separate
  // step.
  EXPECT_EQ(o->panel_regions[0].utilized, 1);
  ASSERT_EQ(o->manips.size(), 1u);
  EXPECT_EQ(o->manips[0].kind, manip_push);
  EXPECT_EQ(o->manips[0].cursor, 19);
  // The first number after the cursor name goes to val2 and the second to val1.
  EXPECT_EQ(o->manips[0].val2, 1.0f);
  EXPECT_EQ(o->manips[0].val1, 0.0f);
  // The tooltip is the rest of the line as it stands, with its double space kept.
  EXPECT_EQ(o->manips[0].tooltip, "Press  to test");

  ASSERT_EQ(o->lights.size(), 1u);
  EXPECT_EQ(o->lights[0].kind, 7);
  EXPECT_EQ(o->lights[0].params[2], 3.0f);
  EXPECT_EQ(o->lights[0].extra4, 1.0f);
  EXPECT_EQ(o->lights[0].tex[0], o->tex_day);

  // A manipulator change is held back until the next draw: ATTR_manip_none comes before
  // ATTR_no_cockpit in the file, but {36, -1} follows the re-binding 17 and 20. The operands of 27
  // and 26 are the places of the rotation and the translation in anims. Both draws use the same
  // three indices, first inside the animation group with the panel region, then outside it with
  // the object texture.
  EXPECT_EQ(commands(o->lods), (cmd_list{{30}, {27, 0}, {26, 1}, {16, 0}, {20}, {36, 0}, {21, 0, 3}, {31},
                                         {2, 1, 2, 3, 0.5f}, {17}, {20}, {36, -1}, {21, 0, 3}, {32}, {25, 0, 1},
                                         {17}}));
  obj_release_kill(o);
}

}  // namespace
