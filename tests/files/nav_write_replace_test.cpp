// The navaid and fix files are written whole under a temporary name and
// then renamed over the old file, so a write cut short never leaves a
// half file in place of the data that was there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "nav_file_fixture.h"
#include "support/alert_catcher.h"

namespace {

using NavWriteReplace = nav_file_test;

ino_t inode_of(const std::filesystem::path& p)
{
  struct stat st {};
  return stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(NavWriteReplace, EachFileIsReplacedByANewOneAndNoTemporaryIsLeft)
{
  struct row {
    const char* name;
    const char* before;
    int (*io)(int);
  };
  const row rows[] = {
      {"earth_fix.dat", "I\n600 Version\n   47.000000  -122.000000 OLDFX\n99\n", IO_fix},
      {"earth_nav.dat", "I\n810 Version\n99\n", IO_nav},
  };
  for (const row& r : rows) {
    put_data(r.name, r.before);
    ASSERT_EQ(r.io(nav_io_read), 1) << r.name;
    const std::filesystem::path file = tmp.path() / data_path / r.name;
    const ino_t old_inode = inode_of(file);
    // Keep the old file's inode alive so a new file cannot reuse it.
    const std::filesystem::path kept = tmp.path() / (std::string(r.name) + ".old");
    std::filesystem::create_hard_link(file, kept);
    vec_fix.push_back({10.0f, 20.0f, "NEWFX"});
    EXPECT_EQ(r.io(nav_io_write), 1) << r.name;
    EXPECT_NE(inode_of(file), old_inode) << r.name << " was written over in place";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << r.name;
    EXPECT_EQ(std::filesystem::file_size(kept), std::string(r.before).size()) << r.name;
  }
}

TEST_F(NavWriteReplace, AFailedReplaceKeepsWhatStoodThereAndRemovesTheTemporary)
{
  // A folder in the file's place cannot be renamed over.
  std::filesystem::create_directories(tmp.path() / data_path / "earth_fix.dat");
  vec_fix.assign(1, {47.5f, -122.25f, "ABCDE"});
  alert_catcher catcher;
  EXPECT_EQ(IO_fix(nav_io_write), 1);
  EXPECT_EQ(catcher.alerts().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / data_path / "earth_fix.dat"));
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / data_path / "earth_fix.dat.tmp"));
}

}  // namespace
