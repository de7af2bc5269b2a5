/*
 * Pins the shared folder names, the version text and the sizes used to index the random-number
 * table.
 */
#include "shell/shared_constants.h"

#include <gtest/gtest.h>

TEST(SharedConstants, FolderNamesAndVersion)
{
  EXPECT_EQ(version_string, "Zarvex 10.00 Beta 5");
  EXPECT_EQ(bmp_path, "Resources/bitmaps/");
  EXPECT_EQ(prefs_path, "Output/preferences/");
  EXPECT_EQ(acf_path_def, "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf");
}

TEST(SharedConstants, RandomTableSidesStayInsideTheTable)
{
  EXPECT_EQ(ran_nums_05, 316);
  EXPECT_EQ(ran_nums_03, 46);
  EXPECT_EQ(ran_nums_06, 2155);
  // The highest index for each layout, with every coordinate at its side minus one: 315 + 316 *
  // 315 = 99855 and 45 + 46 * 45 + 2155 * 45 = 99090.
  EXPECT_LT(315 + 316 * 315, randrat_size);
  EXPECT_LT(45 + 46 * 45 + 2155 * 45, randrat_size);
}
