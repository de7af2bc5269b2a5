// The object writer: the exact text it writes, vertex de-duplication and
// index lines, static operations as constant animations, named lights,
// the round trip through the version-800 reader, and write failures that
// are reported and never leave a half-written file.
#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_registry.h"
#include "obj/obj_test_commands.h"
#include "obj/obj_test_files.h"
#include "obj/obj_write_v8.h"
#include "support/comma_locale.h"

namespace {

// The tests drive OBJ_create inside an inner scope, because the file is complete only once the
// writer is destroyed, and then check the text or load it back through the reader. Vertices,
// batches, static operations and lights go in through the writer's methods and its public members.
// The round-trip test closes the circle: record_object feeds a loaded object into a new writer,
// and expect_same_object compares what that writes with the source. Each fixture has its own
// temporary folder, and paths given to the writer and to load are relative to it.
class obj_write_v8 : public obj_file_test {
 protected:
  // The objects folder has to exist before a writer is destroyed, since the writer does not create
  // missing folders; the failed-write test relies on that with its path under "missing".
  obj_write_v8() { std::filesystem::create_directories(tmp.path() / "objects"); }
  static int lines_starting(const std::string& text, const std::string& prefix)
  {
    // The prefix is compared at offset 0 and after each newline. For "IDX 0\nIDX 1\n" the offsets
    // are 0, 6 and 12, and 12 is the size, so the loop ends with 2. A prefix may hold the newline
    // itself, which then demands a whole line.
    int n = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
      if (text.compare(at, prefix.size(), prefix) == 0) ++n;
      // Without this break a last line lacking a newline would loop for ever: npos + 1 wraps to 0
      // and the scan would start over.
      if (text.find('\n', at) == std::string::npos) break;
    }
    return n;
  }
};

