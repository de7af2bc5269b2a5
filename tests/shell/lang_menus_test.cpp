/*
 * Checks which addresses count as web addresses, how an address is handed to the opener program,
 * and how menu text files become the blocks in g_file_menus. The menu tests steer MENU_read_file
 * through the globals app_path and mnw.language. They save app_path first and restore it
 * afterwards, because it outlives the test.
 */
#include "shell/lang_menus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "ui/menu_file.h"

namespace {

std::string slurp(const std::filesystem::path& p)
{
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(GoToUrl, OnlyWebAddressesAreOpened)
{
  struct url_case {
    const char* address;
    bool opened;
  } cases[] = {
      {"https://www.zarvex.example/", true}, {"HTTP://host/path?a=1&b=2", true},
      {"file:///etc/passwd", false},         {"--help", false},
      {"javascript:alert(1)", false},        {"https://", false},
      {"", false},
  };
  for (const url_case& c : cases) EXPECT_EQ(URL_is_web_address(c.address), c.opened) << c.address;
}

TEST(GoToUrl, AddressReachesTheOpenerAsOneUnreadArgument)
{
  temp_dir dir;
  const std::string out = dir.str() + "args.txt";
  const std::string pwned = dir.str() + "pwned";
  // The script writes its argument count and its first argument to a file. An address split at its
  // spaces would raise the count above 1.
  const std::filesystem::path opener =
      dir.write("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out + "'\n");
  // A freshly written script has to be made executable before it can be started as a program.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  // The address mixes a space and quotes with a semicolon, a dollar substitution, backquotes and a
  // double ampersand. If a shell ran one of those commands, the file pwned would appear.
  const std::string address = "https://h.example/a b'c\"d;touch " + pwned + ";$(touch " + pwned + ")`touch " +
                              pwned + "`&& touch " + pwned;
  EXPECT_EQ(URL_run_opener(opener.string(), address), 0);
  EXPECT_EQ(slurp(out), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(GoToUrl, MissingOpenerIsReportedNotFatal)
{
  EXPECT_EQ(URL_run_opener("/nonexistent/zv-opener", "https://h.example/"), -1);
}

TEST(MenuFile, NumbersFollowTheMenuFileRule)
{
  struct num_case {
    const char* text;
    int value;
  } cases[] = {{"12", 12}, {"-7", -7}, {"+3", 3}, {"1+2", 112}, {"", -1}, {"-", -1},
               {"123456789", 123456789}, {"1234567890", -1}, {"12a", -1}, {"1 2", -1}};
  // A plus sign inside a number counts as the digit 1, so "1+2" gives 100 + 10 + 2 = 112. Nine
  // digits are accepted and ten are refused. Bad text gives -1, which a caller cannot tell from a
  // real -1.
  for (const num_case& c : cases) EXPECT_EQ(menu_str_to_int(c.text), c.value) << c.text;
}

TEST(MenuFile, ReadsBlocksWithTitlesItemsAndSeparators)
{
  temp_dir dir;
  dir.write("Resources/menus/English/Test.txt",
            "I\n1 Version\n\n0  File Menu\n300 Save Situation\n0 -\n  312 Quit\n-\n1 Sub menu\nx Broken id\n-\n");
  const std::string saved = app_path;
  app_path = dir.str();
  mnw.language = 0;
  // The text holds two blocks, each closed by a bare "-". The line "0 -" is an item instead, a
  // separator, so the first block has three items. "x Broken id" is kept, with id -1 for its
  // unreadable number.
  MENU_read_file("Resources/", "Test.txt");
  app_path = saved;

  ASSERT_EQ(g_file_menus.size(), 2u);
  EXPECT_EQ(g_file_menus[0].code, 0);
  EXPECT_EQ(g_file_menus[0].title, "File Menu");
  ASSERT_EQ(g_file_menus[0].items.size(), 3u);
  EXPECT_EQ(g_file_menus[0].items[1].text, "-");
  EXPECT_EQ(g_file_menus[0].items[2].id, 312);
  EXPECT_EQ(g_file_menus[1].code, 1);
  EXPECT_EQ(g_file_menus[1].items[0].id, -1);
}

TEST(MenuFile, ShippedEnglishMenusLoadAndMissingLanguageIsFatal)
{
  alert_catcher catcher;
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  mnw.language = 0;
  MACIBM_setupforlang();
  EXPECT_TRUE(catcher.alerts().empty());
  ASSERT_FALSE(g_file_menus.empty());
  EXPECT_EQ(g_file_menus[0].items[0].id, 0);  // the about box

  mnw.language = 4;  // no menus are shipped for it
  // The catcher turns a fatal alert into an exception, so the test can go on to look at the
  // alert's lines. The path in the alert is given without app_path.
  EXPECT_THROW(MENU_read_file("Resources/", "Zarvex.txt"), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts().back().lines[0], "Cannot open file!");
  EXPECT_EQ(catcher.alerts().back().lines[1], "Resources/menus/Italian/Zarvex.txt");
  mnw.language = 0;
  app_path = saved;
}

}  // namespace
