// Flight-plan files: what is written, what a load makes of a file, and the
// files and paths that are refused without touching the plan or the disk.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

namespace {

// Runs io_a_plan against a temporary folder, mode 1 to save and mode 0 to load. Tests of good
// plans set the plan's arrays, save and read the text back, or write the text by hand, load it and
// read the arrays. Tests of refusals count the alerts and compare the plan, or the old file, with
// what stood there before. The fixture points the global app_path at the folder first, so the
// relative paths end up inside it.
const std::string plan_path = "Output/FMS plans/trip.FMS";

// The folder and the plan are new for each test, but app_path, xer and veh are globals that
// outlive it, so SetUp sets them again.
class FmsPlan : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = dir.str();
    // As in every install; the plans folder itself is made on saving.
    std::filesystem::create_directories(dir.path() / "Output");
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    veh.assign(veh_slots, veh_class());
    // The refusal alerts name this aircraft on their third line.
    veh[0].acf_path_rel = "Aircraft/Cub/cub.acf";
    plan = std::make_unique<xfms_class>();
    plan->clear_plan();
  }
  void TearDown() override
  {
    if (xer.is_open()) xer.close();
    app_path.clear();
  }

  // Binary mode keeps line ends as they are on disk. A missing file reads as an empty string, just
  // like an empty one.
  std::string text_of(const std::string& relative) const
  {
    std::ifstream in(dir.path() / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The last line end adds no empty line, so 504 ended lines give 504 strings.
  std::vector<std::string> lines_of(const std::string& relative) const
  {
    std::istringstream in(text_of(relative));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // A file of the format: the header, lines 3 and 4, then the entry lines
  // given and empty entries up to `entries`.
  void write_plan_file(const std::string& relative, const std::vector<std::string>& first_entries, int entries = 500,
                       const std::string& header = "I\n3 version\n") const
  {
    // The 7 and 9 differ from the 1 that a load sets, so a load that took them from the file would
    // show.
    std::string text = header + "7 \n9 \n";
    for (int i = 0; i < entries; ++i)
      text += i < static_cast<int>(first_entries.size()) ? first_entries[static_cast<std::size_t>(i)] + "\n"
                                                         : "0 ---- 0.000000 0.000000 0.000000 \n";
    dir.write(relative, text);
  }

  temp_dir dir;
  std::unique_ptr<xfms_class> plan;
};

// Four lines come before the entries, so entry i is on lines[4 + i]: entry 3 on lines[7], entry
// 499 on lines[503].
TEST_F(FmsPlan, SavingWritesEveryEntryAsOneWordLine)
{
  plan->dest_entry = 7;
  plan->disp_entry = 9;
  plan->fms_type[3] = 1;
  std::strcpy(plan->fms_id[3], "LA GUARDIA");
  plan->fms_alt[3] = 1000.0f;
  plan->fms_lat[3] = 40.777f;
  plan->fms_lon[3] = -73.872f;
  plan->fms_type[5] = 28;
  std::strcpy(plan->fms_id[5], "A\tB\nC");  // a tab or line end would break the line apart
  plan->fms_lat[5] = 47.4499f;
  plan->fms_lon[5] = -122.312f;

  // The path ends in .FMS but the file is looked for as .fms: saving puts the ending in lower
  // case.
  plan->io_a_plan(1, plan_path);

  const std::vector<std::string> lines = lines_of("Output/FMS plans/trip.fms");
  ASSERT_EQ(lines.size(), 504u);
  EXPECT_EQ(lines[0], "I");
  EXPECT_EQ(lines[1], "3 version");
  EXPECT_EQ(lines[2], "7 ");
  EXPECT_EQ(lines[3], "9 ");
  EXPECT_EQ(lines[4], "0 ---- 0.000000 0.000000 0.000000 ");
  // The blank in the name becomes an underscore, which keeps the line at five words. The last
  // digits are those of the nearest float: -73.872f prints as -73.872002.
  EXPECT_EQ(lines[7], "1 LA_GUARDIA 1000.000000 40.777000 -73.872002 ");
  EXPECT_EQ(lines[9], "28 A_B_C 0.000000 47.449902 -122.311996 ");
  EXPECT_EQ(lines[503], "0 ---- 0.000000 0.000000 0.000000 ");
  // The plan itself now holds the identifiers as written.
  EXPECT_STREQ(plan->fms_id[3], "LA_GUARDIA");
  EXPECT_STREQ(plan->fms_id[0], "----");
  // Written under its own name only: no temporary file is left.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Output/FMS plans/trip.fms.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Output/FMS plans/trip.FMS.tmp"));
}

TEST_F(FmsPlan, LoadingStartsAtEntryOneAndResolvesPositions)
{
  write_plan_file("Output/FMS plans/in.fms", {"0 ---- 0 0 0", "13 WPT 3500 47.5 -122.25", "28 X 0 -33.25 151.5",
                                              "11 NOWHERE 9000 47.0 -122.0",
                                              std::string("0 ") + std::string(200, 'Z') + " 0 0 0"});
  // Set beforehand to show that a fix that is not found leaves the reference alone.
  plan->fms_ref[3] = 42;
  plan->io_a_plan(0, "Output/FMS plans/in.fms");

  EXPECT_EQ(plan->dest_entry, 1);
  EXPECT_EQ(plan->disp_entry, 1);
  // Kind 13 in the file becomes 28, and the name WPT gives way to one made from the position,
  // signed and with three decimals.
  EXPECT_EQ(plan->fms_type[1], 28);
  EXPECT_EQ(plan->fms_found_type[1], 28);
  EXPECT_STREQ(plan->fms_id[1], "+47.500,-122.250");
  EXPECT_STREQ(plan->fms_name[1], "+47.500,-122.250");
  EXPECT_EQ(plan->fms_alt[1], 3500.0f);
  EXPECT_STREQ(plan->fms_id[2], "-33.250,+151.500");
  // A fix the navigation data does not hold keeps its kind, with no
  // position and its old reference.
  EXPECT_EQ(plan->fms_type[3], 11);
  EXPECT_EQ(plan->fms_found_type[3], 0);
  EXPECT_EQ(plan->fms_lat[3], 0.0f);
  EXPECT_EQ(plan->fms_ref[3], 42);
  // The name of 200 characters is cut to 149.
  EXPECT_EQ(std::strlen(plan->fms_id[4]), 149u);
  EXPECT_STREQ(plan->fms_id[499], "----");
}

TEST_F(FmsPlan, ASavedPlanLoadsBack)
{
  // No name is set for this entry; the one expected after the load comes from its position. The
  // numbers are exact both as floats and in six decimals, so plain equality holds.
  plan->fms_type[2] = 28;
  plan->fms_lat[2] = 10.125f;
  plan->fms_lon[2] = -20.5f;
  plan->fms_alt[2] = 2500.0f;
  plan->io_a_plan(1, plan_path);
  auto loaded = std::make_unique<xfms_class>();
  loaded->clear_plan();
  loaded->io_a_plan(0, "Output/FMS plans/trip.fms");
  EXPECT_STREQ(loaded->fms_id[2], "+10.125,-20.500");
  EXPECT_EQ(loaded->fms_lat[2], 10.125f);
  EXPECT_EQ(loaded->fms_lon[2], -20.5f);
  EXPECT_EQ(loaded->fms_alt[2], 2500.0f);
  EXPECT_STREQ(loaded->fms_id[7], "----");
}

TEST_F(FmsPlan, BadFilesAreRefusedAndChangeNothing)
{
  // A sound entry line, so the cases that use it fail only for their header or their count.
  std::vector<std::string> entry = {"1 KSEA 0 47.4 -122.3"};
  struct bad_file {
    const char* name;
    std::vector<std::string> entries;
    int count;
    std::string header;
  };
  const std::vector<bad_file> cases = {
      {"version 2", entry, 500, "I\n2 version\n"},
      {"no header", entry, 500, ""},
      {"one entry short", entry, 499, "I\n3 version\n"},
      {"a word missing", {"1 KSEA 0 47.4"}, 500, "I\n3 version\n"},
      {"not a number", {"1 KSEA 0 47.4 west"}, 500, "I\n3 version\n"},
      {"not a kind", {"one KSEA 0 47.4 -122.3"}, 500, "I\n3 version\n"},
  };
  // Gives the plan some content, so that a load which cleared it before refusing the file would be
  // noticed.
  plan->fms_type[0] = 1;
  std::strcpy(plan->fms_id[0], "KBFI");
  const auto before = std::make_unique<xfms_class>(*plan);
  for (const bad_file& c : cases) {
    SCOPED_TRACE(c.name);
    write_plan_file("Output/FMS plans/bad.fms", c.entries, c.count, c.header);
    // Made anew in each round, so the count of one covers this file alone.
    alert_catcher alerts;
    plan->io_a_plan(0, "Output/FMS plans/bad.fms");
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[0], "I could not deal with this flight plan file!");
    EXPECT_EQ(alerts.alerts()[0].lines[1], "Output/FMS plans/bad.fms");
    EXPECT_EQ(alerts.alerts()[0].lines[2], "Aircraft/Cub/cub.acf");
    EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
    // Compares every byte, also of fields not named here. This works only while the class holds
    // plain data and no members that own memory.
    EXPECT_EQ(std::memcmp(plan.get(), before.get(), sizeof(xfms_class)), 0);
  }
  alert_catcher alerts;
  plan->io_a_plan(0, "Output/FMS plans/missing.fms");
  EXPECT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(std::memcmp(plan.get(), before.get(), sizeof(xfms_class)), 0);
}

TEST_F(FmsPlan, PathsOutsideThePlansFolderAreRefused)
{
  dir.write("Output/secret.fms", "I\n3 version\n");
  const auto before = std::make_unique<xfms_class>(*plan);
  // Climbing out with "..", also by way of a sub-folder, a sibling path, an absolute path, the
  // folder without a file name, a colon, a backslash, and a folder that merely begins with the
  // same letters.
  for (const char* path : {"Output/FMS plans/../secret.fms", "Output/FMS plans/sub/../../x.fms", "Output/x.fms",
                           "/tmp/x.fms", "Output/FMS plans/", "Output/FMS plans/a:b.fms", "Output/FMS plans/a\\b.fms",
                           "Output/FMS plansx.fms"}) {
    SCOPED_TRACE(path);
    for (int mode : {0, 1}) {
      alert_catcher alerts;
      plan->io_a_plan(mode, path);
      EXPECT_EQ(alerts.alerts().size(), 1u);
    }
  }
  // A save rewrites identifiers in the plan, as the first test shows, so a refused save has to
  // stop before that step.
  EXPECT_EQ(std::memcmp(plan.get(), before.get(), sizeof(xfms_class)), 0);
  // Mode 1 was given a path to this file too, and must not have written over it.
  EXPECT_EQ(text_of("Output/secret.fms"), "I\n3 version\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Output/x.fms"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Output/FMS plansx.fms"));
  // A sub-folder of the plans folder is inside it.
  alert_catcher alerts;
  std::filesystem::create_directories(dir.path() / "Output/FMS plans/club");
  plan->io_a_plan(1, "Output/FMS plans/club/x.fms");
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Output/FMS plans/club/x.fms"));
}

TEST_F(FmsPlan, AFailedSaveKeepsTheOldFile)
{
  dir.write("Output/FMS plans/trip.fms", "the old plan");
  // The temporary file cannot be made where a folder of its name stands.
  std::filesystem::create_directories(dir.path() / "Output/FMS plans/trip.fms.tmp");
  alert_catcher alerts;
  plan->io_a_plan(1, plan_path);
  EXPECT_FALSE(alerts.alerts().empty());
  // The last alert is looked at because the number of alerts is left open here.
  EXPECT_EQ(alerts.alerts().back().lines[0], "I could not deal with this flight plan file!");
  // The new text goes to the .tmp name first, so a failure there leaves the old plan whole.
  EXPECT_EQ(text_of("Output/FMS plans/trip.fms"), "the old plan");
}

}  // namespace
