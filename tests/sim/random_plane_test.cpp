// Random aircraft for the computer-flown slots: the walk down the category
// folders ends at an aircraft file, or with the slot empty when there is
// none to find.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "fm/flt.h"
#include "fm/random_plane.h"
#include "shell/shell_globals.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

namespace {

class RandomPlane : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = dir.str();
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    std::srand(7);
  }
  void TearDown() override { app_path.clear(); }

  temp_dir dir;
};

TEST_F(RandomPlane, CategoriesComeFromTheAircraftFolder)
{
  std::set<std::string> seen;
  for (int k = 0; k < 200; ++k) seen.insert(get_wrk_path());
  const std::set<std::string> categories = {"Aircraft/General Aviation/", "Aircraft/Heavy Metal/",
                                            "Aircraft/Helicopters/"};
  EXPECT_EQ(seen, categories);
}

TEST_F(RandomPlane, NothingToFindEndsWithTheSlotEmpty)
{
  // No aircraft folder at all, then categories whose folders hold no
  // aircraft file at any depth.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(flt[2].get_random_plane(7), 0);
    EXPECT_EQ(veh[2].acf_path_rel, "");
    EXPECT_EQ(veh[2].load_count, 0);
    EXPECT_EQ(flt[2].update_type, flt_kind_empty);
    std::filesystem::create_directories(dir.path() / "Aircraft/Heavy Metal/Empty/Deeper");
    std::filesystem::create_directories(dir.path() / "Aircraft/Helicopters");
    dir.write("Aircraft/General Aviation/readme.txt", "not an aircraft");
  }
}

TEST_F(RandomPlane, TheWalkEndsAtAnAircraftFileOfTheSlot)
{
  put_install_aircraft(dir.path(), "Aircraft/General Aviation/Cub/cub.acf");
  put_install_aircraft(dir.path(), "Aircraft/Heavy Metal/Jet/jet.acf");
  put_install_aircraft(dir.path(), "Aircraft/Helicopters/heli.acf");
  std::filesystem::create_directories(dir.path() / "Aircraft/Heavy Metal/Empty");
  std::set<std::string> loaded;
  for (int k = 0; k < 60; ++k) {
    ASSERT_EQ(flt[3].get_random_plane(7), 1);
    loaded.insert(veh[3].acf_path_rel);
  }
  EXPECT_EQ(loaded, (std::set<std::string>{"Aircraft/General Aviation/Cub/cub.acf", "Aircraft/Heavy Metal/Jet/jet.acf",
                                           "Aircraft/Helicopters/heli.acf"}));
  EXPECT_EQ(veh[3].load_count, 60);
  EXPECT_EQ(veh[2].load_count, 0);
}

}  // namespace
