// The data reference and command name tables: the listings written at
// build time name the simulator's own data references and commands, and
// completion, the word filter and the folder listing answer over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_ops_listing.h"
#include "hwr_name_tables.h"
#include "shell/shell_globals.h"
#include "support/captured_log.h"

namespace {

// Fills the global data reference and command tables, either from the listings in the install
// folder or from text handed straight to the readers, and then queries them. Completion, filter,
// folder listing and file dialog take no table as an argument, so each test must load its names
// before it asks. The tables are emptied after each test, so no names leak into the next.
class NameTables : public ::testing::Test {
 protected:
  void SetUp() override { app_path = std::string(ZV_INSTALL_DIR) + "/"; }
  void TearDown() override
  {
    g_dataref_names.clear();
    g_command_names.clear();
  }
  // Builds a listing the reader accepts: the version number 2 alone on the first line, then name,
  // type, a y or n mark and units on each line. The name "top" becomes "top float y units".
  static void names(std::initializer_list<const char*> list)
  {
    std::string text = "2\n";
    for (const char* n : list) text += std::string(n) + " float y units\n";
    HWR_read_datarefs(text);
  }
};

TEST_F(NameTables, TheListingsNameTheSimulatorsOwnDataReferencesAndCommands)
{
  HWR_init_datarefs();
  HWR_init_commands();
  std::string units, description;
  // Starts at a value that is no array size, so a lookup that leaves it unset fails the test. A
  // plain value reports 0, not 1.
  int size = -1;
  ASSERT_EQ(HWR_get_dataref_info("sim/flightmodel/engine/ENGN_thro", units, description, size), 1);
  EXPECT_EQ(size, 8);
  ASSERT_EQ(HWR_get_dataref_info("sim/cockpit/autopilot/autopilot_mode", units, description, size), 1);
  EXPECT_EQ(size, 0);
  EXPECT_GT(g_dataref_names.size(), 2000u);
  // Units where the simulator's table settles them, the unknown mark elsewhere.
  const struct {
    const char* name;
    const char* units;
  } units_of[] = {{"sim/time/paused", "boolean"},
                  {"sim/cockpit2/engine/indicators/engine_speed_rpm", "RPM"},
                  {"sim/cockpit/autopilot/heading_mag", "degrees"},
                  {"sim/cockpit/autopilot/autopilot_mode", "???"}};
  for (const auto& u : units_of) {
    ASSERT_EQ(HWR_get_dataref_info(u.name, units, description, size), 1) << u.name;
    EXPECT_EQ(units, u.units) << u.name;
  }
  // Checked with count first, because the index operator below would add an empty entry for a name
  // that is not there.
  ASSERT_TRUE(g_command_names.count("sim/operation/quit"));
  EXPECT_EQ(g_command_names["sim/operation/quit"], "Quit the simulation.");

  std::string typed = "sim/operation/quit";  // also the start of no other command
  EXPECT_EQ(HWR_get_cmnd_tab_completion(typed), 1);
  EXPECT_EQ(typed, "sim/operation/quit");
  typed = "sim/operation/qu";  // quicktime and quit share no more
  EXPECT_EQ(HWR_get_cmnd_tab_completion(typed), 1);
  EXPECT_EQ(typed, "sim/operation/qui");
  typed = "sim/flightmodel/engine/ENGN_th";
  EXPECT_EQ(HWR_get_dref_tab_completion(typed), 1);
  EXPECT_EQ(typed, "sim/flightmodel/engine/ENGN_thro");
}

TEST_F(NameTables, CompletionStopsAtWhatTheMatchesShare)
{
  names({"sim/flightmodel/position/latitude", "sim/flightmodel/position/local_x", "sim/flightmodel/position/local_y"});
  // The result tells whether any name starts with the text, not whether the text grew. "l" gives 1
  // unchanged because latitude and local_x part right after it, while "lo" grows to "local_",
  // where x and y part. Case counts here, unlike in the filter, and text without a match is left
  // as typed.
  const struct {
    const char* typed;
    int result;
    const char* completed;
  } cases[] = {
      {"sim/flightmodel/position/l", 1, "sim/flightmodel/position/l"},
      {"sim/flightmodel/position/lo", 1, "sim/flightmodel/position/local_"},
      {"sim/flightmodel/position/lat", 1, "sim/flightmodel/position/latitude"},
      {"sim/flightmodel/POSITION", 0, "sim/flightmodel/POSITION"},
      {"zzz", 0, "zzz"},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    EXPECT_EQ(HWR_get_dref_tab_completion(text), c.result) << c.typed;
    EXPECT_EQ(text, c.completed);
  }
}

TEST_F(NameTables, TheFilterNeedsEveryWordInAnyCase)
{
  names({"sim/flightmodel/position/latitude", "sim/flightmodel/position/longitude", "sim/time/zulu"});
  std::vector<std::string> out;
  HWR_get_dref_filter_matches("POSITION lat", out);
  EXPECT_EQ(out, std::vector<std::string>{"sim/flightmodel/position/latitude"});
  // Blanks alone hold no word, so every name passes. A size of 3 and not 4 also shows that the
  // match of the call before was cleared from the list.
  HWR_get_dref_filter_matches("  \t ", out);
  EXPECT_EQ(out.size(), 3u);
  HWR_get_dref_filter_matches("a_word_longer_than_every_name_in_the_table_by_far", out);
  EXPECT_TRUE(out.empty());
}

TEST_F(NameTables, TheFolderListingGivesEachChildOnce)
{
  names({"sim/a/x", "sim/a/y", "sim/b", "top"});
  std::vector<std::string> out;
  // Each name below the path is cut after its next slash, so sim/a/x and sim/a/y both give "a/",
  // listed once. The kept slash tells a folder from a whole name.
  HWR_get_datarefs_for_path("sim/", out);
  EXPECT_EQ(out, (std::vector<std::string>{"a/", "b"}));
  HWR_get_datarefs_for_path("", out);
  EXPECT_EQ(out, (std::vector<std::string>{"sim/", "top"}));
  HWR_get_datarefs_for_path("sim/b", out);  // a whole name is no folder
  EXPECT_TRUE(out.empty());
}

// The file dialog's data reference kind browses the same tree: groups as
// folders, names as items of that kind.
TEST_F(NameTables, TheFileDialogsDataReferenceKindListsTheTree)
{
  names({"sim/a/x", "sim/a/y", "sim/b"});
  std::vector<std::string> listed;
  std::vector<int> kinds;
  // The return value is the number of items, and kinds runs parallel to listed. The slash is gone
  // from "a" here, so only its kind marks it as a folder.
  ASSERT_EQ(opensave_getitems("sim/", item_dref_list, listed, kinds), 2);
  EXPECT_EQ(listed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(kinds, (std::vector<int>{item_folder, item_dref_list}));
  EXPECT_EQ(opensave_getitems("sim/a/", item_dref_list, listed, kinds), 2);
  EXPECT_EQ(opensave_getitems("nothing/", item_dref_list, listed, kinds), 0);
}

TEST_F(NameTables, RecordsKeepTheirArraySizeUnitsAndDescription)
{
  captured_log log;
  // The reader has to cope with blanks before the version, words after it, both kinds of line end,
  // an empty line and tabs between fields. The sim/x/z line stops after its n, which leaves the
  // units empty. The second sim/x/y replaces the whole record, so the array size 8 of the first
  // becomes 0.
  HWR_read_datarefs("  2 first line\r\n\r\nsim/x/y\tfloat[8]  y meters   Some text\r\nsim/x/z int n\n"
                    "sim/x/y int n feet Second\n");
  ASSERT_EQ(g_dataref_names.size(), 2u);
  EXPECT_EQ(g_dataref_names["sim/x/y"].array_size, 0);  // the repeated name keeps its last line
  EXPECT_EQ(g_dataref_names["sim/x/y"].units, "feet");
  EXPECT_EQ(g_dataref_names["sim/x/y"].description, "Second");
  EXPECT_EQ(g_dataref_names["sim/x/z"].units, "");
  EXPECT_NE(log.text().find("two datarefs in datarefs.txt have the same name: sim/x/y."), std::string::npos);

  // The number in brackets becomes the array size, and all that follows the units is the
  // description, inner blanks included.
  HWR_read_datarefs("2\nsim/x/y float[8] y meters Some text\n");
  EXPECT_EQ(g_dataref_names["sim/x/y"].array_size, 8);
  EXPECT_EQ(g_dataref_names["sim/x/y"].units, "meters");
  EXPECT_EQ(g_dataref_names["sim/x/y"].description, "Some text");
}

TEST_F(NameTables, AListingOfAnotherVersionIsIgnoredWithAWarning)
{
  captured_log log;
  // The record line is well formed, so only the version number can be the cause of the empty
  // table.
  HWR_read_datarefs("1\nsim/x/y float y meters\n");
  EXPECT_TRUE(g_dataref_names.empty());
  EXPECT_NE(log.text().find("WARNING: version of datarefs.txt is 1 but I can only use datarefs.txt of version 2!"),
            std::string::npos);
}

TEST_F(NameTables, CommandsKeepTheLastDescriptionOfARepeatedName)
{
  captured_log log;
  // This listing has no version line; its first line is already a command. The name ends at the
  // first blank, and an empty line between commands is passed over.
  HWR_read_commands("sim/a  First one\n\nsim/b Other\nsim/a Second one\n");
  ASSERT_EQ(g_command_names.size(), 2u);
  EXPECT_EQ(g_command_names["sim/a"], "Second one");
  EXPECT_NE(log.text().find("WARNING: command sim/a in Commands.txt twice."), std::string::npos);
  // The two commands read above are gone as well, so the reader does not add to what the table
  // held.
  HWR_read_commands("\nsim/a First\n");  // a listing that starts with a line end holds nothing
  EXPECT_TRUE(g_command_names.empty());
}

}  // namespace
