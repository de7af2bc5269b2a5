/*
 * Covers the two decisions of the update check. GUI_list_offers_update reads a server list file
 * and tells whether its final version is newer, and ABOUT_update_host chooses the host to ask. The
 * host tests change the globals cmdline and stg, so they put them back in order at the end.
 */
#include "shell/standard_gui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/about_box.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"

namespace {

TEST(UpdateCheck, OffersOnlyANewerFinalVersionFromAnAcceptedList)
{
  struct row {
    const char* body;
    int version_final;
    bool offered;
  };
  const std::string header = "I\n820 servers\nSERVERS\n\n";
  // The number is stored even when it is not newer, as 100005 shows. A larger beta number is
  // ignored, and tabs separate words as well as spaces do. The keyword must be a whole word at the
  // start of its line, leading blanks aside, so the last two rows find nothing.
  const row rows[] = {
      {"FINAL 10.05\nFINAL_VERSION 100005\n", 100005, false},
      {"FINAL_VERSION 100006\n", 100006, true},
      {"BETA_VERSION 200000\n\tFINAL_VERSION\t100007\n", 100007, true},
      {"FINAL_VERSIONS 200000\n", -1, false},
      {"\x01\xff garbage FINAL_VERSION 100009\n", -1, false},
  };
  temp_dir dir;
  for (const row& r : rows) {
    const std::string path = dir.write("server_list_10.txt", header + r.body).string();
    // Starts at -1 for each row, so a list without a usable version is seen to leave it alone.
    int version_final = -1;
    EXPECT_EQ(GUI_list_offers_update(path, version_final), r.offered) << r.body;
    EXPECT_EQ(version_final, r.version_final) << r.body;
  }
}

TEST(UpdateCheck, RejectedOrMissingListKeepsTheKnownVersion)
{
  temp_dir dir;
  // Both lists carry 100006, which would be offered under an accepted header. The refusal thus
  // comes from the 810 here and from the word SERVER in the next one.
  const std::string old = dir.write("old.txt", "I\n810 servers\nSERVERS\n\nFINAL_VERSION 100006\n").string();
  const std::string wrong_type = dir.write("type.txt", "I\n820 servers\nSERVER\n\nFINAL_VERSION 100006\n").string();
  for (const std::string& path : {old, wrong_type, dir.str() + "missing.txt"}) {
    int version_final = -1;
    EXPECT_FALSE(GUI_list_offers_update(path, version_final)) << path;
    EXPECT_EQ(version_final, -1) << path;
  }
}


// The check asks a server only when one is named: the option for the run
// wins over the preference, and nothing is named by default.
TEST(UpdateCheck, HostComesFromTheOptionElseThePreferenceElseNone)
{
  struct row {
    const char* option;  // null: not given
    const char* setting;
    const char* host;
  };
  // An option given with an empty value still beats the preference and names no host, so "given
  // but empty" differs from "not given".
  const row rows[] = {
      {nullptr, "", ""},
      {nullptr, "mirror.example", "mirror.example"},
      {"--update_host=127.0.0.1", "mirror.example", "127.0.0.1"},
      {"--update_host=", "mirror.example", ""},
  };
  // Uses a fresh record, because stg may have been changed by earlier tests.
  EXPECT_EQ(stg_record{}.update_host, "");
  const std::string saved = stg.update_host;
  for (const row& r : rows) {
    std::vector<const char*> argv = {"Zarvex"};
    if (r.option) argv.push_back(r.option);
    // Cleared for each row, so an option from the row before cannot carry over.
    cmdline.clear();
    cmdline.init_unix(static_cast<int>(argv.size()), argv.data());
    stg.update_host = r.setting;
    EXPECT_EQ(ABOUT_update_host(), r.host) << (r.option ? r.option : "(none)") << " / " << r.setting;
  }
  cmdline.clear();
  stg.update_host = saved;
}

}  // namespace