void record(OBJ_create& w, const std::vector<std::vector<float>>& verts)
{
  // Each inner vector must hold eight floats, in the order position, normal, s, t; the indexing is
  // unchecked, so a shorter one would be read past its end.
  for (const auto& v : verts) w.record_vert(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

TEST_F(obj_write_v8, the_whole_file_of_a_small_object)
{
  {
    // The null texture name comes out as "TEXTURE //", and the surface name as the ATTR_hard line
    // ahead of the first triangles.
    OBJ_create w("objects/out.obj", nullptr, "concrete", 1.0f);
    const std::vector<float> a{0, 0, 0, 0, 1, 0, 0, 0}, b{1, 0, 0, 0, 1, 0, 1, 0}, c{1, 0, 1, 0, 1, 0, 1, 1},
        d{0, 0, 1, 0, 1, 0, 0, 1};
    // Six vertices are recorded but a and c come twice, so four VT lines and the indices 0 1 2 0 2
    // 3 result.
    record(w, {a, b, c, a, c, d});  // two triangles sharing two vertices
    w.kill_batch();
    // The fields are is_rotation, x, y, z and angle. Neighbouring translations add up, so the
    // first three become a single ANIM_trans by 1 2 3; the rotation ends that run, and the 0.5
    // after it must stay a line of its own because the order of the operations matters.
    w.static_ops = {{false, 1, 0, 0, 0}, {false, 0, 2, 0, 0}, {false, 0, 0, 3, 0}, {true, 0, 1, 0, 90},
                    {false, 0.5f, 0, 0, 0}};
    w.purge_static_ops();
    // No kill_batch follows: destroying the writer closes this batch, which gives TRIS 6 3. Its
    // vertices are already in the pool, so it adds three indices and no VT line.
    record(w, {a, b, c});
    // Each light takes three floats, so beacon's six make two lines. The lights come out sorted by
    // name, beacon before taxi, although taxi is set first.
    w.named_lights["taxi"] = {1, 2, 3};
    w.named_lights["beacon"] = {0, 5, 0, 0, 6, 0};
    w.static_ops = {{false, 9, 9, 9, 0}};  // still pending when destroyed: dropped
  }
  EXPECT_EQ(log(), "");
  // The whole text is compared, so any change of spacing, number format or line order fails here.
  // POINT_COUNTS ends in 9 because the second batch adds 3 indices to the first one's 6; nine are
  // too few for an IDX10 line.
  EXPECT_EQ(slurp("objects/out.obj"),
            "A\n800\nOBJ\n\n"
            "TEXTURE //\n"
            "POINT_COUNTS 4 0 0 9\n\n"
            "VT 0.000000 0.000000 0.000000  0.000000 1.000000 0.000000  0.000000 0.000000\n"
            "VT 1.000000 0.000000 0.000000  0.000000 1.000000 0.000000  1.000000 0.000000\n"
            "VT 1.000000 0.000000 1.000000  0.000000 1.000000 0.000000  1.000000 1.000000\n"
            "VT 0.000000 0.000000 1.000000  0.000000 1.000000 0.000000  0.000000 1.000000\n"
            "IDX 0\nIDX 1\nIDX 2\nIDX 0\nIDX 2\nIDX 3\nIDX 0\nIDX 1\nIDX 2\n"
            "ATTR_hard concrete\n"
            "ATTR_poly_os 2\n"
            "TRIS 0 6\n"
            "ANIM_begin\n"
            "ANIM_trans 1.000000 2.000000 3.000000 1.000000 2.000000 3.000000 0 0 none\n"
            "ANIM_rotate 0.000000 1.000000 0.000000 90.000000 90.000000 0 0 none\n"
            "ANIM_trans 0.500000 0.000000 0.000000 0.500000 0.000000 0.000000 0 0 none\n"
            "TRIS 6 3\n"
            "\n\n"
            "LIGHT_NAMED beacon 0.000000 5.000000 0.000000\n"
            "LIGHT_NAMED beacon 0.000000 6.000000 0.000000\n"
            "LIGHT_NAMED taxi 1.000000 2.000000 3.000000\n");
  EXPECT_FALSE(exists("objects/out.obj.partial"));

  // It reads back: the second triangle batch lies inside the constant
  // animations, which translate by (1, 2, 3), turn 90 degrees and move on.
  obj_mod_struct* o = load("objects/out.obj");
  ASSERT_NE(o, nullptr) << log();
  EXPECT_EQ(o->pool.vt_count, 4);
  ASSERT_EQ(o->anims.size(), 3u);
  // The start and end values on the written line are equal, and the reader keeps them as a single
  // key. For a translation key_tables[1] is the y axis, while a rotation has its angle in
  // key_tables[0].
  EXPECT_EQ(o->anims[0].key_tables[1].size(), 1u);
  EXPECT_EQ(o->anims[0].key_tables[1][0].out, 2.0);
  EXPECT_EQ(o->anims[1].key_tables[0][0].out, 90.0);
  // The rows ending in 0, 6 and 6, 3 are the two TRIS ranges. Between them {26, 0}, {27, 1} and
  // {26, 2} refer to the entries of anims in the order they were written.
  EXPECT_EQ(obj_commands(o->lods), (obj_cmd_list{{13, 2},
                                                 {17},
                                                 {20},
                                                 {21, 0, 6},
                                                 {30},
                                                 {26, 0},
                                                 {27, 1},
                                                 {26, 2},
                                                 {34, 2},
                                                 {21, 6, 3},
                                                 {13, 0},
                                                 {17}}));
  // The vector holds two entries of value 2, one for each triangle of the first range. The third
  // triangle, drawn inside the animations, adds none.
  EXPECT_EQ(o->hard_surfaces, std::vector<int32_t>(2, 2));  // the static triangles, as concrete
  obj_release_kill(o);
}

TEST_F(obj_write_v8, vertices_are_shared_only_when_all_eight_floats_match_and_indices_go_ten_to_a_line)
{
  const struct {
    const char* what;
    int recorded;           // vertices, each a new position unless noted
    bool repeat_with_new_t;  // then the same vertices again, t changed
    // Every full ten indices make one IDX10 line and the remainder goes one to a line, so 23 gives
    // 2 and 3. In the last case 3 vertices recorded twice with different t give 6 of each, still
    // below ten.
    int vt_lines, idx10_lines, idx_lines;
  } cases[] = {
      {"23 vertices", 23, false, 23, 2, 3},
      {"10 vertices", 10, false, 10, 1, 0},
      {"a vertex differing in t alone is written again", 3, true, 6, 0, 6},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = "objects/w" + std::to_string(n++) + ".obj";
    {
      OBJ_create w(path.c_str(), "crate", nullptr, 1.0f);
      // The running x makes every position distinct, so nothing is merged unless the writer
      // compares too few floats.
      for (int v = 0; v < c.recorded; ++v) w.record_vert(static_cast<float>(v), 0, 0, 0, 1, 0, 0, 0);
      if (c.repeat_with_new_t)
        for (int v = 0; v < c.recorded; ++v) w.record_vert(static_cast<float>(v), 0, 0, 0, 1, 0, 0, 0.5f);
    }
    const std::string text = slurp(path);
    EXPECT_EQ(lines_starting(text, "VT "), c.vt_lines) << c.what;
    // The blank at the end of the prefix matters: "IDX " does not match a line that starts with
    // "IDX10 ".
    EXPECT_EQ(lines_starting(text, "IDX10 "), c.idx10_lines) << c.what;
    EXPECT_EQ(lines_starting(text, "IDX "), c.idx_lines) << c.what;
    EXPECT_EQ(lines_starting(text, "TEXTURE crate\n"), 1) << c.what;
    EXPECT_EQ(lines_starting(text, "ANIM_begin"), 0) << c.what;
    EXPECT_EQ(lines_starting(text, "ATTR_hard"), 0) << c.what;
    obj_mod_struct* o = load(path);
    ASSERT_NE(o, nullptr) << c.what << "\n" << log();
    EXPECT_EQ(o->pool.vt_count, c.vt_lines) << c.what;
    obj_release_kill(o);
  }
}

TEST_F(obj_write_v8, numbers_are_written_with_a_decimal_point_under_a_comma_locale)
{
  temp_dir dir;
  // The locale is switched for the whole process, so the writer has to be created and destroyed
  // before setlocale puts "C" back. The skip returns before any file is written.
  if (!use_comma_locale(dir)) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  {
    OBJ_create w("objects/c.obj", nullptr, nullptr, 1.0f);
    // The values 0.25, 0.5 and 1.5 have a fraction on purpose: only a nonzero fraction shows that
    // the digits after the separator survive. They reach the file by three routes: an operation, a
    // vertex and a light.
    w.static_ops = {{false, 0.25f, 0, 0, 0}};
    w.purge_static_ops();
    w.record_vert(0.5f, 0, 0, 0, 1, 0, 0, 0);
    w.named_lights["taxi"] = {1.5f, 0, 0};
  }
  std::setlocale(LC_ALL, "C");
  const std::string text = slurp("objects/c.obj");
  EXPECT_NE(text.find("ANIM_trans 0.250000 0.000000"), std::string::npos) << text;
  EXPECT_NE(text.find("VT 0.500000 0.000000"), std::string::npos) << text;
  EXPECT_NE(text.find("LIGHT_NAMED taxi 1.500000"), std::string::npos) << text;
  EXPECT_EQ(text.find(','), std::string::npos) << text;
}

TEST_F(obj_write_v8, without_an_output_path_nothing_is_written)
{
  {
    OBJ_create w(nullptr, nullptr, nullptr, 1.0f);
    w.record_vert(0, 0, 0, 0, 1, 0, 0, 0);
    w.named_lights["taxi"] = {1, 2, 3};
    w.purge_static_ops();
  }
  EXPECT_EQ(log(), "");
  // The fixture made this folder, so is_empty has something to look at; it throws for a path that
  // does not exist.
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path() / "objects"));
}

