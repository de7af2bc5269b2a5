// Re-saving a folder tree of airfoil files: the files in name order without
// regard to case, then the sub-folders' files depth first; old files come
// out in the current version, other files and refused ones keep their bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "afl_batch.h"
#include "afl_settings.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

TEST(BatchResave, FilesAreWrittenBackInOrderAndOldOnesBecomeCurrent)
{
  temp_dir dir;
  const std::string saved_app_path = app_path;
  app_path = dir.str();
  alert_catcher alerts;
  aifl_one = aifl_one_class{};
  reset_to_default();
  save_foil_with_path("Airfoils/A.afl");
  std::string current = file_bytes(dir.path() / "Airfoils/A.afl");
  // b.AFL is a version-700 file: no outline rows.
  std::string old = current;
  old.replace(old.find("900 version"), 11, "700 version");
  std::size_t cut = 0;
  for (int line = 0; line < 726; ++line) cut = old.find('\n', cut) + 1;
  old.resize(cut);
  dir.write("Airfoils/b.AFL", old);
  dir.write("Airfoils/c.txt", "not an airfoil");
  dir.write("Airfoils/.hidden.afl", old);
  dir.write("Airfoils/d/e.afl", old);
  const std::string refused = "I\n800 version\n1234 device type code\n";
  dir.write("Airfoils/d/f.afl", refused);

  std::vector<std::string> handled;
  AFL_resave_level("Airfoils/", [&] { handled.push_back(stls.afl_path); });
  app_path = saved_app_path;

  const std::vector<std::string> order = {"Airfoils/A.afl", "Airfoils/b.AFL", "Airfoils/d/e.afl", "Airfoils/d/f.afl"};
  EXPECT_EQ(handled, order);
  EXPECT_EQ(file_bytes(dir.path() / "Airfoils/A.afl"), current);
  EXPECT_EQ(file_bytes(dir.path() / "Airfoils/b.afl").rfind("I\n900 version\n", 0), 0u);
  EXPECT_EQ(file_bytes(dir.path() / "Airfoils/d/e.afl"), file_bytes(dir.path() / "Airfoils/b.afl"));
  EXPECT_EQ(file_bytes(dir.path() / "Airfoils/d/f.afl"), refused);
  EXPECT_EQ(file_bytes(dir.path() / "Airfoils/.hidden.afl"), old);
  EXPECT_EQ(file_bytes(dir.path() / "Airfoils/c.txt"), "not an airfoil");
  EXPECT_EQ(afl_stg.foil_changed, 0);
}

}  // namespace
