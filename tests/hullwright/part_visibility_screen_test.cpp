// The part visibility window: one check box per part slot and the two
// buttons that show or hide every part.
#include "param_screens_fixture.h"

namespace {

TEST_F(ParamScreens, PartVisibilityBoxesAndButtonsWriteEveryPart)
{
  open(912, false);
  design().part[56].part_tex = 1;
  frame();
  shot("hullwright_part_visibility");
  // The fuselage's box (column 4, row 0) and the tenth fairing's (960, 510).
  click(620, 693);
  EXPECT_EQ(design().part[56].part_specs_invis, 1);
  click(960, 513);
  EXPECT_EQ(design().part[94].part_specs_invis, 1);
  EXPECT_EQ(design().part[93].part_specs_invis, 0);

  click(80, 25);  // HIDE ALL PARTS
  for (const veh_part_class& p : design().part) EXPECT_EQ(p.part_specs_invis, 1);
  click(80, 50);  // SHOW ALL PARTS
  for (const veh_part_class& p : design().part) EXPECT_EQ(p.part_specs_invis, 0);
  EXPECT_EQ(design().part[56].part_tex, 1);
}

}  // namespace
