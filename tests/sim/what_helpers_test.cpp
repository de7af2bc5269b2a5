/*
 * Table tests for three small helpers: cutting a path down to its folder, remembering missing
 * files, and air density by altitude and planet. The file lists and the planet are global state,
 * so the order of calls matters in the file_gone test, and the density fixture restores the
 * planet.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/file_gone.h"
#include "sim/folder_of_path.h"
#include "sim/isa_density.h"
#include "utl/geoid.h"

namespace {

TEST(folder_of_path, TableOfPaths)
{
  struct path_case {
    const char* path;
    const char* folder;
  };
  // A slash at the very end does not mark the folder: "a/b/" gives "a/" and "ab/" gives nothing.
  // The short "a/" and "/" come back whole.
  const path_case cases[] = {{"a/b/c.acf", "a/b/"}, {"a/b/", "a/"}, {"/x", "/"}, {"c.acf", ""},
                             {"ab/", ""},           {"a/", "a/"},   {"", ""},     {"/", "/"}};
  for (const path_case& c : cases) {
    // Old text must be replaced, even by an empty result.
    std::string folder = "stale";
    get_path_with_path(folder, c.path);
    EXPECT_EQ(folder, c.folder) << '"' << c.path << '"';
  }
  // Input and output may be the same string.
  std::string same = "a/b/c.acf";
  get_path_with_path(same, same);
  EXPECT_EQ(same, "a/b/");
}

TEST(file_gone, ListsAndTests)
{
  EXPECT_EQ(file_gone("", gone_is_aircraft), 1);  // an empty name counts as gone
  EXPECT_EQ(file_gone("", gone_is_weapon), 1);
  EXPECT_EQ(file_gone("Aircraft/a.acf", gone_is_aircraft), 0);
  file_gone("Aircraft/a.acf", gone_add_aircraft);
  file_gone("Weapons/w.wpn", gone_add_weapon);
  file_gone("Weapons/w.wpn", gone_add_weapon);  // stored twice, harmlessly
  EXPECT_EQ(file_gone("Aircraft/a.acf", gone_is_aircraft), 1);
  EXPECT_EQ(file_gone("aircraft/a.acf", gone_is_aircraft), 0);  // case counts
  EXPECT_EQ(file_gone("Aircraft/a.acf", gone_is_weapon), 0);
  EXPECT_EQ(file_gone("Weapons/w.wpn", gone_is_weapon), 1);
  // An unknown request answers 0.
  EXPECT_EQ(file_gone("Weapons/w.wpn", 9), 0);
  EXPECT_EQ(file_gone("", gone_clear_weapons), 0);
  EXPECT_EQ(file_gone("Weapons/w.wpn", gone_is_weapon), 0);
  EXPECT_EQ(file_gone("Aircraft/a.acf", gone_is_aircraft), 1);  // the aircraft list stays
}

class isa_density : public ::testing::Test {
 protected:
  void TearDown() override { geoid.planet = 0; }
};

TEST_F(isa_density, EarthAndMarsTables)
{
  struct rho_case {
    int planet;
    float alt, rho;
  };
  const rho_case cases[] = {
      {0, -100.0f, 1.223959f},   {0, 0.0f, 1.223959f},    {0, 1524.0f, 1.064096f},
      {0, 3048.0f, 0.904233f},   {0, 120396.0f, 0.0f},    {0, 200000.0f, 0.0f},
      {1, -30000.0f, 0.074f},    {1, 2500.0f, 0.0124555f}, {1, 60000.0f, 0.0f},
      {2, 0.0f, 0.0f},           {-1, 1000.0f, 0.0f},
  };
  // Density is linear between table points: 1524 m is halfway to 3048 m, so (1.223959 + 0.904233)
  // / 2 = 1.064096. Below the table the first value holds; above it, and for planets without a
  // table, the result is 0.
  for (const rho_case& c : cases) {
    geoid.planet = c.planet;
    EXPECT_NEAR(get_ISA_rho_kgmmm(c.alt), c.rho, 1e-6f) << c.planet << " " << c.alt;
  }
}

}  // namespace
