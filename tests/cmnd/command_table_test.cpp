// The built-in command table and the old names: the data every stored key
// binding, panel, object and plug-in relies on by index or by path.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "cmnd/cmnd.h"
#include "cmnd/command_aliases.h"
#include "cmnd/default_commands.h"

namespace {

// Indexes and paths are what stored bindings refer to, so the count is fixed and a duplicate name
// or path fails here. A wrong count ends the test before the loop reads the table.
TEST(CommandTable, HoldsUniqueShortSimPathsAndNames)
{
  ASSERT_EQ(default_command_count, 933);
  std::set<std::string> names, paths;
  for (int i = 0; i < default_command_count; ++i) {
    const default_command_rec& r = default_commands[i];
    const std::string path = r.path;
    // insert reports false in second when the value is already in the set.
    EXPECT_TRUE(names.insert(r.name).second) << i << " " << r.name;
    EXPECT_TRUE(paths.insert(path).second) << i << " " << path;
    // rfind with start 0 can match at the very beginning alone, so this is a test for the prefix.
    EXPECT_EQ(path.rfind("sim/", 0), 0u) << i;
    EXPECT_LE(path.size(), 42u) << i;
    const std::string description = r.description;
    EXPECT_FALSE(description.empty()) << i;
    EXPECT_LE(description.size(), 109u) << i;
  }
}

TEST(CommandTable, OnlyTheListedCommandsAreOfferedForJoystickButtons)
{
  // Both ends of a pair belong to the range: {4, 5} is two commands and {0, 0} is one.
  const std::pair<int, int> offered[] = {
      {0, 0},     {4, 5},     {7, 18},    {20, 25},   {75, 76},   {259, 267}, {276, 284}, {286, 288},
      {294, 300}, {306, 307}, {310, 312}, {315, 320}, {322, 324}, {326, 329}, {333, 334}, {379, 387},
      {400, 404}, {457, 457}, {486, 486}, {511, 518}, {523, 526}, {538, 538}, {542, 544}, {547, 551},
      {554, 563}, {569, 571}, {576, 577}, {581, 581}, {836, 836}, {838, 866}, {879, 879}, {881, 883},
      {922, 922}};
  std::set<int> expected;
  for (const auto& [lo, hi] : offered)
    for (int i = lo; i <= hi; ++i) expected.insert(i);
  // Checks the list above before it is used: overlapping ranges or a mistyped end would normally
  // change the total.
  ASSERT_EQ(expected.size(), 159u);
  // A listed command must have flags 3 and any other 2, so a command wrongly offered fails as well
  // as one left out.
  for (int i = 0; i < default_command_count; ++i)
    EXPECT_EQ(default_commands[i].flags, expected.count(i) ? 3 : 2) << i << " " << default_commands[i].path;
}

// A key may occur several times as long as its modifiers differ: the space bar has separate
// bindings with shift, with control, and with shift, alt and control together.
TEST(CommandTable, DefaultKeysAreDistinct)
{
  std::set<std::pair<int, int>> bindings;
  for (int i = 0; i < default_command_count; ++i) {
    const default_command_rec& r = default_commands[i];
    // Key 0 means that there is no default key. Such commands share the pair 0, 0, so they are
    // kept out of the set, and a modifier without a key is an error.
    if (r.key == 0) {
      EXPECT_EQ(r.modifiers, 0) << i;
      continue;
    }
    EXPECT_TRUE(bindings.emplace(r.key, r.modifiers).second) << i << " " << r.path;
  }
  // 133 of the 933 commands have a default key.
  EXPECT_EQ(bindings.size(), 133u);
}

// Pins sample rows across the whole table, so an entry inserted or removed in the middle shows up
// as shifted paths from there on.
TEST(CommandTable, SpotChecks)
{
  constexpr int shift = cmnd_mod_shift, alt = cmnd_mod_alt, ctrl = cmnd_mod_control;
  // A null name or description means that the row doesn't check it. Modifiers are bits joined with
  // |, so shift | ctrl needs both keys.
  const struct {
    int index;
    const char* name;
    const char* path;
    const char* description;  // null where the wording is our own
    int key, modifiers;
  } cases[] = {
      {0, "cmnd_nothing", "sim/none/none", "Do nothing at all!", 0, 0},
      {1, "cmnd_scrshot", "sim/operation/screenshot", nullptr, ' ', shift},
      {2, "cmnd_qtim", "sim/operation/quicktime_record_toggle", nullptr, ' ', ctrl},
      {3, "cmnd_quit", "sim/operation/quit", "Quit the simulation.", 0, 0},
      {8, nullptr, "sim/engines/throttle_down", nullptr, 112, 0},
      {10, nullptr, "sim/engines/prop_down", "Prop coarse a bit", 114, 0},
      {23, nullptr, "sim/engines/thrust_reverse_hold", nullptr, 0, 0},
      {82, nullptr, "sim/starters/engage_starter_8", nullptr, '8', ctrl},
      {274, nullptr, "sim/flight_controls/rudder_rgt", nullptr, 0, 0},
      {289, nullptr, "sim/view/3d_cockpit_hold_angle", nullptr, 'O', 0},
      {378, nullptr, "sim/fuel/fuel_pump_8_prime", nullptr, 0, 0},
      {484, nullptr, "sim/pressurization/test", "Pressurization test.", 0, 0},
      {508, nullptr, "sim/HUD/brightness_toggle", nullptr, 186, 0},
      {519, nullptr, "sim/instruments/panel_bright_down", nullptr, 183, shift | ctrl},
      {528, nullptr, "sim/instruments/thermo_units_toggle", "Toggle english/metric thermometer.", 0, 0},
      {536, nullptr, "sim/flight_controls/tailhook_down", nullptr, 'Q', alt},
      {579, nullptr, "sim/autopilot/servos_fdir_yawd_off", nullptr, 0, 0},
      {580, nullptr, "sim/autopilot/servos_fdir_yawd_trim_off", "Disco servos, flt dir, yawdamp, trim.", 0, 0},
      {666, nullptr, "sim/radios/actv_adf2_hundreds_down", nullptr, 0, 0},
      {782, nullptr, "sim/FMS/ls_5r", nullptr, 0, 0},
      {836, nullptr, "sim/operation/pause_toggle", nullptr, 'P', 0},
      {848, "cmnd_gen_aft", "sim/general/backward", nullptr, 183, 0},
      {864, "cmnd_v_rot_DN", "sim/general/rot_down_fast", nullptr, 'F', shift},
      {879, nullptr, "sim/operation/contact_atc", nullptr, 13, 0},
      {890, nullptr, "sim/operation/cycle_dump", "Print out a cycle dump for this frame.", 'M', shift},
      {891, "cmnd_panelshot", "sim/operation/make_panel_previews", nullptr, ' ', shift | alt | ctrl},
      {911, nullptr, "sim/operation/slider_16", nullptr, 127, shift},
      {920, nullptr, "sim/operation/dev_console", "Toggle dev console.", 0, 0},
      {921, nullptr, "sim/general/action", nullptr, ' ', 0},
      {922, nullptr, "sim/replay/replay_toggle", nullptr, 'R', ctrl},
      {927, "rep_pause", "sim/replay/rep_pause", "Replay mode: pause.", 0, 0},
      {932, "rep_play_movie", "sim/replay/play_for_movie", nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    const default_command_rec& r = default_commands[c.index];
    EXPECT_STREQ(r.path, c.path) << c.index;
    // EXPECT_STREQ takes null as different from any string, so the unchecked fields have to be
    // skipped.
    if (c.name) {
      EXPECT_STREQ(r.name, c.name) << c.index;
    }
    if (c.description) {
      EXPECT_STREQ(r.description, c.description) << c.index;
    }
    EXPECT_EQ(r.key, c.key) << c.index;
    EXPECT_EQ(r.modifiers, c.modifiers) << c.index;
  }
}

TEST(CommandTable, ReplayCommandsCarryTheirOwnPrefix)
{
  // These are the last ten entries of the table. Index 922, "sim/replay/replay_toggle", lies under
  // the same folder but outside this range.
  for (int i = 923; i <= 932; ++i) EXPECT_EQ(std::string(default_commands[i].name).rfind("rep_", 0), 0u) << i;
}

// An old name must lead to a table entry and must not be a current path as well: aliases win in
// lookups, so such a name would hide the command that really has that path.
TEST(CommandAliases, AreOldNamesOfBuiltInCommands)
{
  const cmnd_class reg;
  ASSERT_EQ(reg.aliases.size(), 118u);
  // The registry is fresh, so its paths are those of the built-in table.
  std::set<std::string> paths(reg.paths.begin(), reg.paths.end());
  for (int i = 0; i < command_alias_count; ++i) {
    const command_alias_rec& a = command_aliases[i];
    EXPECT_EQ(paths.count(a.old_name), 0u) << a.old_name;
    EXPECT_GE(a.index, 0);
    EXPECT_LT(a.index, default_command_count);
  }
  // Several old names may lead to one command. Three of them stand for 578, among them
  // "sim/autopilot/disconnect".
  EXPECT_EQ(std::count_if(reg.aliases.begin(), reg.aliases.end(), [](const auto& a) { return a.second == 578; }), 3);
}

}  // namespace
