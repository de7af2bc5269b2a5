// The light table read from "lights.txt": header and texture rules, each
// light keyword's slots, packed phases, texture blocks, data references,
// the lookups by name and by parameters, and the install's own file.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_datarefs.h"
#include "obj/obj_light_table.h"
#include "obj_gl_fixture.h"
#include "support/alert_catcher.h"
#include "support/repo_install.h"

namespace {

// Feeds small light files to the reader and checks the resulting table, log and standard output.
// SetUp puts a texture beside the place where read writes lights.txt; read then runs the reader,
// after which a test looks into g_light_info through only, calls the lookups, or searches
// log_text. The table is global and each read replaces its contents, so lookups refer to the
// latest file. Errors that end the reading arrive as alert_catcher exceptions, which need a
// catcher alive at the time.
class obj_lights_table : public obj_gl_test {
 protected:
  void SetUp() override
  {
    obj_gl_test::SetUp();
    // The picture must exist before a read, as the files name it in a TEXTURE line.
    test_image img(4, 4, 4);
    write_test_png(dir.path() / "lites/glow.png", img);
  }

  std::string log_text() const
  {
    // Without the flush, lines still in the buffer would be absent from the file read below.
    xer.flush();
    std::ifstream in(dir.path() / "Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Reads a file of the given body under a valid header; returns stdout.
  std::string read(const std::string& body, const std::string& header = "A\n850\nLIGHT_SPECS\n\n")
  {
    // The body goes after a valid header by default; a test of the header, or a file that brings
    // its own, passes another.
    dir.write("lites/lights.txt", header + body);
    testing::internal::CaptureStdout();
    try {
      OBJ_lights_init_from_disk((dir.path() / "lites/lights.txt").string());
    } catch (...) {
      // Google Test allows one capture of standard output at a time, so it must be ended before
      // the exception goes on, or the next read in the same test would fail.
      testing::internal::GetCapturedStdout();
      throw;
    }
    return testing::internal::GetCapturedStdout();
  }

  // For names the file lists once. The reference points into the table, so it has to be fetched
  // again after another read.
  static const OBJ_lightinfo& only(const std::string& name)
  {
    const auto i = g_light_info.lights.find(name);
    EXPECT_NE(i, g_light_info.lights.end()) << name;
    return i->second.light;
  }
};

constexpr const char* texture_line = "TEXTURE glow.png\nX_DIVISIONS 16\nY_DIVISIONS 16\n";

TEST_F(obj_lights_table, AWrongHeaderLeavesTheTableEmptyWithOneLogLine)
{
  alert_catcher alerts;
  // The light itself is well formed, so the version 800 in the header is the sole reason for the
  // empty table.
  read(std::string(texture_line) + "BILLBOARD_HW a 1 1 1 1 1 1 0 0 0 0 0 1 0 0 0 0\n", "A\n800\nLIGHT_SPECS\n\n");
  EXPECT_TRUE(g_light_info.lights.empty());
  // A bad header is just logged; no alert is raised and the program carries on.
  EXPECT_TRUE(alerts.alerts().empty());
  const std::string log = log_text();
  EXPECT_NE(log.find("is not a version 850 LIGHT_SPECS file"), std::string::npos) << log;
  std::vector<OBJ_lightinfo> out;
  // A lookup in the empty table returns 0 and logs the name.
  EXPECT_EQ(OBJ_lights_get_light_def_by_name("a", out, true), 0);
  EXPECT_NE(log_text().find("WARNING: the named light a does not exist."), std::string::npos);
}

TEST_F(obj_lights_table, TexturesFillAllFourSlotsAndBreakingTheirLimitsIsFatal)
{
  read(texture_line);
  ASSERT_NE(g_light_info.textures[0], nullptr);
  // A single TEXTURE line serves all four slots.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(g_light_info.textures[i], g_light_info.textures[0]);

  alert_catcher alerts;
  // Four lines fill the slots and the fifth is fatal.
  EXPECT_THROW(read("TEXTURE glow.png\nTEXTURE glow.png\nTEXTURE glow.png\nTEXTURE glow.png\nTEXTURE glow.png\n"),
               alert_catcher::fatal);
  ASSERT_FALSE(alerts.alerts().empty());
  EXPECT_EQ(alerts.alerts().back().lines[0], "Too many TEXTURE specifications in lights.txt.");
  // The divisions describe a texture, so they may not come when none was named.
  EXPECT_THROW(read("X_DIVISIONS 4\n"), alert_catcher::fatal);
  EXPECT_EQ(alerts.alerts().back().lines[0], "ERROR: no TEXTURE was specified in lights.txt.");
}

TEST_F(obj_lights_table, TexturesOutsideTheFilesFolderAreRefused)
{
  // The file really exists one level above the lites folder, so a missing file is not what stops
  // the first and the last name.
  dir.write("secret.png", "");
  // A step up, an absolute path, and a path that enters a folder before climbing out: looking at
  // the start of the name would not catch the last.
  for (const char* name : {"../secret.png", "/etc/passwd", "sub/../../secret.png"}) {
    alert_catcher alerts;
    EXPECT_THROW(read(std::string("TEXTURE ") + name + "\n"), alert_catcher::fatal) << name;
    EXPECT_NE(log_text().find(std::string("names a texture outside its folder: ") + name), std::string::npos);
  }
}

TEST_F(obj_lights_table, BillboardColoursTakeAlphaAndWarnWhenDarkOrParameterized)
{
  read(std::string(texture_line) +
       "BILLBOARD_HW half 1 0.5 0.25 0.5 1 1 0 0 0 0 0 1 0 0 0 0\n"
       "BILLBOARD_HW dark 0 0 0 1 1 1 0 0 0 0 0 1 0 0 0 0\n"
       "BILLBOARD_HW blue 0 0 1 1 1 1 0 0 0 0 0 1 0 0 0 0\n"
       "LIGHT_PARAM_DEF tinted 1 R\n"
       "BILLBOARD_HW tinted R 1 1 0.5 1 1 0 0 0 0 0 1 0 0 0 0\n");
  const OBJ_lightinfo& h = only("half");
  // The colour is stored already multiplied by alpha: 1, 0.5 and 0.25 times 0.5.
  EXPECT_FLOAT_EQ(h.slot(0), 0.5f);
  EXPECT_FLOAT_EQ(h.slot(1), 0.25f);
  EXPECT_FLOAT_EQ(h.slot(2), 0.125f);
  const std::string log = log_text();
  EXPECT_NE(log.find("WARNING: light dark has RGB level of 0 after applying alpha.\n"), std::string::npos);
  // One channel above zero is enough to avoid the warning.
  EXPECT_EQ(log.find("light blue"), std::string::npos);
  // The red value is not known while the file is read, so the alpha cannot be applied to it then;
  // hence the demand for 1.
  EXPECT_NE(log.find("WARNING: light tinted has parameterized RGB.  You must set alpha to 1.0 but you have an "
                     "alpha of 0.5\n"),
            std::string::npos);
  // The parameter's slot holds zero until a lookup fills it. R is the first parameter and goes to
  // slot 0, so the list is {0}.
  EXPECT_EQ(only("tinted").slot(0), 0.0f);
  EXPECT_EQ(g_light_info.lights.find("tinted")->second.slot_param, std::vector<int>{0});
}

TEST_F(obj_lights_table, TextureBlocksGiveCellCodesAndUnusedCellsArePrinted)
{
  const std::string out = read(
      "TEXTURE glow.png\nX_DIVISIONS 4\nY_DIVISIONS 2\n"
      "BILLBOARD_HW a 1 1 1 1 1 2 0 0 0 0 0 1 0 0 0 0\n"
      "SPILL_GND g 3 1 1 1\n"
      "BILLBOARD_HW huge 1 1 1 1 1 1000000 0 0 0 0 0 1 0 0 0 0\n");
  // The block of two covers columns 0 and 1 of both rows, and the ground light's cell 1,1 lies
  // inside it. Columns 2 and 3 remain and are printed row by row.
  EXPECT_EQ(out,
            "Lighting slot 2,0 is unused.\nLighting slot 3,0 is unused.\nLighting slot 2,1 is unused.\n"
            "Lighting slot 3,1 is unused.\n");
  // The code is the block size times 1024 plus the first cell: 2 * 1024 + 0.
  EXPECT_EQ(only("a").slot(10), 2048.0f);
  // The grid is 4 by 2, so the size is cut to the smaller side, 2.
  EXPECT_EQ(only("huge").slot(10), 2048.0f) << "a block larger than the grid is clipped to it";
  const OBJ_lightinfo& g = only("g");
  // Ground lights store fractions of the texture instead: cell 1 of 4 starts at 0.25, cell 1 of 2
  // at 0.5, and one cell extends 0.25 by 0.5.
  EXPECT_FLOAT_EQ(g.slot(1), 0.25f);
  EXPECT_FLOAT_EQ(g.slot(2), 0.5f);
  EXPECT_FLOAT_EQ(g.slot(3), 0.25f);
  EXPECT_FLOAT_EQ(g.slot(4), 0.5f);

  read(std::string(texture_line) + "BILLBOARD_HW b 1 1 1 1 1 2 3 1 0 0 0 1 0 0 0 0\n" +
       "BILLBOARD_HW far_away 1 1 1 1 1 4 5000 -7 0 0 0 1 0 0 0 0\n" +
       "BILLBOARD_SW far_sw 1 1 1 1 1 4 9 9 0 0 0 1 NULL\n");
  // The position counts in blocks: block 3,1 of size 2 starts at column 6 and row 2, so 2 * 1024 +
  // 2 * 16 + 6 = 2086.
  EXPECT_EQ(only("b").slot(10), 2086.0f);
  // Blocks past the grid's edge are moved back to its last block.
  EXPECT_EQ(only("far_away").slot(10), 12.0f + 4096.0f);
  // Software billboards keep texture coordinates. The last block of four starts at cell 12, and
  // (12 + 4) / 16 = 1 is its far edge.
  EXPECT_FLOAT_EQ(only("far_sw").slot(7), 1.0f);
  EXPECT_FLOAT_EQ(only("far_sw").slot(8), 1.0f);
}

TEST_F(obj_lights_table, PackedPhasesConesAndSpillFlags)
{
  struct phase_case {
    const char* operands;
    float want;
  };
  // The operands are phase, whole number and flag. Whole number and fraction are added, and a flag
  // of 0 makes the sum negative: 1.25 4 0 keeps the fraction 0.25 and gives -(4 + 0.25). Zero has
  // no usable sign, so 0.5 takes its place and the flag survives.
  const phase_case phases[] = {{"0.75 2 1", 2.75f}, {"0 0 1", 0.5f}, {"0 0 0", -0.5f}, {"1.25 4 0", -4.25f}};
  for (const phase_case& c : phases) {
    read(std::string(texture_line) + "BILLBOARD_HW p 1 1 1 1 1 1 0 0 0 0 0 1 0 " + c.operands + "\n");
    EXPECT_FLOAT_EQ(only("p").slot(8), c.want) << c.operands;
  }
  read(std::string(texture_line) +
       "CONE_HW c3 1 1 1 1 3 1 0 0 0 0 -1 0 0 0 0 0\n"
       "CONE_HW c0 1 1 1 1 0 1 0 0 0 0 -1 0 0 0 0 0\n"
       "SPILL_HW_DIR lit 1 1 1 1 5 0 -1 0 0.5 1\n"
       "SPILL_HW_DIR unflagged 1 1 1 1 5 0 -1 0 0.5\n"
       "SPILL_HW_FLA fla 1 1 1 1 5 0.2 0.25 1 1\n");
  // A negative size sets a cone apart from a billboard. Size 0 could not show that, so it becomes
  // -1.
  EXPECT_EQ(only("c3").slot(9), -3.0f);
  EXPECT_EQ(only("c0").slot(9), -1.0f);
  EXPECT_EQ(only("lit").slot(4), 5.0f);
  EXPECT_EQ(only("lit").slot(5), 0.5f);
  // The direction is kept as written, its y in slot 7.
  EXPECT_EQ(only("lit").slot(7), -1.0f);
  // The flag is the sign of the size, and a missing last operand counts as 0.
  EXPECT_EQ(only("unflagged").slot(4), -5.0f);
  // A cone of 1 marks the light as omnidirectional, and slot 7 then holds the packed phase: 1 +
  // 0.25.
  EXPECT_EQ(only("fla").slot(5), 1.0f);
  EXPECT_FLOAT_EQ(only("fla").slot(7), 1.25f);
}

TEST_F(obj_lights_table, SoftwareLightsFindTheirDataReferences)
{
  ASSERT_TRUE(manager.loaded());
  float level = 1.0f;
  // Registered before the read, since the reader looks names up as it goes. Being declared after
  // level, ref is destroyed before the variable it points to.
  scoped_dataref ref{register_float("test/lights/level", &level)};
  read(std::string(texture_line) +
       "BILLBOARD_SW known 1 1 1 1 2 1 0 0 0 0 0 1 test/lights/level\n"
       "BILLBOARD_SW none 1 1 1 1 2 1 0 0 0 0 0 1 NULL\n"
       "SPILL_SW missing 1 1 1 1 5 0 -1 0 0.5 test/lights/nothing\n");
  EXPECT_EQ(only("known").dref, ref.handle);
  EXPECT_EQ(only("known").tex[3], g_light_info.textures[3]);
  // The word NULL asks for no reference and gives no warning, while an unknown name gives the same
  // null pointer with one.
  EXPECT_EQ(only("none").dref, nullptr);
  EXPECT_EQ(only("missing").dref, nullptr);
  const std::string log = log_text();
  EXPECT_NE(log.find("WARNING: bad dataref in lights.txt: test/lights/nothing.  Rerun the installer"),
            std::string::npos);
  EXPECT_EQ(log.find("bad dataref in lights.txt: NULL"), std::string::npos);
}

TEST_F(obj_lights_table, LookupsByNameAndByParameters)
{
  read(std::string(texture_line) +
       "BILLBOARD_HW mixed 1 1 1 1 1 1 0 0 0 0 0 1 0 0 0 0\n"
       "SPILL_HW_DIR mixed 1 1 1 1 5 0 -1 0 0.5 1\n"
       "SPILL_GND mixed 2 1 0 0\n"
       "LIGHT_PARAM_DEF flash 2 PHASE SIZE\n"
       "CONE_HW flash 1 1 1 1 SIZE 1 0 0 0 0 -1 0 0 PHASE 3 1\n"
       "LIGHT_PARAM_DEF narrow 1 A\n"
       "LIGHT_PARAM_DEF wide 3 A B C\n"
       "BILLBOARD_HW narrow 1 1 1 1 1 1 0 0 0 0 0 1 0 0 0 0\n"
       "BILLBOARD_HW narrow 1 1 1 1 C 1 0 0 0 0 0 1 0 0 0 0\n");
  std::vector<OBJ_lightinfo> out;
  // One name may hold several records. The last argument decides on spill lights: with false the
  // SPILL_HW_DIR record is left out and two of three remain.
  ASSERT_EQ(OBJ_lights_get_light_def_by_name("mixed", out, false), 1);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, 1);
  EXPECT_EQ(out[1].kind, 2);
  ASSERT_EQ(OBJ_lights_get_light_def_by_name("mixed", out, true), 1);
  // The size is 3 and not 5, so the lookup clears the vector before filling it.
  EXPECT_EQ(out.size(), 3u);

  // The two lookups do not stand in for each other: a light with parameters is refused by name,
  // and one without is refused by parameters, whatever their number.
  EXPECT_EQ(OBJ_lights_get_light_def_by_name("flash", out, true), 0);
  EXPECT_NE(log_text().find("WARNING: the named light flash is actually a parameterized light."), std::string::npos);
  EXPECT_EQ(OBJ_lights_get_light_def_by_param("flash", {0.25f, 1.0f, 2.0f}, out, true), 0);
  EXPECT_NE(log_text().find("WARNING: the param light flash requires 2 parameters but the OBJ specifies 3 params."),
            std::string::npos);
  EXPECT_EQ(OBJ_lights_get_light_def_by_param("mixed", {1.0f}, out, true), 0);
  // A light without a parameter list has the count -1, which no vector's size can match.
  EXPECT_NE(log_text().find("requires -1 parameters"), std::string::npos);

  struct param_case {
    float phase, size, slot8, slot9;
  };
  // Parameters go through the same packing as numbers in the file. For {1.75, 2} the whole part of
  // the phase is dropped, giving 3 + 0.75 in slot 8, and the cone's size becomes -2 in slot 9.
  const param_case cases[] = {{0.25f, 4.0f, 3.25f, -4.0f}, {1.75f, 2.0f, 3.75f, -2.0f}, {0.0f, 1.0f, 3.0f, -1.0f}};
  for (const param_case& c : cases) {
    ASSERT_EQ(OBJ_lights_get_light_def_by_param("flash", {c.phase, c.size}, out, false), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].slot(8), c.slot8) << c.phase;
    EXPECT_FLOAT_EQ(out[0].slot(9), c.slot9) << c.size;
  }
  EXPECT_EQ(OBJ_lights_get_param_count("flash"), 2);
  EXPECT_EQ(OBJ_lights_get_param_count("mixed"), -1);
  // An unknown name gives -1 as well, so the count alone does not show that a light exists.
  EXPECT_EQ(OBJ_lights_get_param_count("nowhere"), -1);

