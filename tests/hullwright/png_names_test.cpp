// The panel image names: the images below the aircraft's generic folders,
// named without their extension, without frame variants, hidden entries or
// linked folders, and the 3-D folder only in the 3-D panel editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "hwr_name_tables.h"
#include "hwr_png_names.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// The fixture lays out an aircraft folder holding images and decoys, and the tests ask for the
// names under different window numbers. Window 602 lists the cockpit images and 603 adds the 3-D
// ones. The scan behind the list is kept between calls and depends on the aircraft's path, so a
// test that adds files must change that path before they appear.
class PngNames : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = dir.str();
    veh.assign(1, veh_class{});
    veh[0].acf_path_rel = "Aircraft/Test/test.acf";
    for (const char* f : {"cockpit/generic/needles/needle.png", "cockpit/generic/needles/needle2.png",
                          "cockpit/generic/knob.png", "cockpit/generic/knob-1.png", "cockpit/generic/Ball.PNG",
                          "cockpit/generic/notes.txt", "cockpit/generic/.hidden/secret.png",
                          "cockpit_3d/generic/only3d.bmp"})
      dir.write(std::string("Aircraft/Test/") + f, "x");
    // The link points back at its own parent, so a scan that followed it would list the same
    // images again under loop/.
    std::filesystem::create_directory_symlink(dir.path() / "Aircraft/Test/cockpit/generic",
                                              dir.path() / "Aircraft/Test/cockpit/generic/loop");
  }
  void TearDown() override
  {
    veh.clear();
    wins = wins_class{};
  }
  std::vector<std::string> all()
  {
    std::vector<std::string> out;
    // An empty filter matches every name, which makes this the full list.
    PNG_get_filter_matches("", out);
    return out;
  }
  temp_dir dir;
};

TEST_F(PngNames, TheTwoDimensionalPanelOffersTheCockpitImagesOnly)
{
  wins.cur_win = 602;
  // Capitals sort before small letters, knob-1 is dropped as a frame variant, and needle2 stays
  // because it has no hyphen.
  EXPECT_EQ(all(), (std::vector<std::string>{"Ball", "knob", "needles/needle", "needles/needle2"}));
  std::string text = "need";
  // Both needle names contain the typed text, and the completion is the part they share, itself a
  // full name.
  EXPECT_EQ(PNG_get_tab_completion(text), 1);
  EXPECT_EQ(text, "needles/needle");
}

TEST_F(PngNames, TheThreeDimensionalPanelAddsItsOwnFolder)
{
  wins.cur_win = 603;
  const std::vector<std::string> names = all();
  EXPECT_NE(std::find(names.begin(), names.end(), "only3d"), names.end());
  EXPECT_EQ(names.size(), 5u);
}

}  // namespace

namespace {

TEST_F(PngNames, AScanIsKeptUntilTheAircraftFolderChanges)
{
  wins.cur_win = 602;
  EXPECT_EQ(all().size(), 4u);
  dir.write("Aircraft/Test/cockpit/generic/later.png", "x");
  EXPECT_EQ(all().size(), 4u);  // the same folder: the kept scan
  dir.write("Aircraft/Other/cockpit/generic/other.png", "x");
  veh[0].acf_path_rel = "Aircraft/Other/other.acf";
  EXPECT_EQ(all(), std::vector<std::string>{"other"});
  veh[0].acf_path_rel = "Aircraft/Test/test.acf";
  // Coming back scans again instead of reviving the first list: the four old names plus later.
  EXPECT_EQ(all().size(), 5u);
}

}  // namespace
