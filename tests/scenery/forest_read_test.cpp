// Forest definition files: defaults, tree pictures and their scales,
// cumulative groups and frequencies, the Y quad, refused lines, the
// shared instanced shape.
#include "scenery/forest_read.h"

#include <gtest/gtest.h>

#include <string>

#include "files/scenery_packages.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "ogl/ogl_vertex_stream.h"
#include "support/temp_dir.h"
#include "world/yter_surfaces.h"

namespace {

const std::string forest_read_header = "I\n800\nFOREST\n\n";

struct forest_file {
  temp_dir dir;
  forest_info_struct info;
  bool read(const std::string& body)
  {
    return io_read_forest(dir.write("f/trees.for", body).string(), info, nullptr);
  }
};

TEST(ForestRead, HeaderOnlyGivesDefaults)
{
  forest_file f;
  ASSERT_TRUE(f.read(forest_read_header));
  EXPECT_TRUE(f.info.layers.empty());
  EXPECT_EQ(f.info.lod, 20000);
  EXPECT_EQ(f.info.spacing_x, 100);
  EXPECT_EQ(f.info.spacing_z, 100);
  EXPECT_EQ(f.info.random_x, 0);
  EXPECT_EQ(f.info.density_params, forest_noise_default);
  EXPECT_EQ(f.info.instance_stream, nullptr);
}

TEST(ForestRead, RejectsBadHeader)
{
  // The four texts fail in different ways: a wrong version number, another definition's type word,
  // an empty file, and text with no header in it. None may leave a layer behind.
  for (const char* text : {"I\n900\nFOREST\n", "I\n800\nFACADE\n", "", "garbage"}) {
    forest_file f;
    EXPECT_FALSE(f.read(text)) << text;
    EXPECT_TRUE(f.info.layers.empty());
  }
  // A path that cannot be opened is an ordinary false return, neither an exception nor a crash.
  forest_info_struct info;
  EXPECT_FALSE(io_read_forest("/nonexistent/x.for", info, nullptr));
}

TEST(ForestRead, TreeInPixelsOfScaledSheet)
{
  forest_file f;
  // Pixels are divided by the sheet size in force when the TREE line is read: 64 / 256 = 0.25 and
  // 128 / 256 = 0.5. The offset becomes a share of the tree's own width, 32 / 64 = 0.5. The later
  // SCALE_X 512 must not touch the tree already stored.
  ASSERT_TRUE(f.read(forest_read_header + "SCALE_X 256\nSCALE_Y 256\nTREE 0 0 64 128 32 50 5 10 2 0 pine\n"
                              "SCALE_X 512\n"));
  ASSERT_EQ(f.info.layers.size(), 1u);
  ASSERT_EQ(f.info.layers[0].groups.size(), 1u);
  const tree_group_struct& g = f.info.layers[0].groups[0];
  // With no GROUP line the tree goes into a group made for it, which takes the whole 100 percent.
  EXPECT_EQ(g.percentage, 100);
  ASSERT_EQ(g.trees.size(), 1u);
  const tree_info_struct& t = g.trees[0];
  EXPECT_FLOAT_EQ(t.s2, 0.25f);
  EXPECT_FLOAT_EQ(t.t2, 0.5f);
  EXPECT_FLOAT_EQ(t.aspect, 0.5f);
  EXPECT_FLOAT_EQ(t.offset, 0.5f);
  EXPECT_EQ(t.quads, 2);
  EXPECT_EQ(t.name, "pine");
  EXPECT_EQ(t.y_height, 0);
}

TEST(ForestRead, GroupsAndFrequenciesAccumulate)
{
  forest_file f;
  // Shares in the file are stored as running sums. The groups 40 and 60 become 40 and 100, and the
  // frequencies 30 and 70 within the second group become 30 and 100.
  ASSERT_TRUE(f.read(forest_read_header + "GROUP 1 40\nTREE 0 0 1 1 0.5 30 5 10 1 1 a\nGROUP 1 60\n"
                              "TREE 0 0 1 1 0.5 30 5 10 1 1 b\nTREE 0 0 1 1 0.5 70 5 10 1 1 c\n"
                              "TREE 0 0 1 1 0.5 100 5 10 1 -7 d\n"));
  ASSERT_EQ(f.info.layers.size(), 2u);
  // Layer numbers from the file may be negative or have gaps, so layer_index maps them to
  // positions in layers, in order of first use: 1 is at 0 and -7 at 1.
  EXPECT_EQ(f.info.layer_index.at(1), 0);
  EXPECT_EQ(f.info.layer_index.at(-7), 1);
  const auto& groups = f.info.layers[0].groups;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].percentage, 40);
  EXPECT_EQ(groups[1].percentage, 100);
  // Tree d follows the same GROUP line but names layer -7, so it must not be counted here.
  ASSERT_EQ(groups[1].trees.size(), 2u);
  EXPECT_EQ(groups[1].trees[0].frequency, 30);
  EXPECT_EQ(groups[1].trees[1].frequency, 100);
}

