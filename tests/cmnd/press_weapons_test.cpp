// The weapon commands: triggers and dispensers, the weapon selection with
// and without an armament panel, and the target selection.
#include "press_fixture.h"

namespace {

class PressWeapons : public press_test {
 protected:
  void SetUp() override
  {
    press_test::SetUp();
    CMND_register_press_weapons();
    stg.num_acf = 4;
  }

  // A weapon in slot s of the focused design.
  void load(int s, int type, const std::string& name, int fired = 0)
  {
    veh_class& v = veh[static_cast<std::size_t>(fp)];
    v.wpn[s].exists = 1;
    v.wpn[s].type = type;
    v.wpn[s].free_flyer = wpn_stays_on(type) ? 0 : 1;
    v.wpn[s].fired = fired;
    v.wpna[s].v10_att_file_stl = name;
  }
  int selected() const { return flt[static_cast<std::size_t>(fp)].wpn_sel_console; }
  // A 2-D panel of instruments of these types on the user's design.
  static void panel_types(const std::vector<int>& types)
  {
    veh[0].panl.assign(types.size(), veh_panl_class());
    for (std::size_t i = 0; i < types.size(); ++i) veh[0].panl[i].ins_type = types[i];
    veh[0].panel_inst_3d = static_cast<int>(types.size());
  }
};

TEST_F(PressWeapons, TriggersArmAndDispensersSetTheFocusedAircraft)
{
  set_plane_focus(1);
  for (const char* c : {"master_arm_on", "fire_guns", "fire_air_to_air", "fire_air_to_ground", "fire_any_armed",
                        "deploy_chaff", "deploy_flares"})
    press(std::string("sim/weapons/") + c);
  const flt_class& f = flt[1];
  EXPECT_EQ(f.master_arm, 1);
  EXPECT_EQ(f.fire_guns_held + f.fire_air_held + f.fire_gnd_held + f.fire_any_held, 4);
  EXPECT_EQ(f.chaff_time_left, 3.0f);
  EXPECT_EQ(f.flare_time_left, 3.0f);
  EXPECT_EQ(flt[0].master_arm, 0);
  press("sim/weapons/master_arm_off");
  EXPECT_EQ(f.master_arm, 0);
}

TEST_F(PressWeapons, AnArmamentPanelStepsItselfAndThePluginsHearNothingAfter)
{
  panel_types({5, 12, 775});
  load(3, 8, "Weapons/aim9.wpn");
  flt[0].wpn_sel_console = 7;
  const int32_t up = index_of("sim/weapons/weapon_select_up");
  press(up);
  EXPECT_EQ(selected(), 7);
  EXPECT_FALSE(told_after(up));
  EXPECT_FALSE(cmnd.skip_after_call);

  panel_types({5, 12, 101});  // no selector among them
  press(up);
  EXPECT_EQ(selected(), 3);
  EXPECT_TRUE(told_after(up));
}

TEST_F(PressWeapons, WeaponsOfOneNameAreListedOnceAndTheFirstSlotIsSelected)
{
  load(3, 9, "Weapons/amraam.wpn");
  load(7, 9, "Weapons/amraam.wpn");
  for (const char* c : {"sim/weapons/weapon_select_up", "sim/weapons/weapon_select_down"}) {
    flt[0].wpn_sel_console = 0;
    press(c);
    EXPECT_EQ(selected(), 3) << c;
  }
}

TEST_F(PressWeapons, SelectionWalksTheMissilesAndBombsStillAboard)
{
  load(0, 3, "Weapons/gun.wpn");                 // guns are never listed
  load(1, 23, "Weapons/tank.wpn");               // nor drop tanks
  load(2, 22, "Weapons/mk82.wpn", 1);            // gone: released
  load(4, 22, "Weapons/mk84.wpn");
  load(5, 14, "Weapons/maverick.wpn");
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    press("sim/weapons/weapon_select_up");
    seen.push_back(selected());
  }
  // Two names, so the selection alternates between their slots.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(seen[1], seen[3]);
  for (int s : seen) EXPECT_TRUE(s == 4 || s == 5) << s;
}

TEST_F(PressWeapons, NothingSelectableLeavesTheConsoleAtNone)
{
  load(0, 3, "Weapons/gun.wpn");
  load(1, 4, "Weapons/rockets.wpn");
  flt[0].wpn_sel_console = 1;
  press("sim/weapons/weapon_select_up");
  EXPECT_EQ(selected(), 26);
}

TEST_F(PressWeapons, TargetSelectionWrapsOverTheTargetableSlots)
{
  // Four aircraft handled; slots 1 to 3 placed.
  for (int s = 1; s < 4; ++s) flt[s].start_type = 10;
  flt_class& f = flt[0];
  f.plane_targetable[1] = f.plane_targetable[3] = 1;

  f.plane_target_index = 1;
  press("sim/weapons/weapon_target_down");
  EXPECT_EQ(f.plane_target_index, 3);  // from the first usable slot to the last
  press("sim/weapons/weapon_target_up");
  EXPECT_EQ(f.plane_target_index, 1);
  press("sim/weapons/weapon_target_up");
  EXPECT_EQ(f.plane_target_index, 3);  // slot 2 may not be targeted

  f.plane_targetable[1] = f.plane_targetable[3] = 0;
  set_plane_focus(0);
  press("sim/weapons/weapon_target_up");
  EXPECT_EQ(f.plane_target_index, 0);  // nothing to target: itself
}

}  // namespace
