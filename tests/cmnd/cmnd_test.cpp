// The registry's lookups, additions, tree listing, filtering and completion.
#include "cmnd/cmnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// A lookup needs the exact text: another case or a trailing space misses. A miss returns 0, which
// is also the index of "sim/none/none", so the result alone can't tell the two apart. Old names
// such as "sim/electrical/APU on" are found as well.
TEST(Cmnd, LookupRules)
{
  const cmnd_class reg;
  const struct {
    const char* name;
    int32_t index;
  } cases[] = {
      {"sim/none/none", 0},
      {"sim/operation/quit", 3},
      {"sim/operation/Quit", 0},  // case matters
      {"sim/operation/quit ", 0},
      {"", 0},
      {"sim/not/there", 0},
      {"sim/electrical/APU on", 445},
      {"sim/autopilot/disconnect", 578},
      {"sim/-none-/-none-", 0},
      {"sim/operation/rep_end", 931},
      {"sim/radios/transponder_ones_up", 722},
      {"sim/ignition/engine_off_8", 34},
      {"sim/starters/engage_start_run_1", 75},
      {"sim/replay/play_for_movie", 932},
  };
  for (const auto& c : cases) EXPECT_EQ(reg.get_cmnd_by_name(c.name), c.index) << '"' << c.name << '"';
}

// The table fills indexes 0 to 932, so the first addition gets 933. add_cmd hands out a new index
// even for a path that exists, but lookups keep returning the earlier one; the duplicate can be
// reached by its index alone.
TEST(Cmnd, AddedCommandsFollowTheTableAndDuplicatesAreNeverFound)
{
  cmnd_class reg;
  const int32_t a = reg.add_cmd("my/plugin/go", "Go.");
  EXPECT_EQ(a, 933);
  EXPECT_EQ(reg.names.at(a), "DYNAMIC");
  // 2 is also the flag value of the table's commands that are not offered for joystick buttons.
  EXPECT_EQ(reg.flags.at(a), 2);
  EXPECT_EQ(reg.held_count.at(a), 0);
  EXPECT_EQ(reg.get_cmnd_by_name("my/plugin/go"), a);

  EXPECT_EQ(reg.add_cmd("sim/operation/quit", "Again."), 934);
  EXPECT_EQ(reg.get_cmnd_by_name("sim/operation/quit"), 3);
  EXPECT_EQ(reg.add_cmd("my/plugin/go", ""), 935);
  EXPECT_EQ(reg.get_cmnd_by_name("my/plugin/go"), a);
  EXPECT_EQ(reg.count(), 936);
}

// "sim/autopilot/disconnect" is an old name that leads to 578. Adding a real command with that
// path doesn't take the name over; alias_cmd has to point it at the new index.
TEST(Cmnd, AliasesWinAndCanBeReplaced)
{
  cmnd_class reg;
  const int32_t added = reg.add_cmd("sim/autopilot/disconnect", "");
  EXPECT_EQ(reg.get_cmnd_by_name("sim/autopilot/disconnect"), 578);
  reg.alias_cmd("sim/autopilot/disconnect", added);
  EXPECT_EQ(reg.get_cmnd_by_name("sim/autopilot/disconnect"), added);
  // The entry was replaced and not doubled, so the number of aliases is that of a fresh registry.
  EXPECT_EQ(reg.aliases.size(), 118u);
}

// Unlike add_cmd, find_or_add returns the existing index, and the description given the second
// time is ignored.
TEST(Cmnd, FindOrAddAttachesToTheTable)
{
  cmnd_class reg;
  EXPECT_EQ(reg.find_or_add("sim/operation/quit", "Other words."), 3);
  EXPECT_EQ(reg.descriptions[3], "Quit the simulation.");
  // For these two names 0 is the real answer and not a miss, so nothing may be added for them.
  EXPECT_EQ(reg.find_or_add("sim/none/none", ""), 0);
  EXPECT_EQ(reg.find_or_add("sim/-none-/-none-", ""), 0);
  EXPECT_EQ(reg.count(), 933);

  const int32_t mine = reg.find_or_add("my/thing", "Mine.");
  EXPECT_EQ(mine, 933);
  EXPECT_EQ(reg.find_or_add("my/thing", "Again."), mine);
  EXPECT_EQ(reg.count(), 934);
}

bool begins_with(const std::vector<std::string>& v, const std::vector<std::string>& head)
{
  // The size is tested first because std::equal reads as many elements from v as head has.
  return v.size() >= head.size() && std::equal(head.begin(), head.end(), v.begin());
}