TEST(ForestRead, YQuadOnlyAfterTree)
{
  struct c {
    const char* between;
    bool applied;
  };
  // A Y_QUAD line belongs to the tree read last. SPACING leaves that tree current, while LOD and
  // GROUP end it, and a quad after them is refused.
  for (const c& t : {c{"", true}, c{"SPACING 20 20\n", true}, c{"LOD 5000\n", false}, c{"GROUP 0 50\n", false}}) {
    captured_log log;
    forest_file f;
    ASSERT_TRUE(f.read(forest_read_header + "TREE 0 0 0.5 0.5 0.25 100 5 10 2 0 oak\n" + t.between +
                       "Y_QUAD 0.5 0.5 0.5 0.5 0.25 0.25 0.25 0.1 45\n"));
    const tree_info_struct& tr = f.info.layers[0].groups[0].trees[0];
    // A y_height of 0 marks a tree without a Y quad, so a positive one shows that the line was
    // taken.
    EXPECT_EQ(tr.y_height > 0, t.applied) << t.between;
    EXPECT_EQ(log.text().find("Y_QUAD not after tree") != std::string::npos, !t.applied) << t.between;
    if (t.applied) {
      // The right edge is start plus width, 0.5 + 0.5 = 1. Centre and size are stored as shares:
      // 0.25 / 0.5 = 0.5 and 0.1 / 0.5 = 0.2.
      EXPECT_FLOAT_EQ(tr.y_s2, 1.0f);
      EXPECT_FLOAT_EQ(tr.y_center_s, 0.5f);
      EXPECT_FLOAT_EQ(tr.y_width, 0.5f);
      EXPECT_FLOAT_EQ(tr.y_height, 0.2f);
      EXPECT_EQ(tr.y_rotation, 45);
    }
  }
}

TEST(ForestRead, NoiseParamsStoreFrequencies)
{
  forest_file f;
  ASSERT_TRUE(f.read(forest_read_header + "DENSITY_PARAMS 0.5 100 0.25 50 0 1 0 1\n"));
  // Every second number is a period in the file and is stored inverted: 100 becomes 0.01 and 50
  // becomes 0.02. The numbers between them are kept as written.
  const forest_noise_params want = {0.5f, 0.01f, 0.25f, 0.02f, 0, 1, 0, 1};
  EXPECT_EQ(f.info.density_params, want);
}

TEST(ForestRead, SkipSurfaceMarksCode)
{
  const int code = yter_surface_table::make_surface_code_from_name("grass", 0);
  // A code above 0 is needed below, where front and back have to be different entries.
  ASSERT_GT(code, 0);
  forest_file f;
  ASSERT_TRUE(f.read(forest_read_header + "SKIP_SURFACE grass\nSKIP_SURFACE no_such_surface\n"));
  // The table reaches just as far as the code that was named, with 0 for a skipped surface and 1
  // for the others. The unknown name must not make it longer.
  ASSERT_EQ(f.info.skip_surface.size(), static_cast<std::size_t>(code) + 1);
  EXPECT_EQ(f.info.skip_surface.back(), 0);
  EXPECT_EQ(f.info.skip_surface.front(), 1);
}

