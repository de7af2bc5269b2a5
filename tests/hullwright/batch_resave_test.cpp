// Re-saving every aircraft of a folder tree: each file that reads is
// written back loadable and keeps a copy of its old self, a second run
// changes nothing, a file that cannot be read keeps its bytes, and a link
// back up the tree is walked once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fm/flt.h"
#include "hwr_acf_io.h"
#include "hwr_batch.h"
#include "hwr_settings.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/file_bytes.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

namespace {

class BatchResave : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved = app_path;
    app_path = dir.str();
    veh.assign(2, veh_class{});
    flt.assign(2, flt_class{});
    veh[0].veh_clear(0);
    hwr_stg = hwr_settings{};
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
    app_path = saved;
  }
  temp_dir dir;
  std::string saved;
};

TEST_F(BatchResave, EveryReadableFileIsWrittenBackAndASecondRunChangesNothing)
{
  put_install_aircraft(dir.path(), "Aircraft/A/A.acf");
  put_install_aircraft(dir.path(), "Aircraft/B/sub/B.acf");
  dir.write("Aircraft/B/bad.acf", "refused\n");
  std::filesystem::create_directory_symlink(dir.path() / "Aircraft", dir.path() / "Aircraft/B/loop");
  alert_catcher alerts;
  int frames = 0;
  EXPECT_EQ(handle_level("Aircraft/", [&] { ++frames; }), 2);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(file_bytes(dir.path() / "Aircraft/B/bad.acf"), "refused\n");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Aircraft/A/A.acf.bak"));
  EXPECT_EQ(hwr_stg.batch_running, 0);

  const std::string a = file_bytes(dir.path() / "Aircraft/A/A.acf"), b = file_bytes(dir.path() / "Aircraft/B/sub/B.acf");
  EXPECT_EQ(handle_level("Aircraft/", {}), 2);
  EXPECT_EQ(file_bytes(dir.path() / "Aircraft/A/A.acf"), a);
  EXPECT_EQ(file_bytes(dir.path() / "Aircraft/B/sub/B.acf"), b);
  veh[0].acf_path_rel = "Aircraft/B/sub/B.acf";
  EXPECT_EQ(read_acf(1), 1);
}

TEST_F(BatchResave, AnEmptyFolderRunsNoFrames)
{
  std::filesystem::create_directories(dir.path() / "Aircraft");
  int frames = 0;
  EXPECT_EQ(handle_level("Aircraft/", [&] { ++frames; }), 0);
  EXPECT_EQ(frames, 0);
}

}  // namespace
