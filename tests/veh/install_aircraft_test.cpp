// Every aircraft file the install folder ships loads through the reader,
// finds its airfoils and passes the design checks; each category folder the
// simulator searches holds one, and the default aircraft is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "v9_fixture.h"
#include "veh/veh.h"
#include "veh/veh_wing_in_use.h"

namespace {

// The repository's install folder: tests/data sits two levels below it.
std::filesystem::path repo_install()
{
  return std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() / "install";
}

// The aircraft files under install/Aircraft, relative to the install folder.
std::vector<std::string> install_aircraft_files()
{
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(repo_install() / acf_path))
    if (entry.path().extension() == ".acf")
      files.push_back(std::filesystem::relative(entry.path(), repo_install()).generic_string());
  return files;
}

class InstallAircraft : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = repo_install().string() + "/";
  }
  void TearDown() override { app_path = saved_app_path_; }

  captured_log log_;  // keeps load problems out of the install folder's log
  std::string saved_app_path_;
};

TEST_F(InstallAircraft, EveryFileLoadsWithItsAirfoilsAndPassesTheChecks)
{
  const std::vector<std::string> files = install_aircraft_files();
  ASSERT_FALSE(files.empty());
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    alert_catcher alerts;
    auto v = std::make_unique<veh_class>();
    v->veh_clear(0);
    v->acf_path_rel = path;
    int result = 0;
    ASSERT_NO_THROW(result = v->IO_veh(0));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(v->file_version, 1002);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_EQ(v->is_valid, 1) << log_.text();
    EXPECT_EQ(v->needs_save, 0);

    int surfaces = 0;
    for (int w = 0; w < veh_wings; ++w) {
      if (!veh_wing_in_use(*v, w)) continue;
      ++surfaces;
      const veh_wing_class& g = v->wing[static_cast<std::size_t>(w)];
      SCOPED_TRACE(w);
      EXPECT_NE(g.afl_R0, nullptr);
      EXPECT_NE(g.afl_R1, nullptr);
      EXPECT_NE(g.afl_T0, nullptr);
      EXPECT_NE(g.afl_T1, nullptr);
    }
    // Blades or wings, and a tail.
    EXPECT_GE(surfaces, 3);
  }
}

TEST_F(InstallAircraft, TheDefaultAndEveryCategoryFolderHaveAnAircraft)
{
  EXPECT_TRUE(std::filesystem::is_regular_file(repo_install() / acf_path_def));
  const std::vector<std::string> files = install_aircraft_files();
  for (const char* category : {"General Aviation/", "Heavy Metal/", "Helicopters/"}) {
    const std::string folder = acf_path + category;
    bool found = false;
    for (const std::string& f : files) found = found || f.compare(0, folder.size(), folder) == 0;
    EXPECT_TRUE(found) << folder;
  }
}

}  // namespace