// Outside input that would divide by zero or make the placer loop forever
// is refused with a log line, and the rest of the file still reads.
TEST(ForestRead, BadLinesRefusedAndLogged)
{
  // Each bad line stands before a good tree. The zeros are tree width, tree height, spacing, sheet
  // scale and a noise period, which is inverted on reading.
  for (const char* line : {"TREE 0 0 0 1 0 100 5 10 1 0 flat\n", "TREE 0 0 1 0 0 100 5 10 1 0 flat\n",
                           "SPACING 0 0\n", "SPACING -5 10\n", "SCALE_X 0\n", "RANDOM -1 2\n",
                           "HEIGHT_PARAMS 1 0 0 1 0 1 0 1\n"}) {
    captured_log log;
    forest_file f;
    ASSERT_TRUE(f.read(forest_read_header + line + "TREE 0 0 1 1 0.5 100 5 10 1 3 good\n")) << line;
    EXPECT_NE(log.text().find("ERROR:"), std::string::npos) << line;
    EXPECT_EQ(f.info.spacing_x, 100) << line;
    // The flat trees name layer 0 and the good one layer 3, so a refused tree that still opened
    // its layer would show up as a second one here.
    ASSERT_EQ(f.info.layers.size(), 1u) << line;
    EXPECT_EQ(f.info.layers[0].groups[0].trees.size(), 1u) << line;
    EXPECT_EQ(f.info.layers[0].groups[0].trees[0].name, "good") << line;
  }
}

// A sheet that cannot be found ends the program in the install's data; a
// forest of a package under "Custom Scenery" is a scenery error and goes on
// without its sheet.
TEST(ForestRead, AMissingSheetIsFatalOnlyInTheInstallsData)
{
  temp_dir dir;
  const std::string saved_app_path = app_path;
  // The paths passed to the reader below are relative and resolve against app_path, so it has to
  // point at the temporary folder first.
  app_path = dir.str();
  // The three vectors run in parallel, one entry per package: Woods is custom and Base belongs to
  // the install.
  scenery_packages = {"Custom Scenery/Woods/", "Global Scenery/Base/"};
  package_is_custom = {1, 0};
  package_problems = {0, 0};
  const std::string body = forest_read_header + "TEXTURE missing.png\nTREE 0 0 1 1 0.5 100 5 10 1 3 oak\n";
  for (const bool custom : {true, false}) {
    SCOPED_TRACE(custom ? "custom" : "install");
    const std::string path = custom ? "Custom Scenery/Woods/trees.for" : "Global Scenery/Base/trees.for";
    dir.write(path, body);
    // The catcher must exist before the read, because it records the warning and turns the fatal
    // alert into an exception. A new one in each pass lets both branches expect exactly one alert.
    const alert_catcher alerts;
    const captured_log log;
    forest_info_struct info;
    if (custom) {
      EXPECT_TRUE(io_read_forest(path, info, nullptr));
      EXPECT_EQ(info.texture, nullptr);
      ASSERT_EQ(info.layers.size(), 1u);
      EXPECT_EQ(info.layers[0].groups[0].trees[0].name, "oak");
      ASSERT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
      EXPECT_NE(log.text().find(path + ":5:Error, could not locate image file for forest"), std::string::npos)
          << log.text();
    } else {
      EXPECT_THROW(io_read_forest(path, info, nullptr), alert_catcher::fatal);
      ASSERT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts()[0].lines[0], "Error, could not locate image file for forest");
    }
  }
  // These tables and app_path outlive the test, so they are put back for whatever runs next in the
  // same program.
  scenery_packages.clear();
  package_is_custom.clear();
  package_problems.clear();
  app_path = saved_app_path;
}

