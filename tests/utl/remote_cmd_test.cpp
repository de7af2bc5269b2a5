// Remote commands: numbering, announcement to the remote-control plug-in and
// running through the command port of the real plug-in manager library.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/zvpm_manager.h"
#include "utl/remote_cmd.h"

namespace {

std::vector<int> runs;
void run_first() { runs.push_back(1); }
void run_second() { runs.push_back(2); }
void run_third() { runs.push_back(3); }

// Constructed during static initialisation, before start-up, in this order.
UTL_remote_cmd first_cmd("Test first", run_first);
UTL_remote_cmd second_cmd("Test second", run_second);
UTL_remote_cmd third_cmd("Test third", run_third);

struct announcement {
  int plugin;
  int32_t message;
  int32_t id;
  const char* name;
};
std::vector<announcement> announced;

int fake_find_plugin(const char* signature)
{
  return std::strcmp(signature, "zarvexsdk.examples.privatecommands") == 0 ? 5 : -1;
}

void fake_send(int plugin, long message, void* param)
{
  const auto* rec = static_cast<const remote_cmd_announcement*>(param);
  announced.push_back({plugin, static_cast<int32_t>(message), rec->id, rec->name});
}

TEST(RemoteCmd, StartUpAnnouncesEveryCommandAndThePortRunsThem)
{
  EXPECT_EQ(second_cmd.get_id(), first_cmd.get_id() + 1);
  EXPECT_EQ(third_cmd.get_id(), first_cmd.get_id() + 2);

  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  // Only the plug-in lookup and the message are ours; the port is the
  // manager's.
  zvpmFindPluginBySignature = fake_find_plugin;
  zvpmSendMessageToPlugin = fake_send;
  UTL_remote_cmd::init_remote_cmds();

  std::vector<int32_t> order;
  for (const announcement& a : announced)
    if (a.id >= first_cmd.get_id() && a.id <= third_cmd.get_id()) order.push_back(a.id);
  EXPECT_EQ(order, (std::vector<int32_t>{third_cmd.get_id(), second_cmd.get_id(), first_cmd.get_id()}));
  for (const announcement& a : announced) {
    EXPECT_EQ(a.plugin, 5);
    EXPECT_EQ(a.message, 0x01000000);
  }

  const zvpm_dataref port = zvpmFindDataRef("sim/private/remote/cmd_port");
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(zvpmGetDataRefTypes(port), zvpm_type_int);
  zvpmSetDatai(port, second_cmd.get_id());
  EXPECT_EQ(runs, std::vector<int>{2});
  EXPECT_EQ(zvpmGetDatai(port), 0);
  for (int nothing : {0, -1, UTL_remote_cmd::free_id}) zvpmSetDatai(port, nothing);
  EXPECT_EQ(runs, std::vector<int>{2});

  // A command made after start-up is announced at once, with its own name
  // text, and runs at once.
  announced.clear();
  static const char late_name[] = "Test late";
  static UTL_remote_cmd late(late_name, run_third);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].id, late.get_id());
  EXPECT_EQ(announced[0].name, late_name);
  zvpmSetDatai(port, late.get_id());
  EXPECT_EQ(runs, (std::vector<int>{2, 3}));

  announced.clear();
  first_cmd.publish();
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].id, first_cmd.get_id());
  EXPECT_STREQ(announced[0].name, "Test first");
}

}  // namespace
