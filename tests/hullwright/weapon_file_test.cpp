// The weapon editor's weapon files: a weapon designed, saved and read back
// holds its values in the file's units; a failed read does not stop a later
// save of that path, and a save that cannot be written says so.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "hwr_acf_io.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "hwr_wpn_file.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

namespace {

class WeaponFile : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    HWR_forget_failed_wpn_reads();
  }
  void TearDown() override
  {
    HWR_forget_failed_wpn_reads();
    veh.clear();
  }
  wpn_class& working() { return veh[0].wpn[hwr_edited_weapon]; }
  std::string path(const char* name) const { return (dir.path() / name).string(); }

  temp_dir dir;
  alert_catcher alerts;
};

TEST_F(WeaponFile, AWeaponDesignedSavedAndReadBackHoldsItsValues)
{
  set_base_wepn(hwr_edited_weapon);
  wpn_class& w = working();
  w.type = 8;
  w.cgZ = 6.5f;
  w.total_weapon_mass_max = 190.0f;
  w.fuel_warhead_mass_max = 21.0f;
  w.body.part_z = 4.25f;
  w.fin_dihed[1][0] = 90.0f;
  w.fin_dihed[1][1] = -90.0f;
  w.mis_thrust[1] = 2500.0f;
  std::strcpy(w.obj_name, "sidewinder.obj");
  const std::string file = path("Test.wpn");
  ASSERT_EQ(HWR_IO_wpn(1, veh[0], hwr_edited_weapon, file, 1), 1);

  set_base_wepn(hwr_edited_weapon);
  ASSERT_EQ(working().type, 0);
  ASSERT_EQ(HWR_IO_wpn(0, veh[0], hwr_edited_weapon, file, 1), 1);
  const wpn_class& r = working();
  EXPECT_EQ(r.type, 8);
  // Feet and pounds, as the editor shows them: no conversion for flight.
  EXPECT_FLOAT_EQ(r.cgZ, 6.5f);
  EXPECT_FLOAT_EQ(r.total_weapon_mass_max, 190.0f);
  EXPECT_FLOAT_EQ(r.fuel_warhead_mass_max, 21.0f);
  EXPECT_FLOAT_EQ(r.body.part_z, 4.25f);
  EXPECT_FLOAT_EQ(r.fin_dihed[1][1], -90.0f);
  EXPECT_FLOAT_EQ(r.mis_thrust[1], 2500.0f);
  EXPECT_STREQ(r.obj_name, "sidewinder.obj");
  EXPECT_STREQ(r.fin_afl_name[3], "NACA 0009 (symmetrical).afl");
  EXPECT_EQ(r.body.s_dim, 10);
  EXPECT_EQ(r.file_ok, 1);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(WeaponFile, AFailedReadIsNotRetriedButTheSamePathCanStillBeSaved)
{
  const std::string file = path("Broken.wpn");
  {
    std::ofstream(file) << "not a weapon";
  }
  working().type = 3;
  working().bul_rounds_max = 500.0f;
  EXPECT_EQ(HWR_IO_wpn(0, veh[0], hwr_edited_weapon, file, 1), 0);
  // The fields stay; the slot is marked not loaded.
  EXPECT_EQ(working().type, 3);
  EXPECT_EQ(working().file_ok, 0);

  ASSERT_EQ(HWR_IO_wpn(1, veh[0], hwr_edited_weapon, file, 1), 1);
  EXPECT_EQ(std::filesystem::file_size(file), 13061u);
  working().type = 0;
  ASSERT_EQ(HWR_IO_wpn(0, veh[0], hwr_edited_weapon, file, 1), 1);
  EXPECT_EQ(working().type, 3);
}

TEST_F(WeaponFile, ASaveThatCannotBeWrittenIsReported)
{
  EXPECT_EQ(HWR_IO_wpn(1, veh[0], hwr_edited_weapon, path("no such folder/Test.wpn"), 1), 0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "The weapon file could not be written!");
  EXPECT_EQ(HWR_IO_wpn(1, veh[0], hwr_edited_weapon, "", 1), 0);
  EXPECT_EQ(alerts.alerts().size(), 2u);
}

TEST_F(WeaponFile, NewWeaponForgetsTheWorkingFileOnly)
{
  hwr_stg.weapon_path = "Weapons/Test.wpn";
  veh[0].wpn[3].type = 22;
  set_base_wepn(3);
  EXPECT_EQ(hwr_stg.weapon_path, "Weapons/Test.wpn");
  EXPECT_EQ(veh[0].wpn[3].type, 0);
  set_base_wepn(hwr_edited_weapon);
  EXPECT_TRUE(hwr_stg.weapon_path.empty());
  EXPECT_EQ(working().body.r_dim, 18);
  // Point 9 repeats the bottom point 8; point 17 is the top again.
  EXPECT_FLOAT_EQ(working().body.geo_xyz[0][9][1], working().body.geo_xyz[0][8][1]);
  EXPECT_NEAR(working().body.geo_xyz[0][17][1], 2.0f, 1e-5f);
}

}  // namespace
