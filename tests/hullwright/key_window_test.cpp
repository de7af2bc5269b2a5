// The aircraft editor's key bindings: its key file, and the key window
// (1528) that lists the bindings, takes a new key for the selected one and
// picks its command.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cmnd/cmnd.h"
#include "input/key_codes.h"
#include "input/keys.h"
#include "param_screens_fixture.h"
#include "support/temp_dir.h"
#include "windows/fwin.h"

namespace {

// Drives the global keys and cmnd tables in two ways: by writing a key file and reading it back,
// and by sending clicks and key presses to window 1528. Bindings refer to commands by index, so
// the tests look a command up by its path and compare indexes. Set-up rereads the bindings from an
// empty folder before each test, which undoes what an earlier one changed in the shared table.
constexpr const char* key_file = "Hullwright Keys.prf";

class EditorKeys : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    std::filesystem::create_directories(dir_.path() / prefs_path);
    key_io(0);
  }
  // The key file lies in a folder of the test's own; the fonts and images
  // stay in the install folder.
  void key_io(int mode)
  {
    const std::string install = app_path;
    app_path = dir_.str();
    keys.keys_io(mode);
    app_path = install;
  }
  void write(const std::string& text) const { dir_.write(prefs_path + key_file, text); }
  std::string read() const
  {
    std::ifstream in(dir_.path() / prefs_path / key_file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int binding_of(const char* path) const
  {
    // A path without a command looks up as 0 here, so -1 means only that no binding holds the
    // index found. With several bindings of one command the first counts.
    const int c = cmnd.get_cmnd_by_name(path);
    for (std::size_t i = 0; i < keys.bindings.size(); ++i)
      if (keys.bindings[i].cmnd_index == c) return static_cast<int>(i);
    return -1;
  }
  // Rows of the list stand 20 apart from the top; the list starts scrolled
  // to the top.
  void click_row(int r) { click(78.0f, 689.0f - 20.0f * r); }
  // The key counts as down for exactly one frame; the flag is cleared so that a later frame does
  // not take the key again. Select a row first, since the window gives the key to the selected
  // binding.
  void press_key(int vkey, int flags)
  {
    keys.hit_vkey = vkey;
    keys.hit_flags = flags;
    mnw.key_went_down = 1;
    frame();
    mnw.key_went_down = 0;
  }
  std::string path_of(int binding) const { return cmnd.paths[static_cast<std::size_t>(keys.bindings[static_cast<std::size_t>(binding)].cmnd_index)]; }

  temp_dir dir_;
};

TEST_F(EditorKeys, TheKeyFileBindsOnlyTheEditorsCommands)
{
  ASSERT_EQ(keys.bindings.size(), 85u);
  // Three of the five lines survive. KEY200x is no readable key, yet its line is kept with key 0,
  // while the lines naming commands outside zav/ are dropped.
  write("I\n860 version\n"
        "KEY200 <none> zav/operation/undo\n"
        "KEY200x <none> zav/operation/redo\n"
        "F1 CTRL+SHIFT zav/operation/save\n"
        "F2 <none> sim/autopilot/autothrottle\n"
        "F3 <none> my/plugin/cmd\n");
  key_io(0);
  ASSERT_EQ(keys.bindings.size(), 3u);
  EXPECT_EQ(keys.bindings[0].vkey, 200);
  EXPECT_EQ(keys.bindings[1].vkey, 0);
  EXPECT_EQ(keys.bindings[2].flags, key_flag_shift | key_flag_control);
  EXPECT_EQ(cmnd.get_cmnd_by_name("my/plugin/cmd"), 0);
  // Writing puts the table in one form: the unreadable key comes out as <NONE>, and SHIFT stands
  // before CTRL although the file had them the other way round.
  key_io(1);
  EXPECT_EQ(read(), "I\n860 version\n"
                    "KEY200 <none> zav/operation/undo\n"
                    "<NONE> <none> zav/operation/redo\n"
                    "F1 SHIFT+CTRL zav/operation/save\n");
}

TEST_F(EditorKeys, ANewKeyTakesItsKeyFromTheSavingBinding)
{
  open(1528, false);
  frame();
  click_row(0);
  press_key(keys.str_to_vkey("S"), key_flag_control);
  shot("hullwright_keys");
  EXPECT_EQ(keys.bindings[0].vkey, keys.str_to_vkey("S"));
  EXPECT_EQ(keys.bindings[0].flags, key_flag_control);
  // The save binding is not removed, only left without a key, so it must still be found here.
  const int save = binding_of("zav/operation/save");
  ASSERT_GE(save, 0);
  EXPECT_EQ(keys.bindings[static_cast<std::size_t>(save)].vkey, 0);
  EXPECT_EQ(keys.vkey_to_str(0), "<NONE>");
}

TEST_F(EditorKeys, AddedBindingsStartOnUndoAndScrollIntoView)
{
  keys.bindings.resize(20);
  open(1528, false);
  click(477.0f, 25.0f);
  ASSERT_EQ(keys.bindings.size(), 21u);
  EXPECT_EQ(path_of(20), "zav/operation/undo");
  // Index 39 in row 33 means the list has scrolled by 6 rows.
  keys.bindings.resize(39);
  click(477.0f, 25.0f);
  ASSERT_EQ(keys.bindings.size(), 40u);
  // Row 33 now shows the new binding: selecting it selects binding 39.
  click_row(33);
  press_key(keys.str_to_vkey("F5"), 0);
  EXPECT_EQ(keys.bindings[39].vkey, keys.str_to_vkey("F5"));
}

TEST_F(EditorKeys, TickingAGroupPicksItsFirstCommand)
{
  keys.bindings.assign(1, {0, 0, cmnd.get_cmnd_by_name("zav/operation/undo"), 0});
  open(1528, false);
  click_row(0);
  std::vector<std::string> groups;
  cmnd.get_cmds_in_path("zav/", groups);
  const auto at = std::find(groups.begin(), groups.end(), "panel/");
  ASSERT_NE(at, groups.end());
  // The row comes from the listing itself: a group at index 3 would be clicked at 688 - 45 = 643.
  click(385.0f + 18.0f, 688.0f - 15.0f * static_cast<float>(at - groups.begin()));
  EXPECT_EQ(path_of(0), "zav/panel/delete");
}

TEST_F(EditorKeys, ReturnLeavesFloatingWindowsAlone)
{
  fwin.open[0] = 1;
  keys.handle_key(vkey_return, 0);
  EXPECT_EQ(fwin.open[0], 1);
  // fwin outlives the test, so the flag is put back.
  fwin.open[0] = 0;
}

}  // namespace