// A crate with a lid on a hinge, as a file the writer would write: read,
// recorded again from what was read, written and read once more, it must
// come back the same, and writing that gives the same text.
std::string crate_file()
{
  const float s = 1, lid = 1.25f;
  // The first four corners lie at z = +1 and the last four at z = -1, so p[k + 4] is straight
  // behind p[k]. The crate stands on y = 0 and is 2 high.
  const float p[8][3] = {{-s, 0, s}, {s, 0, s}, {s, 2 * s, s}, {-s, 2 * s, s},
                         {-s, 0, -s}, {s, 0, -s}, {s, 2 * s, -s}, {-s, 2 * s, -s}};
  const float south[3] = {0, 0, 1}, north[3] = {0, 0, -1}, east[3] = {1, 0, 0}, west[3] = {-1, 0, 0},
              up[3] = {0, 1, 0}, down[3] = {0, -1, 0};
  // The lid is modelled at y = 0 and lifted only by the animations. With its half width of 1.25 it
  // overhangs the crate by 0.25 on each side.
  const float l0[3] = {-lid, 0, lid}, l1[3] = {lid, 0, lid}, l2[3] = {lid, 0, -lid}, l3[3] = {-lid, 0, -lid};
  // The counts are those of seven quads: 7 * 4 = 28 vertices and 7 * 6 = 42 indices. Faces that
  // meet at a corner have different normals, so the writer merges no vertices and the 28 survive
  // the round trip.
  std::string text = obj_header() + "TEXTURE crate.png\nPOINT_COUNTS 28 0 0 42\n";
  text += obj_quad(p[3], p[2], p[1], p[0], south, 0, 0, 0.5f, 0.5f);
  text += obj_quad(p[6], p[7], p[4], p[5], north, 0, 0, 0.5f, 0.5f);
  text += obj_quad(p[2], p[6], p[5], p[1], east, 0.5f, 0, 1, 0.5f);
  text += obj_quad(p[7], p[3], p[0], p[4], west, 0.5f, 0, 1, 0.5f);
  text += obj_quad(p[7], p[6], p[2], p[3], up, 0, 0.5f, 0.5f, 1);
  text += obj_quad(p[0], p[1], p[5], p[4], down, 0.5f, 0.5f, 1, 1);
  // The lid has to be the last quad, because TRIS 36 6 picks it by position after the six faces
  // with 6 * 6 = 36 indices.
  text += obj_quad(l3, l2, l1, l0, up, 0, 0.5f, 0.25f, 0.75f);
  text += obj_quad_indices(7);
  // Start and end are equal on each animation line, so the motion is constant. A corner at z =
  // -1.25 is moved by +1.25 onto the rotation axis, stays there through the turn, and lands at y =
  // 2, z = -1.25: the hinge edge keeps its place while the rest of the lid tilts.
  text += "ATTR_hard concrete\nATTR_poly_os 2\nTRIS 0 36\n"
          "ANIM_begin\n"
          "ANIM_trans 0 2 -1.25 0 2 -1.25 0 0 none\n"
          "ANIM_rotate 1 0 0 -30 -30 0 0 none\n"
          "ANIM_trans 0 0 1.25 0 0 1.25 0 0 none\n"
          "TRIS 36 6\n";
  return text;
}

