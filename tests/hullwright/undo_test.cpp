// The aircraft editor's undo history, with the editor's own hooks: the
// flight-control tuning screen's edits are taken back and given again, and
// a number field begins a step only for a change the user makes.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "hwr_undo.h"
#include "ui/btn_number.h"
#include "ui/widget_window_fixture.h"
#include "veh/veh.h"
#include "windows/fwin.h"

namespace {

class EditorUndo : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_PurgeUndo();
    veh.clear();
    WidgetWindow::TearDown();
  }
  veh_class& design() { return veh[0]; }
  void tuning_screen(int tab)
  {
    frame([&] { fwin.astb_win(tab, 32.0f, 0.0f); });
  }
};

TEST_F(EditorUndo, TheTuningScreensEditsAreTakenBackAndGivenAgain)
{
  design().acf_custom_govnr = 1;
  design().acf_govnr_del = 1.0f;
  press(105.0f, 565.0f + 18.0f);  // the arrow above the displacement term's first cell
  tuning_screen(2);
  ASSERT_FLOAT_EQ(design().acf_govnr_del, 2.0f);
  press(105.0f, 565.0f + 18.0f);
  tuning_screen(2);
  ASSERT_FLOAT_EQ(design().acf_govnr_del, 3.0f);
  EXPECT_EQ(UNDO_undo_count(), 2);

  UNDO_Undo();
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 2.0f);
  UNDO_Undo();
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 1.0f);
  EXPECT_EQ(design().acf_custom_govnr, 1);
  UNDO_Undo();  // nothing more to take back
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 1.0f);
  UNDO_Redo();
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 2.0f);
  EXPECT_EQ(UNDO_redo_count(), 1);
}

TEST_F(EditorUndo, UntickingACustomBoxIsOneStepThatBringsTheOwnTermsBack)
{
  design().acf_custom_govnr = 1;
  design().acf_govnr_del = design().acf_govnr_dot = design().acf_govnr_jrk = 7.0f;
  press(45.0f, 620.0f);  // the "use custom FADEC constants" box
  tuning_screen(2);
  ASSERT_EQ(design().acf_custom_govnr, 0);
  ASSERT_FLOAT_EQ(design().acf_govnr_del, 0.005f);
  EXPECT_EQ(UNDO_undo_count(), 1);
  UNDO_Undo();
  EXPECT_EQ(design().acf_custom_govnr, 1);
  EXPECT_FLOAT_EQ(design().acf_govnr_del, 7.0f);
  EXPECT_FLOAT_EQ(design().acf_govnr_jrk, 7.0f);
}

// Completing after each frame, as a careless caller might, shows whether a
// step was begun: only the Up key's frame gives one.
TEST_F(EditorUndo, ANumberFieldBeginsAStepOnlyBeforeAChange)
{
  float v = 5.0f;
  int changed = 0;
  const auto draw = [&] {
    changed = BTN_flt_range(100.0f, 100.0f, &v, 3, 0, 0.0f, 999.0f, "", "Edit X");
    UNDO_CompleteCommand();
  };
  design().acf_govnr_del = 5.0f;
  press(103.0f, 102.0f);  // the focus click
  frame(draw);
  key(XK_Left);
  key(XK_Right);
  frame(draw);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(UNDO_undo_count(), 0) << "a step was begun without a change";
  key(XK_Up);
  frame(draw);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(UNDO_undo_count(), 1);
}

}  // namespace
