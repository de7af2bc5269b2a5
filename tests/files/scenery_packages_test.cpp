/*
 * Runs DSF_ScanSceneryFolder on package folders made in a temporary install folder. The results
 * are read back from globals: package lists that run parallel by index, the library and the log
 * text. Plugin messages are caught by pointing zvpmEventHook at a recorder that fills g_events, so
 * the hook has to be set before the scan.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/scenery_fixture.h"
#include "plugins/zvpm_bridge.h"
#include "sim/xtim.h"

namespace {

struct plugin_event {
  int event;
  float a, b;
  std::string c;
  long d;
};
std::vector<plugin_event> g_events;

// The c argument carries a character pointer in a long. Its text is copied at once, so a recorded
// event stays readable after the sender's string is gone.
int record_event(int event, float a, float b, long c, long d)
{
  g_events.push_back({event, a, b, reinterpret_cast<const char*>(c), d});
  return 1;
}

class scenery_scan : public scenery_test {
 protected:
  // g_events outlives a single test, so it is emptied here, and the destructor unhooks the
  // recorder for the tests that follow.
  scenery_scan() { g_events.clear(); }
  ~scenery_scan() override { zvpmEventHook = nullptr; }

  void folder(const std::string& rel) { std::filesystem::create_directories(tmp.path() / rel); }
};

TEST_F(scenery_scan, packages_in_priority_order_with_their_flags)
{
  for (const char* f : {"Custom Scenery/B", "Custom Scenery/-global terrain-", "Custom Scenery/a",
                        "Custom Scenery/-global overlays-", "Custom Scenery/.hidden", "Global Scenery/X",
                        "Global Scenery/-global overlays-", "Resources/default scenery/d2",
                        "Resources/default scenery/D1"})
    folder(f);
  put("Custom Scenery/notes.txt", "a file, not a package");

  DSF_ScanSceneryFolder();

  // Order ignores case, so a precedes B. The two -global folders under Custom Scenery drop below
  // Global Scenery but keep flag 1, since the flag follows the parent folder, not the rank. The
  // hidden folder and the plain file are left out.
  const std::vector<std::string> expected = {
      "Custom Scenery/a/",
      "Custom Scenery/B/",
      "Global Scenery/-global overlays-/",
      "Global Scenery/X/",
      "Custom Scenery/-global overlays-/",
      "Custom Scenery/-global terrain-/",
      "Resources/default scenery/D1/",
      "Resources/default scenery/d2/",
  };
  EXPECT_EQ(scenery_packages, expected);
  EXPECT_EQ(package_is_custom, (std::vector<int32_t>{1, 1, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(package_problems, std::vector<int32_t>(8, 0));

  std::string listing = "I found the following scenery packages (prioritized in this order):\n";
  for (size_t i = 0; i < expected.size(); ++i) listing += "  " + std::to_string(i) + " " + expected[i] + "\n";
  EXPECT_EQ(log(), listing + "\n");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(scenery_scan, no_scenery_folders_logs_an_empty_list_and_sends_nothing)
{
  zvpmEventHook = record_event;
  DSF_ScanSceneryFolder();
  EXPECT_TRUE(scenery_packages.empty());
  EXPECT_EQ(log(), "I found the following scenery packages (prioritized in this order):\n\n");
  EXPECT_TRUE(g_events.empty());
}

TEST_F(scenery_scan, a_rescan_starts_from_nothing)
{
  folder("Custom Scenery/A");
  library("Custom Scenery/A/", "EXPORT v a.obj\n");
  DSF_ScanSceneryFolder();
  std::filesystem::remove_all(tmp.path() / "Custom Scenery/A");
  DSF_ScanSceneryFolder();
  EXPECT_TRUE(scenery_packages.empty());
  EXPECT_TRUE(dsf_library.empty());
}

TEST_F(scenery_scan, every_package_is_announced_to_the_plugins_after_the_libraries)
{
  folder("Custom Scenery/A");
  folder("Global Scenery/G");
  zvpmEventHook = record_event;
  // 45296 is 12:34:56 in seconds (43200 + 2040 + 56), exact in a float. It is reset before the
  // ASSERT, which could leave the test early.
  xtim.zulu_time_sec = 45296.0f;
  DSF_ScanSceneryFolder();
  xtim.zulu_time_sec = 0.0f;
  ASSERT_EQ(g_events.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(g_events[i].event, 12);
    EXPECT_EQ(g_events[i].a, 45296.0f);
    EXPECT_EQ(g_events[i].b, 0.0f);
    EXPECT_EQ(g_events[i].c, scenery_packages[i]);
    EXPECT_EQ(g_events[i].d, 0);
  }
}

}  // namespace
