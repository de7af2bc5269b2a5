// What the second window set edits reaches the files the simulator reads:
// gear and flap detents edited on their screens are in the saved aircraft,
// and a weapon saved by the weapon editor is read by the simulator's loader
// into its flight units.
#include <filesystem>

#include "hwr_acf_io.h"
#include "hwr_new_aircraft.h"
#include "hwr_wpn_file.h"
#include "param_screens_fixture.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"

namespace {

TEST_F(ParamScreens, EditsOnTheGearAndFlapScreensAreInTheSavedAircraft)
{
  temp_dir root;
  put_install_aircraft(root.path(), "Aircraft/Test/Test.acf");
  std::filesystem::create_directory_symlink(std::filesystem::path(ZV_INSTALL_DIR) / "Resources",
                                            root.path() / "Resources");
  app_path = root.path().string() + "/";
  design().acf_path_rel = "Aircraft/Test/Test.acf";
  ASSERT_EQ(read_acf(0), 1);

  open(620, true);
  const float tire = design().gear[0].tire_radius;
  ASSERT_GT(design().gear[0].gear_type, 0);
  frame();
  step_digit(114 - 20, 215, 1, true);  // the tire radius's tenths cell
  EXPECT_NEAR(design().gear[0].tire_radius, tire + 0.1f, 1e-4f);

  open(618, true);
  design().acf_flap_detents = 2;
  frame();
  step_digit(615 + 38 * 2, 215, 0, true);  // flap 1, detent 2: tens cell
  const float detent2 = design().acf_flap1_dn[2];
  design().IO_veh(1);

  veh.resize(2);
  veh[1].veh_clear(1);
  veh[1].acf_path_rel = "Aircraft/Test/Test.acf";
  ASSERT_EQ(veh[1].IO_veh(0), 1);
  EXPECT_NEAR(veh[1].gear[0].tire_radius, tire + 0.1f, 1e-4f);
  EXPECT_NEAR(veh[1].acf_flap1_dn[2], detent2, 1e-4f);
  EXPECT_EQ(veh[1].acf_flap_detents, 2);
}

TEST_F(ParamScreens, AWeaponSavedByTheEditorIsCarriedInFlightUnits)
{
  temp_dir root;
  app_path = root.path().string() + "/";
  std::filesystem::create_directories(root.path() / "Weapons");
  set_base_wepn(hwr_edited_weapon);
  wpn_class& w = design().wpn[hwr_edited_weapon];
  w.type = 22;
  w.total_weapon_mass_max = 500.0f;  // lb
  w.added_mass = 40.0f;
  ASSERT_EQ(HWR_IO_wpn(1, design(), hwr_edited_weapon, "Weapons/Mk82.wpn", 1), 1);

  // The simulator finds it by name in the install's weapon folder.
  wpn_class carried;
  ASSERT_EQ(carried.IO_wpn(0, -1, 0, "Mk82.wpn", 0), 1);
  EXPECT_EQ(carried.type, 22);
  EXPECT_NEAR(carried.total_weapon_mass_max, 500.0f * 0.4535925f, 1e-2f);
  EXPECT_NEAR(carried.added_mass, 40.0f * 0.4535925f, 1e-3f);
}

}  // namespace