TEST(Cmnd, ListsOneLevelOfTheTree)
{
  cmnd_class reg;
  // The old entry proves that the call clears the list before filling it.
  std::vector<std::string> out{"stale"};
  reg.get_cmds_in_path("", out);
  EXPECT_EQ(out, std::vector<std::string>{"sim/"});

  reg.get_cmds_in_path("sim/", out);
  EXPECT_TRUE(begins_with(out, {"none/", "operation/", "fadec/", "engines/", "magnetos/", "starters/", "igniters/"}));
  // Many commands lie under this folder, yet it is listed once.
  EXPECT_EQ(std::count(out.begin(), out.end(), "operation/"), 1);

  reg.get_cmds_in_path("sim/operation/", out);
  EXPECT_TRUE(begins_with(out, {"screenshot", "quicktime_record_toggle", "quit", "pause_toggle"}));

  reg.get_cmds_in_path("sim/op", out);
  // The path may stop in the middle of a word; the entries are what follows it, up to and
  // including the next slash.
  EXPECT_EQ(out, std::vector<std::string>{"eration/"});

  reg.get_cmds_in_path("sim/operation/quit", out);
  EXPECT_TRUE(out.empty());

  reg.add_cmd("sim/operation", "");  // a command named like a folder
  reg.add_cmd("my/plugin/go", "");
  reg.get_cmds_in_path("sim/op", out);
  // The slash tells the folder from the command of the same name.
  EXPECT_EQ(out, (std::vector<std::string>{"eration/", "eration"}));
  reg.get_cmds_in_path("", out);
  EXPECT_EQ(out, (std::vector<std::string>{"sim/", "my/"}));
}

TEST(Cmnd, FiltersByEveryWordIgnoringCase)
{
  const cmnd_class reg;
  std::vector<std::string> out{"stale"};
  // White space at the ends and between words doesn't matter, and a path has to contain both
  // words. The result keeps the registry's order.
  reg.get_cmnds_by_filter(" \t THROTTLE   up\n", out);
  std::vector<std::string> expected{"sim/engines/throttle_up"};
  for (int i = 1; i <= 8; ++i) expected.push_back("sim/engines/throttle_up_" + std::to_string(i));
  EXPECT_EQ(out, expected);

  reg.get_cmnds_by_filter("  \t ", out);
  // With no words there is nothing to fail on, so all paths pass.
  EXPECT_EQ(out, reg.paths);

  reg.get_cmnds_by_filter("apu ON", out);
  // The words need not be next to each other, so "APU_generator_on" matches too.
  EXPECT_EQ(out, (std::vector<std::string>{"sim/electrical/APU_on", "sim/electrical/APU_generator_on"}));

  reg.get_cmnds_by_filter("sim/operation/quit_and_a_lot_more_text_than_any_path_has", out);
  EXPECT_TRUE(out.empty());
}

TEST(Cmnd, CompletesToTheLongestSharedBeginning)
{
  const cmnd_class reg;
  // found says whether some path begins with the text, even if nothing could be added.
  // "sim/operation/qu" grows by one letter, because "quit" and "quicktime_record_toggle" part
  // after "qui".
  const struct {
    const char* text;
    const char* completed;
    int found;
  } cases[] = {
      {"sim/operation/qu", "sim/operation/qui", 1},
      {"sim/none", "sim/none/none", 1},
      {"sim/operation/quit", "sim/operation/quit", 1},
      {"sim/engines/throttle_up_", "sim/engines/throttle_up_", 1},
      {"sim/electrical/APU o", "sim/electrical/APU o", 0},  // old names are not completed
      {"nothing/", "nothing/", 0},
      {"", "sim/", 1},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(reg.tab_complete_cmnd(text), c.found) << c.text;
    EXPECT_EQ(text, c.completed) << c.text;
  }
}

// Lookups must keep giving right answers while another thread grows the registry by 2000 commands.
TEST(Cmnd, LookupsOnWorkersWhileTheMainThreadAdds)
{
  cmnd_class reg;
  // Four workers may write this flag at once, so it is atomic; it is checked after they have been
  // joined.
  std::atomic<bool> wrong{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      for (int i = 0; i < 2000; ++i)
        if (reg.get_cmnd_by_name("sim/operation/quit") != 3 || reg.get_cmnd_by_name("sim/fuel/fuel_selector_2") != 337)
          wrong = true;
    });
  for (int i = 0; i < 2000; ++i) reg.add_cmd("my/added/" + std::to_string(i), "");
  for (std::thread& w : workers) w.join();
  EXPECT_FALSE(wrong);
  EXPECT_EQ(reg.get_cmnd_by_name("my/added/1999"), 933 + 1999);
}

}  // namespace
