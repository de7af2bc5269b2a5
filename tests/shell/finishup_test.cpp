#include "shell/finishup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"

namespace {

std::string read_file(const std::filesystem::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Finishup, OrderlyStopsTheThreadLayerAndClosesTheLogLast)
{
  temp_dir dir;
  cmdline.clear();
  // An orderly end saves the preferences into the install folder's output folder.
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / "Output");
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  THREAD_init();
  MACIBM_finishup(1);
  EXPECT_EQ(THREAD_is_inited(), 0);
  EXPECT_FALSE(xer.is_open());
  EXPECT_EQ(read_file(dir.path() / "Log.txt"), "Clean exit from threads.\n");
}

TEST(Finishup, EmergencyLeavesTheThreadLayerRunning)
{
  temp_dir dir;
  cmdline.clear();
  xer.open(dir.path() / "Log.txt", std::ios::trunc);
  THREAD_init();
  MACIBM_finishup(0);
  EXPECT_EQ(THREAD_is_inited(), 1);
  EXPECT_FALSE(xer.is_open());
  EXPECT_EQ(read_file(dir.path() / "Log.txt"), "");
  THREAD_shutdown();
}

}  // namespace