  // "narrow" was read under the list of "wide": its size names parameter 2
  // of a light that takes one; the lookup keeps the slot as read.
  ASSERT_EQ(OBJ_lights_get_light_def_by_param("narrow", {7.0f}, out, false), 1);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].slot(9), 0.0f);
}

TEST_F(obj_lights_table, RecordsCompareOnTheSlotsTheirKindReads)
{
  OBJ_lightinfo a;
  a.kind = 1;
  a.slot(10) = 5.0f;
  OBJ_lightinfo b = a;
  // Slot 11 lies beyond the eleven slots a billboard uses, so a difference there does not count.
  b.slot(11) = 9.0f;
  EXPECT_TRUE(a == b);
  b.slot(10) = 6.0f;
  EXPECT_FALSE(a == b);
  OBJ_lightinfo g;
  g.kind = 2;
  OBJ_lightinfo h = g;
  h.slot(7) = 1.0f;
  EXPECT_TRUE(g == h);
  h.params[0] = NAN;
  // The parameters are compared as floats and NaN equals nothing, so such a record differs even
  // from itself. Code that searches for equal records has to allow for that.
  EXPECT_FALSE(h == h);
  OBJ_lightinfo z;
  EXPECT_FALSE(z == z);  // kind 0 is no light
}

// The install's own file: read without warnings, and every light the
// aircraft name takes the parameters the aircraft pass.
TEST_F(obj_lights_table, TheInstallsLightsAreAllThereWithTheirParameterCounts)
{
  // The reader looks for the texture beside the text file, which read writes to the temporary
  // folder.
  std::filesystem::copy_file(std::filesystem::path(ZV_INSTALL_DIR) / "Resources/bitmaps/world/lites/lights.png",
                             dir.path() / "lites/lights.png");
  ASSERT_TRUE(manager.loaded());
  OBJ_register_datarefs();  // as start-up does before the file is read
  std::ifstream in(repo_install() / "Resources/bitmaps/world/lites/lights.txt");
  std::stringstream s;
  s << in.rdbuf();
  // The text carries its own header, so the default one must not go before it. The empty output
  // also shows that the file leaves no texture cell unused.
  EXPECT_EQ(read(s.str(), ""), "");
  EXPECT_EQ(log_text().find("WARNING"), std::string::npos) << log_text();
  struct count_case {
    const char* name;
    int params;
  };
  // The number is the length of the parameter list; -1 marks a light found by name alone.
  const count_case counts[] = {
      {"airplane_landing_core", 5}, {"airplane_landing_glow", 5},    {"airplane_landing_flare", 5},
      {"airplane_landing_cone", 6}, {"airplane_landing_sp", 6},      {"airplane_taxi_core", 5},
      {"airplane_spot_cone", 6},    {"airplane_generic_sp", 6},      {"airplane_nav_left", -1},
      {"airplane_nav_right", -1},   {"airplane_nav_tail", -1},       {"airplane_strobe_omni", 5},
      {"airplane_strobe_sp", 9},    {"airplane_beacon_rotate", 2},   {"airplane_beacon_rotate_sp", 4},
      {"airplane_beacon_strobe", 2}, {"airplane_beacon_strobe_sp", 2}, {"obs_red_night", -1},
      {"obs_strobe_night", -1},     {"object_v7", -1},               {"airport_taxi_edge", -1},
      {"airport_runway_white", -1}, {"airport_beacon_white", -1},  {"airport_wigwag_sw", -1},
      {"street_traffic_light", -1}, {"airplane_landing_spill_sw", -1},
  };
  std::vector<OBJ_lightinfo> out;
  for (const count_case& c : counts) {
    EXPECT_EQ(OBJ_lights_get_param_count(c.name), c.params) << c.name;
    if (c.params < 0)
      EXPECT_EQ(OBJ_lights_get_light_def_by_name(c.name, out, true), 1) << c.name;
    else
      EXPECT_EQ(OBJ_lights_get_light_def_by_param(c.name, std::vector<float>(static_cast<size_t>(c.params), 1.0f),
                                                  out, true),
                1)
          << c.name;
    // Spill lights are asked for too, so a name made up of nothing else still gives a record.
    EXPECT_FALSE(out.empty()) << c.name;
  }
  // Every software light but the old objects' one is driven by one of the
  // simulator's own data references.
  int driven = 0;
  for (const auto& [name, def] : g_light_info.lights)
    if ((def.light.kind == 5 || def.light.kind == 6) && name != "object_v7") {
      EXPECT_NE(def.light.dref, nullptr) << name;
      ++driven;
    }
  // Without this the loop would pass if it had met no software light at all.
  EXPECT_GT(driven, 0);
}

}  // namespace
