#include "cmnd/cmnd.h"

#include <gtest/gtest.h>

TEST(Cmnd, IndexZeroIsTheDoNothingCommand)
{
  const cmnd_class reg;
  EXPECT_EQ(reg.paths.at(0), "sim/none/none");
  EXPECT_EQ(reg.descriptions.at(0), "Do nothing at all!");
  EXPECT_EQ(reg.get_cmnd_by_name("sim/none/none"), 0);
  EXPECT_EQ(reg.get_cmnd_by_name("sim/not/there"), 0);
}

TEST(Cmnd, LookupIsExactAndAddedCommandsFollow)
{
  cmnd_class reg;
  const int before = reg.count();
  const int a = reg.add_cmd("my/plugin/go", "Go.");
  EXPECT_EQ(a, before);
  EXPECT_EQ(reg.names.at(a), "DYNAMIC");
  EXPECT_EQ(reg.flags.at(a), 2);
  EXPECT_EQ(reg.get_cmnd_by_name("my/plugin/go"), a);
  EXPECT_EQ(reg.get_cmnd_by_name("My/plugin/go"), 0);
  EXPECT_EQ(reg.get_cmnd_by_name("my/plugin/go/"), 0);
}

TEST(Cmnd, ListsOneLevelOfTheTree)
{
  cmnd_class reg;
  reg.add_cmd("sim/operation/quit", "");
  reg.add_cmd("sim/operation/pause_toggle", "");
  reg.add_cmd("sim/view/forward", "");
  reg.add_cmd("sim/operation", "");  // a command named like a group

  std::vector<std::string> out{"stale"};
  const struct {
    const char* prefix;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {"sim/"}},
      {"sim/", {"none/", "operation/", "view/", "operation"}},
      {"sim/operation/", {"quit", "pause_toggle"}},
      {"sim/op", {"eration/", "eration"}},
      {"sim/operation/quit", {}},
      {"other/", {}},
  };
  for (const auto& c : cases) {
    reg.get_cmds_in_path(c.prefix, out);
    EXPECT_EQ(out, c.expected) << c.prefix;
  }
}
