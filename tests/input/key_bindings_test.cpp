/*
 * Tests the key name table, the conversions between names, characters, modifiers and key codes,
 * the running of bound commands, and the loading and saving of the bindings file. A binding ties a
 * key code and a set of modifier flags to a command index; handle_key uses it for presses and
 * releases, and run_repeat_keys for the steps while the key is held. The work goes through global
 * objects such as keys, cmnd, wins and fwin, so the fixtures install their own bindings or folder
 * first. In the file tests keys_io(0) loads and keys_io(1) saves, both below app_path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cmnd/cmnd.h"
#include "input/key_codes.h"
#include "input/key_names.h"
#include "input/keys.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "ui/wins.h"
#include "windows/fwin.h"

namespace {

// Neither constant carries a modifier bit, so these events match bindings whose flags are 0.
constexpr int press = key_flag_down;
constexpr int release = key_flag_up;

TEST(KeyNames, TableHasEveryNamedKeyOnce)
{
  const auto& t = KEY_name_table();
  ASSERT_EQ(t.size(), static_cast<std::size_t>(key_name_rows));
  EXPECT_EQ(t.front().vkey, 8);
  EXPECT_EQ(t.back().vkey, 189);
  // Strictly rising codes prove two things at once: the rows are sorted and no code appears twice.
  // Starting at 1 keeps t[i - 1] inside the table.
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1].vkey, t[i].vkey) << t[i].name;
}

TEST(KeyNames, NamesAndCodesBothWays)
{
  struct name_case {
    const char* name;
    int vkey;
  };
  // Names match in either case. "KEY" followed by digits alone gives that number, even 300, which
  // lies past the named keys. A missing number, a trailing letter or a minus sign gives 0, the
  // code for no key.
  const name_case to_vkey[] = {
      {"numpad-enter", 188}, {"NUMPAD-ENTER", 188}, {"Numpad-7", 103}, {"f1", 112}, {"KEY", 0},
      {"KEY12x", 0},         {"KEY300", 300},       {"KEY211", 211},   {"<NONE>", 0}, {"\\", 182},
      {"Enter", 187},        {"KEY-5", 0},          {"", 0},
  };
  for (const auto& c : to_vkey) EXPECT_EQ(keys.str_to_vkey(c.name), c.vkey) << c.name;

  EXPECT_EQ(keys.vkey_to_str(0), "<NONE>");
  // Code 108 has no name, so it is written in the "KEY" form that str_to_vkey can read back.
  EXPECT_EQ(keys.vkey_to_str(108), "KEY108");
  EXPECT_EQ(keys.vkey_to_str(135), "F24");
  EXPECT_EQ(keys.vkey_to_str(182), "\\");
  EXPECT_EQ(keys.vkey_to_code(112), "ZVPM_VK_F1");
  EXPECT_EQ(keys.vkey_to_code(188), "ZVPM_VK_NUMPAD_ENT");
  // An unnamed key has no constant either, so the bare number stands in for one.
  EXPECT_EQ(keys.vkey_to_code(108), "108");
}

TEST(KeyNames, CharactersToKeys)
{
  struct char_case {
    int ch;
    bool found;
    int vkey, flags;
  };
  // The flags here are modifiers only. '&' sits on the 7 key, so it gives code 55 with Shift, flag
  // 1; 'a' and 'A' share code 65 and differ only in that flag.
  const char_case cases[] = {{'&', true, 55, 1}, {'}', true, 178, 1}, {0x80, false, 0, 0}, {'a', true, 65, 0},
                             {'A', true, 65, 1}, {28, true, 37, 0},   {'"', true, 180, 1}, {' ', true, 32, 0}};
  for (const auto& c : cases) {
    // Starting from -1 shows that both outputs are written even when nothing is found: 0x80 must
    // bring back 0 and 0.
    int vkey = -1, flags = -1;
    EXPECT_EQ(keys.ascii_to_vkey(c.ch, vkey, flags), c.found) << c.ch;
    EXPECT_EQ(vkey, c.vkey) << c.ch;
    EXPECT_EQ(flags, c.flags) << c.ch;
  }
}

TEST(KeyNames, ModifierTexts)
{
  EXPECT_EQ(keys.flag_to_str(0), "<none>");
  // Shift is 1, Alt 2 and Ctrl 4, so 5 is 1 + 4. The text lists them in that fixed order, whatever
  // order they were read in.
  EXPECT_EQ(keys.flag_to_str(5), "SHIFT+CTRL");
  EXPECT_EQ(keys.flag_to_str(7), "SHIFT+ALT+CTRL");
  EXPECT_EQ(keys.flag_to_code(0), "0");
  EXPECT_EQ(keys.flag_to_code(6), "zvpm_OptionAltFlag+zvpm_ControlFlag");
  EXPECT_EQ(keys.str_to_flag("CTRL+SHIFT"), 5);
  // Unlike key names, modifier words must be in capitals; an unknown word adds no flag.
  EXPECT_EQ(keys.str_to_flag("shift"), 0);
  EXPECT_EQ(keys.str_to_flag("<none>"), 0);
}

TEST(KeyBindings, DefaultsAndQueries)
{
  keys.set_default_bindings();
  ASSERT_EQ(keys.bindings.size(), 133u);
  EXPECT_EQ(keys.bindings.front().cmnd_index, cmnd.get_cmnd_by_name("sim/operation/screenshot"));
  EXPECT_EQ(keys.bindings.back().cmnd_index, cmnd.get_cmnd_by_name("sim/replay/replay_toggle"));
  EXPECT_EQ(keys.key_bound_to(112, 0), cmnd.get_cmnd_by_name("sim/engines/throttle_down"));
  // The lookup needs the exact modifiers: F1 alone and F1 with Shift run different commands, and
  // F1 with Alt has none, which is reported as 0.
  EXPECT_EQ(keys.key_bound_to(112, 1), cmnd.get_cmnd_by_name("sim/operation/slider_01"));
  EXPECT_EQ(keys.key_bound_to(112, 2), 0);
  EXPECT_EQ(keys.get_key_for_cmnd(cmnd.get_cmnd_by_name("sim/operation/screenshot")), "SHIFT-space");
  EXPECT_EQ(keys.get_key_for_cmnd(cmnd.get_cmnd_by_name("sim/engines/throttle_down")), "f1");
  EXPECT_EQ(keys.get_key_for_cmnd(cmnd.get_cmnd_by_name("sim/instruments/panel_bright_down")), "SHIFT+CTRL-,");
  EXPECT_EQ(keys.get_key_for_cmnd(0), "");
  // Compares each pair of defaults once. handle_key runs every binding that matches, so two
  // defaults on the same key and modifiers would run two commands from one press.
  for (std::size_t i = 0; i < keys.bindings.size(); ++i)
    for (std::size_t j = i + 1; j < keys.bindings.size(); ++j)
      EXPECT_FALSE(keys.bindings[i].vkey == keys.bindings[j].vkey && keys.bindings[i].flags == keys.bindings[j].flags);
}

// Gives each test a command that counts its presses and releases and records the size of each hold
// step.
class bound_command : public ::testing::Test {
 protected:
  void SetUp() override
  {
    cmd = cmnd.add_cmd("test/keys/counter", "");
    // The actions capture this, so they may run only while this fixture object lives; SetUp sets
    // them again for the next one.
    cmnd.set_actions(cmd, {[this] { ++presses; }, [this] { steps.push_back(cmnd.hold_step); },
                           [this] { ++releases; }});
    // Both bindings use key 112 and the same command but differ in modifiers, so the down fields
    // show which of the two matched.
    keys.bindings = {{112, 0, cmd, 0}, {112, 1, cmd, 0}};
    wins.cur_win = 0;
    // With half a second per frame, each run_repeat_keys call adds 0.5 s to the hold time, which
    // makes the ramp easy to follow.
    xtim.smoothed_frame_period = 0.5f;
  }
  void TearDown() override { wins.cur_win = 0; }
  int cmd = 0;
  int presses = 0, releases = 0;
  std::vector<float> steps;
};

TEST_F(bound_command, PressHoldReleaseWithRamp)
{
  keys.handle_key(112, press);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(keys.bindings[0].down, 1);
  EXPECT_EQ(keys.bindings[1].down, 0);  // other modifiers
  // A step is the frame period times the ramp's multiplier: the third is 0.5 x 2.5 = 1.25, and the
  // last two stay level at 0.5 x 4 = 2.0.
  for (int f = 0; f < 5; ++f) keys.run_repeat_keys();
  // Held 0.5, 1.0, 1.5, 2.0, 2.5 s: multiplier 1, 1, 2.5, 4, 4.
  const std::vector<float> expected = {0.5f, 0.5f, 1.25f, 2.0f, 2.0f};
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_FLOAT_EQ(steps[i], expected[i]) << i;
  // The release ends the binding whatever modifiers are held now.
  keys.handle_key(112, release | key_flag_shift);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(keys.bindings[0].down, 0);
  // The count is kept per command, not per binding, and must be back at 0 once its only held key
  // is up.
  EXPECT_EQ(cmnd.held_count[static_cast<std::size_t>(cmd)], 0);
}

TEST_F(bound_command, EveryMatchingBindingRuns)
{
  // A copy of the first binding makes two matches for one press. The search must not stop at the
  // first, and the Shift binding still stays out, so the count is 2 and not 3.
  keys.bindings.push_back({112, 0, cmd, 0});
  keys.handle_key(112, press);
  EXPECT_EQ(presses, 2);
}

TEST_F(bound_command, JoystickWindowAndTextEntryRunNothing)
{
  wins.cur_win = 13;
  keys.handle_key(112, press);
  EXPECT_EQ(presses, 0);
  wins.cur_win = 0;
  mnw.chat_typing = 1;
  keys.handle_key(112, press);
  EXPECT_EQ(presses, 0);
  // TearDown puts back only cur_win, so this flag is cleared here; left at 1, it would keep the
  // keys of later tests from running.
  mnw.chat_typing = 0;
}

TEST_F(bound_command, ReturnClosesOneFloatingWindowPerEvent)
{
  keys.bindings = {{13, 0, cmd, 0}};
  // Two open windows show that one event closes one window, the lowest index first.
  fwin.open[2] = fwin.open[5] = 1;
  keys.handle_key(13, press);
  EXPECT_EQ(fwin.open[2], 0);
  EXPECT_EQ(fwin.open[5], 1);
  // A release counts as an event of its own, so it closes the second window.
  keys.handle_key(13, release);
  EXPECT_EQ(fwin.open[5], 0);
  EXPECT_EQ(presses, 0);
  // With no floating window left open, Return gets through to its binding at last.
  keys.handle_key(13, press);
  EXPECT_EQ(presses, 1);
}

// Points the program at a temporary folder, so that keys_io reads and writes a bindings file of
// the test's own.
class key_file : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = dir.str();
    // The preferences folder has to exist first, since opening a file for writing does not create
    // its folders.
    std::filesystem::create_directories(dir.path() / prefs_path);
  }
  // TearDown runs before the dir member is destroyed, so app_path no longer names the temporary
  // folder by then.
  void TearDown() override { app_path.clear(); }
  std::filesystem::path file() const { return dir.path() / prefs_path / key_file_name; }
  // Binary mode keeps the line endings exactly as given. The unnamed stream closes at the end of
  // the statement, so the text is on disk before keys_io looks for it.
  void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  std::string read() const
  {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  temp_dir dir;
};

TEST_F(key_file, MissingOrOldFileKeepsDefaults)
{
  keys.keys_io(0);
  EXPECT_EQ(keys.bindings.size(), 133u);
  // A file of version 850 is passed over whole: its one binding is not added, and the 133 defaults
  // stay.
  write("I\n850 version\nF1 <none> sim/engines/prop_up\n");
  keys.keys_io(0);
  EXPECT_EQ(keys.bindings.size(), 133u);
  // A file of version 860 is taken at its word, so one without binding lines leaves an empty list
  // and not the defaults.
  write("I\n860 version\n");
  keys.keys_io(0);
  EXPECT_TRUE(keys.bindings.empty());
}

TEST_F(key_file, LinesBecomeBindings)
{
  // Mixed line endings must both work. Lower-case "shift" counts as no modifier, text after the
  // command is ignored, and a line with key 0 is kept. The unknown "sim/" command,
  // "sim/none/none", the line starting with #, the blank line and the line with only a key give no
  // binding.
  write("I\r\n860 version\r\n"
        "F1 CTRL+SHIFT sim/engines/throttle_down\r\n"
        "F1 shift sim/engines/throttle_down trailing comment\n"
        "numpad-7 <none> sim/general/rot_up\n"
        "KEY211 ALT my/plugin/cmd\n"
        "F2 <none> sim/no/such_command\n"
        "F2 <none> sim/none/none\n"
        "<NONE> <none> sim/engines/throttle_up\n"
        "# F3 <none> sim/engines/prop_down\n"
        "\n"
        "F4\n");
  keys.keys_io(0);
  const int down = cmnd.get_cmnd_by_name("sim/engines/throttle_down");
  // An unknown name outside "sim/" is registered during loading, so its binding is kept and the
  // name can now be found.
  const int custom = cmnd.get_cmnd_by_name("my/plugin/cmd");
  ASSERT_NE(custom, 0);
  const std::vector<std::array<int, 3>> expected = {{112, 5, down},
                                                    {112, 0, down},
                                                    {103, 0, cmnd.get_cmnd_by_name("sim/general/rot_up")},
                                                    {211, 2, custom},
                                                    {0, 0, cmnd.get_cmnd_by_name("sim/engines/throttle_up")}};
  ASSERT_EQ(keys.bindings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(keys.bindings[i].vkey, expected[i][0]) << i;
    EXPECT_EQ(keys.bindings[i].flags, expected[i][1]) << i;
    EXPECT_EQ(keys.bindings[i].cmnd_index, expected[i][2]) << i;
  }

  // Saving writes the standard form: names as the table spells them, SHIFT before CTRL, plain
  // newlines and no trailing comments.
  keys.keys_io(1);
  EXPECT_EQ(read(),
            "I\n860 version\n"
            "F1 SHIFT+CTRL sim/engines/throttle_down\n"
            "F1 <none> sim/engines/throttle_down\n"
            "Numpad-7 <none> sim/general/rot_up\n"
            "KEY211 ALT my/plugin/cmd\n"
            "<NONE> <none> sim/engines/throttle_up\n");
  // Read back, the same list.
  keys.keys_io(0);
  EXPECT_EQ(keys.bindings.size(), expected.size());
}

TEST_F(key_file, DefaultsRoundTrip)
{
  keys.set_default_bindings();
  keys.keys_io(1);
  // The text runs over the line break, so this also checks that the next binding follows directly.
  EXPECT_NE(read().find("Space SHIFT sim/operation/screenshot\nSpace CTRL"), std::string::npos);
  EXPECT_NE(read().find("F1 <none> sim/engines/throttle_down\n"), std::string::npos);
  // This is a copy, so clearing the live list leaves it whole for the comparison.
  const auto before = keys.bindings;
  keys.bindings.clear();
  keys.keys_io(0);
  ASSERT_EQ(keys.bindings.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(keys.bindings[i].vkey, before[i].vkey);
    EXPECT_EQ(keys.bindings[i].flags, before[i].flags);
    EXPECT_EQ(keys.bindings[i].cmnd_index, before[i].cmnd_index);
  }
}

TEST_F(key_file, CustomCommandsAreCapped)
{
  std::string text = "I\n860 version\n";
  // Writes 20 more new command names than one file may register.
  for (int i = 0; i < key_file_max_custom_cmnds + 20; ++i) text += "F5 <none> flood/cmd_" + std::to_string(i) + "\n";
  write(text);
  // The command list is shared with the other tests, so only the growth during the load is
  // compared.
  const int before = cmnd.count();
  keys.keys_io(0);
  EXPECT_EQ(cmnd.count() - before, key_file_max_custom_cmnds);
  // A line past the cap loses its binding too; it is not tied to some other command.
  EXPECT_EQ(keys.bindings.size(), static_cast<std::size_t>(key_file_max_custom_cmnds));
}

TEST_F(key_file, SavingWritesAsideAndKeepsTheOldFileWhenItCannot)
{
  const std::string old_text = "I\n860 version\nF1 <none> sim/engines/throttle_down\n";
  write(old_text);
  const std::filesystem::path aside = file().string() + ".tmp";
  // A folder where the temporary file goes makes the write fail before a
  // byte of the old file is touched.
  std::filesystem::create_directories(aside);
  keys.set_default_bindings();
  {
    // The catcher covers only the save that must fail; the later one has to succeed without it.
    const alert_catcher alerts;
    keys.keys_io(1);
  }
  EXPECT_EQ(read(), old_text);

  // The folder is empty, so remove can delete it and the temporary file's path is free again.
  std::filesystem::remove(aside);
  keys.keys_io(1);
  EXPECT_NE(read().find("F1 <none> sim/engines/throttle_down\n"), std::string::npos);
  // The old text already holds the F1 line, so only the greater size proves that the full default
  // list was written.
  EXPECT_GT(read().size(), old_text.size());
  // A finished save must leave no temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(aside));
}

}  // namespace
