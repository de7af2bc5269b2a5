// Every airfoil file the install folder ships loads cleanly and describes a
// section that can fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "veh/aifl_one_class.h"

namespace {

// The repository's install folder: tests/data sits two levels below it.
std::filesystem::path repo_install()
{
  return std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() / "install";
}

TEST(install_airfoils, EveryFileLoadsAndIsPlausible)
{
  const std::string saved = app_path;
  app_path = repo_install().string() + "/";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(repo_install() / "Airfoils")) {
    if (entry.path().extension() != ".afl") continue;
    ++files;
    const std::string name = "Airfoils/" + entry.path().filename().string();
    SCOPED_TRACE(name);
    alert_catcher alerts;
    auto f = std::make_unique<aifl_one_class>();
    ASSERT_NO_THROW(EXPECT_EQ(f->load_foil_with_path(name, t_exit), aifl_read::done));
    EXPECT_TRUE(alerts.alerts().empty());

    // Lift slope near 2 pi per radian, measured on the table around 0 degrees.
    const float slope = (f->cl[aifl_row_zero + 10] - f->cl[aifl_row_zero - 10]) / 2.0f;
    EXPECT_GT(slope, 0.09f);
    EXPECT_LT(slope, 0.12f);
    const float top = *std::max_element(f->cl + 160, f->cl + 561);
    EXPECT_GT(top, 1.2f);
    EXPECT_LT(top, 1.8f);
    const float least = *std::min_element(f->cd, f->cd + aifl_rows);
    EXPECT_GT(least, 0.004f);
    EXPECT_LT(least, 0.012f);
    EXPECT_GT(f->t_rat, 0.05f);
    EXPECT_LT(f->t_rat, 0.2f);
    EXPECT_GT(f->mach_div, 0.6f);
    EXPECT_LT(f->mach_div, 0.95f);
    EXPECT_FLOAT_EQ(f->shape_x[0], -0.25f);
    EXPECT_FLOAT_EQ(f->shape_x[6], 0.75f);
  }
  app_path = saved;
  EXPECT_GT(files, 0);
}

}  // namespace