// Records what a read object draws: its triangle ranges in order as
// batches, its constant animations as static operations.
void record_object(const obj_mod_struct& o, OBJ_create& w)
{
  for (const obj_lod_struct* l = o.lods; l; l = l->next)
    for (const vec_act_struct& c : l->cmds) {
      // Only the first key of each table is used, so the animation must be constant and its tables
      // must not be empty. Commands other than these and the triangles are passed over; the hard
      // surface comes from the writer's constructor instead.
      if (c.cmd == obj_cmd_anim_translate || c.cmd == obj_cmd_anim_rotate) {
        const obj_animation_struct& a = o.anims[static_cast<size_t>(c.argi(0))];
        static_matrix_op op;
        op.is_rotation = c.cmd == obj_cmd_anim_rotate;
        if (op.is_rotation) {
          op.x = a.axis[0], op.y = a.axis[1], op.z = a.axis[2];
          op.angle = static_cast<float>(a.key_tables[0][0].out);
        } else {
          op.x = static_cast<float>(a.key_tables[0][0].out);
          op.y = static_cast<float>(a.key_tables[1][0].out);
          op.z = static_cast<float>(a.key_tables[2][0].out);
        }
        w.static_ops.push_back(op);
      } else if (c.cmd == obj_cmd_tris) {
        // Operations gather until triangles follow and are then flushed together, so they are
        // written ahead of the range they move. Left pending, they would be dropped when the
        // writer is destroyed.
        if (!w.static_ops.empty()) w.purge_static_ops();
        for (int32_t i = c.argi(0); i < c.argi(0) + c.argi(1); ++i) {
          // An index counts vertices while the pool is one flat float array, hence the
          // multiplication; index 3 starts at 3 * obj_floats_per_vt.
          const float* v = o.pool.data.data() + o.pool.indices[static_cast<size_t>(i)] * obj_floats_per_vt;
          w.record_vert(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
        // Closing the batch after each range keeps the ranges apart, so the TRIS commands can
        // match one for one.
        w.kill_batch();
      }
    }
}

void expect_same_object(const obj_mod_struct& a, const obj_mod_struct& b)
{
  EXPECT_EQ(a.tex_day_name, b.tex_day_name);
  EXPECT_EQ(a.pool.vt_count, b.pool.vt_count);
  EXPECT_EQ(a.pool.line_count, b.pool.line_count);
  // Floats are compared exactly, and in order. This holds because the writer numbers vertices by
  // first use, the order in which the crate's file lists them.
  EXPECT_EQ(a.pool.data, b.pool.data);
  EXPECT_EQ(a.pool.indices, b.pool.indices);
  // The loop below walks both lists but tests only la, so equal counts must be established first.
  // ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(obj_lod_count(&a), obj_lod_count(&b));
  for (const obj_lod_struct *la = a.lods, *lb = b.lods; la; la = la->next, lb = lb->next)
    EXPECT_EQ(obj_commands(la), obj_commands(lb));
  ASSERT_EQ(a.anims.size(), b.anims.size());
  for (size_t i = 0; i < a.anims.size(); ++i) {
    // Copying the axes into vectors makes the comparison one of values; the bare arrays would be
    // compared by address.
    EXPECT_EQ(std::vector<float>(a.anims[i].axis, a.anims[i].axis + 3),
              std::vector<float>(b.anims[i].axis, b.anims[i].axis + 3));
    EXPECT_EQ(a.anims[i].dref.handle, b.anims[i].dref.handle);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(a.anims[i].key_tables[k].size(), b.anims[i].key_tables[k].size());
      for (size_t j = 0; j < a.anims[i].key_tables[k].size(); ++j) {
        EXPECT_EQ(a.anims[i].key_tables[k][j].in, b.anims[i].key_tables[k][j].in);
        EXPECT_EQ(a.anims[i].key_tables[k][j].out, b.anims[i].key_tables[k][j].out);
      }
    }
  }
  EXPECT_EQ(a.manips.size(), b.manips.size());
  EXPECT_EQ(a.lights.size(), b.lights.size());
  EXPECT_EQ(a.hard_tris, b.hard_tris);
  EXPECT_EQ(a.hard_surfaces, b.hard_surfaces);
}

TEST_F(obj_write_v8, a_written_object_reads_back_to_the_same_object)
{
  put("objects/crate.png");
  put("objects/crate.obj", crate_file());
  obj_mod_struct* original = load("objects/crate.obj");
  ASSERT_NE(original, nullptr) << log();
  ASSERT_EQ(original->anims.size(), 3u);

  {
    OBJ_create w("objects/again.obj", original->tex_day_name.c_str(), "concrete", 1.0f);
    record_object(*original, w);
  }
  obj_mod_struct* again = load("objects/again.obj");
  ASSERT_NE(again, nullptr) << log();
  expect_same_object(*original, *again);
  EXPECT_EQ(log(), "");

  {
    OBJ_create w("objects/third.obj", again->tex_day_name.c_str(), "concrete", 1.0f);
    record_object(*again, w);
  }
  // The comparison is with again.obj, not crate.obj: the hand-made file has short numbers such as
  // "0 2 -1.25", where the writer puts six decimals.
  EXPECT_EQ(slurp("objects/third.obj"), slurp("objects/again.obj"));
  obj_release_kill(again);
  obj_release_kill(original);
}

TEST_F(obj_write_v8, a_failed_write_is_logged_and_leaves_the_earlier_file)
{
  {
    OBJ_create w("missing/out.obj", nullptr, nullptr, 1.0f);
    w.record_vert(0, 0, 0, 0, 1, 0, 0, 0);
  }
  EXPECT_NE(log().find("ERROR: object " + tmp.str() + "missing/out.obj cannot be written: No such file or "
                       "directory.\n"),
            std::string::npos)
      << log();
  EXPECT_FALSE(exists("missing"));

  // A disk that fills up part way: the file size limit stops the write.
  put("objects/good.obj", "the earlier object");
  (void)log();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, whose text is
  // the "File too large" expected below.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard one stays as saved, so the process may raise the
  // limit again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  {
    OBJ_create w("objects/good.obj", nullptr, nullptr, 1.0f);
    // A VT line here takes at least 77 bytes, so a thousand of them need over 77000, far beyond
    // the 4096 allowed.
    for (int v = 0; v < 1000; ++v) w.record_vert(static_cast<float>(v), 0, 0, 0, 1, 0, 0, 0);
  }
  // The limit applies to the whole process, so it is lifted as soon as the writer is gone and
  // before the checks can report anything.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(slurp("objects/good.obj"), "the earlier object");
  EXPECT_FALSE(exists("objects/good.obj.partial"));
  EXPECT_NE(log().find("ERROR: object " + tmp.str() + "objects/good.obj cannot be written: File too large.\n"),
            std::string::npos)
      << log();
}

}  // namespace
