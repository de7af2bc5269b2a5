// The parameter screen frame: a click in an open window marks the design
// changed, the tab rows take their height, absent parts keep blank tabs and
// a tab click selects the tab.
#include "hwr_undo.h"
#include "panel_editor/zav_panel_main.h"
#include "param_screen_fixture.h"
#include "sim/app_update.h"

namespace {

class ParamFrame : public ParamScreen {};

TEST_F(ParamFrame, AClickAnywhereInAnOpenWindowMarksTheDesign)
{
  open(605, 0, "Engines");
  click(900.0f, 20.0f);  // an empty corner
  EXPECT_EQ(design().needs_save, 1);
  design().needs_save = 0;
  open(909, 0, "Weapon Geo");  // the weapon's own screen changes the weapon only
  click(900.0f, 20.0f);
  EXPECT_EQ(design().needs_save, 0);
  open(0);
  frame();
  EXPECT_FLOAT_EQ(tab_dy, 0.0f);
}

TEST_F(ParamFrame, TabRowsTakeTheirHeight)
{
  const struct {
    int window;
    float height;
  } cases[] = {{600, 32}, {606, 32}, {609, 64}, {613, 64}, {612, 0}, {911, 32}};
  for (const auto& c : cases) {
    open(c.window);
    frame();
    EXPECT_FLOAT_EQ(tab_dy, c.height) << c.window;
  }
}

TEST_F(ParamFrame, TheSystemsWindowsEleventhTabStaysOnTheFirstRow)
{
  open(606, 0, "Systems");
  frame();
  shot("frame_systems_tabs");
  click(53.0f + 88.0f * 10.0f, screen_dy - 38.0f);  // position 10 of row 0
  EXPECT_EQ(*HWR_cur_tab(606), 10);
}

TEST_F(ParamFrame, ClickingTheCurrentTabStillEmptiesTheUndoHistory)
{
  open(605, 0, "Engines");
  UNDO_BeginCommand("test step");
  UNDO_CompleteCommand();
  ASSERT_EQ(UNDO_undo_count(), 1);
  click(53.0f, screen_dy - 38.0f);  // "Description", already current
  EXPECT_EQ(UNDO_undo_count(), 0);
  EXPECT_EQ(*HWR_cur_tab(605), 0);
}

TEST_F(ParamFrame, AbsentMiscWingsKeepClickableBlankTabs)
{
  open(609, 0, "Misc Wings");
  for (int p = 20; p < 40; ++p) design().part[p].part_specs_eq = p == 20 || p == 22;
  frame();
  shot("frame_misc_wings_tabs");
  // Tab 2 (part 21) is blank: no text where its label would start.
  EXPECT_EQ(bright(53 + 88 - 40, screen_dy - 38 - 6, 60, 12), 0);
  EXPECT_GT(bright(53 + 88 * 2 - 40, screen_dy - 38 - 6, 60, 12), 5);
  click(53.0f + 88.0f, screen_dy - 38.0f);
  EXPECT_EQ(*HWR_cur_tab(609), 1);
  click(53.0f, screen_dy - 38.0f - 32.0f);  // first tab of the second row
  EXPECT_EQ(*HWR_cur_tab(609), 10);
}

// The panel windows keep the window's title band above the panel editor,
// with the close boxes that lead back to the menu bar.
TEST_F(ParamFrame, ThePanelWindowsShowTheirTitleAndCloseBoxesAboveTheEditor)
{
  for (int id : {602, 603}) {
    SCOPED_TRACE(id);
    open(id, 0, "Panel");
    for (int i = 0; i < 2; ++i) {
      BTN_begin_focus_ring();
      APP_update();
      glFinish();
    }
    // The boxes' white crosses, 16 px in from each side and 10 below the
    // top, where the backdrop showed before.
    EXPECT_GT(bright(16 - 6, screen_dy - 10 - 6, 12, 12), 10);
    EXPECT_GT(bright(screen_dx - 16 - 6, screen_dy - 10 - 6, 12, 12), 10);
  }
  shot("frame_panel_title_band");
  PANEL_shutdown();
}

}  // namespace