TEST(ForestRead, FileWithPath)
{
  struct c {
    const char *in, *out;
  };
  // A slash at the very end does not count as the separator, so "a/b/" gives "b/" and not an empty
  // name. A lone "/" gives an empty one.
  for (const c& t : {c{"a/b/c.for", "c.for"}, c{"c.for", "c.for"}, c{"a/b/", "b/"}, c{"", ""}, c{"/", ""}}) {
    // The output starts non-empty so that a call which leaves it untouched for empty input would
    // be noticed.
    std::string out = "x";
    get_file_with_path(out, t.in);
    EXPECT_EQ(out, t.out) << t.in;
  }
}

TEST(ForestRead, InstancedShapeSharedAndRebuilt)
{
  // Both options are looked at when a forest is read, so they have to be set before the reads
  // below.
  forest_use_instance.value = 1;
  forest_instance_quads.value = 2;
  forest_file a, b, c;
  ASSERT_TRUE(a.read(forest_read_header));
  ASSERT_TRUE(b.read(forest_read_header));
  ASSERT_NE(a.info.instance_stream, nullptr);
  EXPECT_EQ(a.info.instance_stream, b.info.instance_stream);
  // Four vertices per quad: 2 quads make 8, and the 3 quads further down make 12.
  EXPECT_EQ(a.info.instance_stream->count(), 8);
  forest_instance_quads.value = 3;
  ASSERT_TRUE(c.read(forest_read_header));
  ASSERT_NE(c.info.instance_stream, nullptr);
  // The first shape is still held by a and b, so the new one cannot have reused its address.
  EXPECT_NE(c.info.instance_stream, a.info.instance_stream);
  EXPECT_EQ(c.info.instance_stream->count(), 12);
  // The earlier shape stays alive for the forests that use it.
  EXPECT_EQ(a.info.instance_stream->count(), 8);
  // Switching the option off also restores the plain path for later tests.
  forest_use_instance.value = 0;
  forest_file d;
  ASSERT_TRUE(d.read(forest_read_header));
  EXPECT_EQ(d.info.instance_stream, nullptr);
}

TEST(ForestRead, WriterHeaderAndTrees)
{
  forest_file f;
  ASSERT_TRUE(f.read(forest_read_header + "SPACING 20 30\nTREE 0 0 0.25 0.5 0.125 100 5 10 2 0 pine\n"));
  const std::string out = (f.dir.path() / "out.for").string();
  ASSERT_TRUE(io_write_forest(out, f.info));
  forest_info_struct back;
  ASSERT_TRUE(io_read_forest(out, back, nullptr));
  EXPECT_EQ(back.spacing_x, 20);
  // Groups and frequencies are written as shares so they read back equal.
  ASSERT_EQ(back.layers.size(), 1u);
  ASSERT_EQ(back.layers[0].groups.size(), 1u);
  EXPECT_EQ(back.layers[0].groups[0].percentage, 100);
  const tree_info_struct& t = back.layers[0].groups[0].trees.at(0);
  EXPECT_FLOAT_EQ(t.s2, 0.25f);
  // The offset is 0.125 / 0.25 = 0.5 in memory. The writer has to multiply it by the width again,
  // as a written 0.5 would read back as 2.
  EXPECT_FLOAT_EQ(t.offset, 0.5f);
  EXPECT_EQ(t.frequency, 100);
  EXPECT_EQ(t.name, "pine");
}

TEST(ForestNoise, DefaultsStayInUnitRange)
{
  // The uneven steps give 27 by 24 samples on both sides of zero, so the points do not all fall on
  // whole noise cells.
  for (float x = -500; x < 500; x += 37.3f)
    for (float z = -500; z < 500; z += 41.7f) {
      const float v = forest_noise(forest_noise_default, 4321, x, z);
      EXPECT_GE(v, 0.0f);
      // The upper bound is exclusive: a value of exactly 1 fails.
      EXPECT_LT(v, 1.0f);
    }
}

}  // namespace
