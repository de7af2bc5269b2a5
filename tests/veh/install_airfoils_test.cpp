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
std::filesystem::path install_airfoils_repo_install()
{
  return std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path() / "install";
}

TEST(install_airfoils, EveryFileLoadsAndIsPlausible)
{
  const std::string saved = app_path;
  app_path = install_airfoils_repo_install().string() + "/";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(install_airfoils_repo_install() / "Airfoils")) {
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

// The install's NACA sections against the wind-tunnel figures of the smooth
// sections they stand for (Abbott and von Doenhoff, Theory of Wing
// Sections, appendix IV), at the nearest Reynolds number measured: lift
// slope, zero-lift angle, maximum lift and the least drag, each within 10 %
// (the zero-lift angle of a symmetric section within 0.2 degree).
TEST(install_airfoils, NacaSectionsMatchTheirWindTunnelFigures)
{
  struct section_figures {
    const char* file;
    const char* measured;  // the section and Reynolds number of the figures
    float slope_per_deg, zero_lift_deg, cl_max, cd_min;
  };
  const section_figures sections[] = {
      {"naca0009_re3.afl", "NACA 0009 at 3 million", 0.109f, 0.0f, 1.25f, 0.0055f},
      {"naca0012_re6.afl", "NACA 0012 at 6 million", 0.108f, 0.0f, 1.55f, 0.0058f},
      {"naca4412_re2.afl", "NACA 4412 at 3 million", 0.106f, -4.0f, 1.50f, 0.0065f},
      {"naca4412_re8.afl", "NACA 4412 at 9 million", 0.106f, -4.0f, 1.67f, 0.0062f},
  };
  const std::string saved = app_path;
  app_path = install_airfoils_repo_install().string() + "/";
  for (const section_figures& s : sections) {
    SCOPED_TRACE(std::string(s.file) + " against " + s.measured);
    auto f = std::make_unique<aifl_one_class>();
    ASSERT_EQ(f->load_foil_with_path(std::string("Airfoils/") + s.file, t_warn), aifl_read::done);
    // Measured on the tables, as a wing flies them: the slope over +-2
    // degrees, the angle where the lift crosses 0, the greatest lift and
    // the least drag between -20 and +20 degrees.
    const float slope = (f->cl[aifl_row_zero + 20] - f->cl[aifl_row_zero - 20]) / 4.0f;
    const float zero_lift = -f->cl[aifl_row_zero] / slope;
    const float top = *std::max_element(f->cl + 160, f->cl + 561);
    const float least = *std::min_element(f->cd + 160, f->cd + 561);
    EXPECT_NEAR(slope, s.slope_per_deg, 0.1f * s.slope_per_deg);
    EXPECT_NEAR(zero_lift, s.zero_lift_deg, s.zero_lift_deg == 0.0f ? 0.2f : 0.1f * -s.zero_lift_deg);
    EXPECT_NEAR(top, s.cl_max, 0.1f * s.cl_max);
    EXPECT_NEAR(least, s.cd_min, 0.1f * s.cd_min);
  }
  app_path = saved;
}

}  // namespace
