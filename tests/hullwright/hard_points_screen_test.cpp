// The default weapons and misc objects windows: each tab edits its own
// twelve records, "clear" empties a hard-point's weapon slot and nothing
// else, and a file picked outside the folder the aircraft reads from is
// refused with a message.
#include "hwr_file_pick.h"
#include "param_screens_fixture.h"

namespace {

TEST_F(ParamScreens, DefaultWeaponsClearEmptiesOnlyItsSlot)
{
  open(908, true);
  *HWR_cur_tab(908) = 0;  // hard-points 0 to 11, whichever tab a test before left
  for (int i : {3, 15}) {
    design().wpna[i].v10_att_file_stl = "sidewinder.wpn";
    design().wpn[i].type = 8;
    design().wpn[i].file_ok = 1;
  }
  design().wpna[3].v10_att_part = 56;
  design().part[56].part_specs_eq = 1;
  design().gear[0].gear_type = 2;
  frame();
  shot("hullwright_default_weapons");
  const float row3 = 550 - 45 * 3;
  click(40, row3 + 4);  // "clear" of hard-point 3
  EXPECT_TRUE(design().wpna[3].v10_att_file_stl.empty());
  EXPECT_EQ(design().wpn[3].type, 0);
  EXPECT_EQ(design().wpn[3].file_ok, 0);
  EXPECT_EQ(design().wpna[3].v10_att_part, 56);  // the rest of the row stays
  EXPECT_EQ(design().wpn[15].type, 8);

  *HWR_cur_tab(908) = 1;  // hard-points 12 to 23 in the same rows
  frame();
  click(40, row3 + 4);
  EXPECT_TRUE(design().wpna[15].v10_att_file_stl.empty());
  EXPECT_EQ(design().wpn[15].type, 0);
  EXPECT_EQ(design().wpn[24].type, 0);
}

TEST_F(ParamScreens, MiscObjectsTabsEditTheirOwnRecords)
{
  open(614, true);
  design().obja[13].v10_att_file_stl = "antenna.obj";
  design().obja[13].v10_att_z_acf_prt_ref = 5.0f;
  *HWR_cur_tab(614) = 1;
  frame();
  shot("hullwright_misc_objects");
  // Row 1 of the second tab: the longitudinal arm's ones cell goes up.
  step_digit(80, 600, 2, true);
  EXPECT_FLOAT_EQ(design().obja[13].v10_att_z_acf_prt_ref, 6.0f);
  EXPECT_FLOAT_EQ(design().obja[1].v10_att_z_acf_prt_ref, 0.0f);
  click(40, 604);
  EXPECT_TRUE(design().obja[13].v10_att_file_stl.empty());
  EXPECT_FALSE(design().obja_obj[13]);
}

struct FolderCase {
  const char* path;
  bool taken;
};

class PickFolder : public ::testing::TestWithParam<FolderCase> {
 protected:
  alert_catcher alerts;
};

TEST_P(PickFolder, OnlyTheFoldersTheAircraftReadsFromAreTaken)
{
  const bool taken = hwr_pick_in_folder(GetParam().path, "Aircraft/Jet/Weapons/", "Weapons/", "weapon file");
  EXPECT_EQ(taken, GetParam().taken);
  EXPECT_EQ(alerts.alerts().size(), taken ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Paths, PickFolder,
                         ::testing::Values(FolderCase{"Aircraft/Jet/Weapons/aim9.wpn", true},
                                           FolderCase{"Weapons/aim9.wpn", true},
                                           FolderCase{"Aircraft/Other/Weapons/aim9.wpn", false},
                                           FolderCase{"Aircraft/Jet/Weapons/old/aim9.wpn", false},
                                           FolderCase{"aim9.wpn", false}));

}  // namespace
