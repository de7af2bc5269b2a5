// Menu ids from the network: only a whole decimal id runs, and it runs just
// what the menu item would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cmnd/cmnd.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/menu_net.h"
#include "support/temp_dir.h"

// Covers the way of a menu id from network bytes to the menu handler. menu_id_from_text yields a
// number only if the whole payload is a decimal id that fits in 32 bits, with nothing after it but
// zero bytes. APP_handlemenu_from_net runs such an id like the menu item and drops anything else
// with a log line.
TEST(MenuNet, ParsesOnlyWholeDecimalIds)
{
  const struct {
    // A std::string carries its own length, so the cases can hold zero bytes that would end a C
    // string.
    std::string text;
    bool good;
    int id;
  } cases[] = {
      {"1808", true, 1808},
      {"0", true, 0},
      {"-1", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {std::string("615\0", 4), true, 615},  // a C string's terminator
      {std::string("615\0\0", 5), true, 615},
      {"", false, 0},
      {"-", false, 0},
      {"+1808", false, 0},
      {" 1808", false, 0},
      {"1808 ", false, 0},
      {"1808\n", false, 0},
      {"18x08", false, 0},
      {"0x10", false, 0},
      {"1e3", false, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {std::string("\0", 1), false, 0},
      {std::string("615\0" "9", 5), false, 0},  // bytes hidden after the terminator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto id = menu_id_from_text(c.text.data(), c.text.size());
    // Has to stop the test on a mismatch, since an empty result must not be dereferenced below.
    ASSERT_EQ(id.has_value(), c.good);
    if (c.good) {
      EXPECT_EQ(*id, c.id);
    }
  }
  EXPECT_FALSE(menu_id_from_text(nullptr, 4).has_value());
}

TEST(MenuNet, AnIdFromTheNetworkActsLikeTheMenuItem)
{
  const int32_t chase = cmnd.get_cmnd_by_name("sim/view/chase");
  ASSERT_NE(chase, 0);
  // A copy of all the counts, so the comparison also shows that no other command was pressed.
  const std::vector<int32_t> before = cmnd.held_count;
  APP_handlemenu_from_net("1808", 4);
  std::vector<int32_t> expected = before;
  ++expected[static_cast<size_t>(chase)];
  EXPECT_EQ(cmnd.held_count, expected);
  EXPECT_EQ(g_last_menu_id, 1808);
}

TEST(MenuNet, BadPayloadsRunNothingAndAreLoggedOnce)
{
  temp_dir dir;
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  g_last_menu_id = 12345;
  // Starts with a valid id, which must not run on its own.
  APP_handlemenu_from_net("1808; rm -rf /", 14);
  APP_handlemenu_from_net("", 0);
  EXPECT_EQ(g_last_menu_id, 12345);
  xer.close();
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream log;
  log << in.rdbuf();
  const std::string text = log.str();
  const std::string line = "MENU message ignored";
  ASSERT_NE(text.find(line), std::string::npos);
  // Searches on from just after the first match: two bad payloads leave a single line.
  EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos);
}
