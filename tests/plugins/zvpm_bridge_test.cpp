/*
 * Checks the bridge between the simulator and the plug-in manager in two states. Before a manager
 * is loaded, the entry-point globals answer with fixed defaults. After that, a function is bound
 * by its symbol name through the zvpm_entry_points table, or put straight into a global as done
 * here for the event hook, and calls reach it.
 */
#include "plugins/zvpm_bridge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ZvpmBridge, StandInsDoNothingUntilAManagerIsLoaded)
{
  EXPECT_EQ(zvpmRegisterDataAccessor("sim/x", zvpm_type_float, 1, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(zvpmUnregisterDataAccessor(nullptr), 1);
  EXPECT_EQ(zvpmFindDataRef("sim/x"), nullptr);
  EXPECT_EQ(zvpmFindPluginBySignature("zarvexsdk.examples.DataRefEditor"), -1);
  zvpmSendMessageToPlugin(0, 0x01000000, nullptr);
  EXPECT_EQ(ZVPEventHook(12, 0.0f, 0.0f, 0, 0), 1);
}

int fake_find(const char*) { return 3; }
// Two arguments show in the result, so event 12 with c 4 gives 12 * 10 + 4 = 124.
int fake_hook(int event, float, float, long c, long) { return event * 10 + static_cast<int>(c); }

TEST(ZvpmBridge, EntryPointsBindByTheirSymbolNames)
{
  std::set<std::string> names;
  for (const zvpm_entry_point& e : zvpm_entry_points)
    names.insert(e.symbol);
  // The set drops duplicates, so equal sizes mean that no symbol is listed twice.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(zvpm_entry_point_count));
  EXPECT_TRUE(names.count("ZVPMRegisterDataAccessor"));
  EXPECT_TRUE(names.count("ZVPMSetDatavf"));

  for (const zvpm_entry_point& e : zvpm_entry_points)
    if (std::string(e.symbol) == "ZVPMFindPluginBySignature")
      e.bind(reinterpret_cast<void*>(fake_find));
  EXPECT_EQ(zvpmFindPluginBySignature("any"), 3);

  zvpmEventHook = fake_hook;
  EXPECT_EQ(ZVPEventHook(12, 1.0f, 0.0f, 4, 0), 124);
}

}  // namespace
