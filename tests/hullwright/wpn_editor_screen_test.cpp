// The weapon editor window: a kind picked shows that kind's fields in the
// same frame, a fin dihedral edit pairs the second fin, and "Save Weapon"
// is there only while the weapon has a file.
#include "hwr_acf_io.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "param_screens_fixture.h"

namespace {

class WpnEditorScreen : public ParamScreens {
 protected:
  void SetUp() override
  {
    ParamScreens::SetUp();
    if (IsSkipped()) return;
    open(909, true);
    hwr_stg.weapon_path.clear();
    set_base_wepn(hwr_edited_weapon);
  }
  wpn_class& working() { return design().wpn[hwr_edited_weapon]; }
};

TEST_F(WpnEditorScreen, APickedKindShowsItsFieldsInTheSameFrame)
{
  frame();
  const int weights = bright(560, 480, 440, 30), fins = bright(400, 130, 600, 30);
  const int fins_right = bright(700, 130, 300, 30);
  click(45, 260);  // heat-seeking missile
  EXPECT_EQ(working().type, 8);
  shot("hullwright_wpn_missile");
  EXPECT_GT(bright(560, 480, 440, 30), weights + 20);  // the weights and warhead row
  EXPECT_GT(bright(400, 130, 600, 30), fins + 20);     // the fin dihedrals

  click(45, 340);  // gun: its rounds and speeds, no fins
  EXPECT_EQ(working().type, 3);
  EXPECT_EQ(bright(700, 130, 300, 30), fins_right);
}

TEST_F(WpnEditorScreen, AFinDihedralEditPairsTheSecondFin)
{
  working().type = 22;
  working().fin_dihed[0][0] = 89.0f;
  working().fin_dihed[1][0] = 44.0f;
  working().fin_dihed[1][1] = 7.0f;
  design().needs_save = 0;
  frame();
  EXPECT_FLOAT_EQ(working().fin_dihed[1][1], 7.0f);  // unpaired until edited
  // Fin set 0 (x 400, 3 digits, 1 decimal): 89.0 up one on the ones cell.
  step_digit(400, 145, 1, true);
  EXPECT_FLOAT_EQ(working().fin_dihed[0][0], 90.0f);
  EXPECT_FLOAT_EQ(working().fin_dihed[0][1], -90.0f);
  // The edit changed the weapon, not the aircraft.
  EXPECT_EQ(hwr_stg.wpn_changed, 1);
  EXPECT_EQ(design().needs_save, 0);
  step_digit(545, 145, 1, true);
  EXPECT_FLOAT_EQ(working().fin_dihed[1][0], 45.0f);
  EXPECT_FLOAT_EQ(working().fin_dihed[1][1], 45.0f);
}

TEST_F(WpnEditorScreen, SaveWeaponIsThereOnlyWithAFileAndNewForgetsIt)
{
  frame();
  const int without = bright(100, 555, 100, 20);
  const std::vector<unsigned char> no_name = gl->read_pixels(40, 630, 100, 16);
  hwr_stg.weapon_path = "Weapons/Test.wpn";
  frame();
  shot("hullwright_wpn_general");
  EXPECT_GT(bright(100, 555, 100, 20), without + 20);
  EXPECT_NE(gl->read_pixels(40, 630, 100, 16), no_name);  // "Test.wpn" in the file panel
  working().type = 4;
  click(150, 615);  // New Weapon
  EXPECT_TRUE(hwr_stg.weapon_path.empty());
  EXPECT_EQ(working().type, 0);
  frame();
  EXPECT_EQ(bright(100, 555, 100, 20), without);
}

TEST_F(WpnEditorScreen, TheGuidanceTabShowsThePhasesAndTheGeometryTabIsTheCallers)
{
  *HWR_cur_tab(909) = 2;
  frame();
  const std::vector<unsigned char> body = pixels();
  *HWR_cur_tab(909) = 1;
  frame();
  shot("hullwright_wpn_guidance");
  EXPECT_GT(bright(380, 255, 300, 70), 40);
  step_digit(400, 315, 6, true);
  EXPECT_FLOAT_EQ(working().mis_thrust[0], 1.0f);
  EXPECT_NE(pixels(), body);
}

// Through the window's frame, the Geometry tab is the weapon body's own
// cross-section editor, which the weapon screen alone leaves empty.
TEST_F(WpnEditorScreen, TheFrameDrawsTheWeaponsBodyOnTheGeometryTab)
{
  *HWR_cur_tab(909) = 2;
  frame();
  // The row of station cards, from the window's foot.
  const auto cards = [&] { return bright(37, 210, 790, 140, 300); };
  const int screen_alone = cards();
  BTN_begin_focus_ring();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  design().veh_zav_subwin1();
  glFinish();
  shot("hullwright_wpn_body");
  EXPECT_GT(cards(), screen_alone + 500);
  EXPECT_EQ(hwr_stg.wpn_changed, 0);
  *HWR_cur_tab(909) = 0;
}

}  // namespace
