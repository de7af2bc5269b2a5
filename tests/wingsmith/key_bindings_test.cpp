// Wingsmith's commands and keys: its 28 commands, and the 26 built-in
// bindings of those with a default key; no key file is read or written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cmnd/cmnd.h"
#include "input/keys.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"

namespace {

TEST(WingsmithKeys, TheBuiltInBindingsAreTheCommandsWithAKey)
{
  temp_dir dir;
  const std::string saved_app_path = app_path;
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / prefs_path);
  dir.write(prefs_path + key_file_name, "I\n860 version\nF1 <none> sim/general/left\n");
  ASSERT_EQ(cmnd.count(), 28);
  for (int i = 0; i < cmnd.count(); ++i) EXPECT_EQ(cmnd.get_cmnd_by_name(cmnd.paths[static_cast<std::size_t>(i)]), i);
  keys.keys_io(0);
  ASSERT_EQ(keys.bindings.size(), 26u);
  // Rows 0 and 3 (nothing, quit) have no key; the rest keep table order.
  EXPECT_EQ(keys.bindings.front().cmnd_index, 1);
  EXPECT_EQ(keys.bindings[1].cmnd_index, 2);
  EXPECT_EQ(keys.bindings[2].cmnd_index, 4);
  EXPECT_EQ(keys.bindings.back().cmnd_index, 27);
  const auto files_before = std::distance(std::filesystem::directory_iterator(dir.path() / prefs_path), {});
  keys.keys_io(1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / prefs_path), {}), files_before);
  app_path = saved_app_path;
}

}  // namespace
