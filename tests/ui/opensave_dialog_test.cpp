// The modal file dialog in a real window, played by X key events that reach
// it through the shell's frame pump and key handler.
#include <gtest/gtest.h>

#include <string>

#include "modal_dialog_fixture.h"
#include "support/x_pointer_lock.h"
#include "ui/btn_opensave.h"
#include "ui/opensave_preview.h"

namespace {

class OpensaveDialog : public ModalDialog {
 protected:
  void SetUp() override
  {
    ModalDialog::SetUp();
    if (IsSkipped()) return;
    for (const char* f : {"Output/situations/a.sit", "Output/situations/b.SIT", "Output/situations/notes.txt",
                          "Output/situations/sub-dir/c.sit"})
      install.write(f, "x");
  }
};

TEST_F(OpensaveDialog, OpenPicksATypedFileAndReturnsItsPath)
{
  std::string path;
  play({keys({XK_Tab, XK_a}), keys({XK_Return})});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/a.sit");
  EXPECT_EQ(wins.cur_win, test_window);  // the window from before is back
  EXPECT_EQ(wins.modal, 0);
}

TEST_F(OpensaveDialog, ReturnEntersAFolderAndDeleteGoesBackUp)
{
  std::string path;
  play({keys({XK_Tab, XK_s}), keys({XK_Return}), keys({XK_Return})});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/sub-dir/c.sit");

  play({keys({XK_Delete}), keys({XK_Tab, XK_a}), keys({XK_Return})});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/a.sit");
}

TEST_F(OpensaveDialog, CancelAndRefusedPathsLeaveThePathUnchanged)
{
  std::string path = "Output/situations/a.sit";
  play({keys({XK_Tab, XK_b}), keys({XK_Escape})});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 0);
  EXPECT_EQ(path, "Output/situations/a.sit");
  EXPECT_EQ(wins.cur_win, test_window);

  // A start path outside the install folder starts in the type's folder.
  path = "../../etc/passwd";
  play({keys({XK_Tab, XK_a}), keys({XK_Return})});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/a.sit");
}

TEST_F(OpensaveDialog, SaveAppendsTheTypesExtensionAndRefusesFolderNames)
{
  std::string path;
  play({keys({XK_f, XK_l, XK_y, XK_period, XK_s, XK_i, XK_t}), keys({XK_Return})});
  EXPECT_EQ(BTN_opensave(opensave_save, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/fly.SIT");

  path = "keep";
  play({keys({XK_period, XK_period, XK_slash, XK_x}), keys({XK_Return}), keys({XK_Return})});
  EXPECT_EQ(BTN_opensave(opensave_save, 9, path), 0);
  EXPECT_EQ(path, "keep");
  EXPECT_GE(frames, 10);  // the refused name kept the dialog open until it was cancelled
}

// Clicks made with the X pointer, read back through the shell's pointer
// handling as the user's are. Both dialogs lie centred in the test window,
// away from its corner, so a corner taken off twice misses every control.
TEST_F(OpensaveDialog, PointerClicksReachTheButtonsAndTheList)
{
  const x_pointer_lock pointer;
  constexpr float button_y = 18.0f, cancel_x = 33.0f, open_x = 280.0f, save_x = 282.0f;
  std::string path = "Output/situations/b.SIT";
  play({pointer_click(cancel_x, button_y)});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 0);
  EXPECT_LT(frames, 5);  // the click closed it, not the Escape that ends a stuck dialog
  EXPECT_EQ(path, "Output/situations/b.SIT");

  // The dialog starts on the middle row, b.SIT; the row above it is a.sit.
  play({pointer_click(30.0f, 190.0f), pointer_click(open_x, button_y)});
  EXPECT_EQ(BTN_opensave(opensave_open, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/a.sit");

  play({keys({XK_f, XK_l, XK_y}), pointer_click(save_x, button_y)});
  EXPECT_EQ(BTN_opensave(opensave_save, 9, path), 1);
  EXPECT_EQ(path, "Output/situations/fly.SIT");
}

TEST_F(OpensaveDialog, PreviewReadsTheRecorderComment)
{
  install.write("Output/rec.fdr", "I\n1 Version\nTAIL, X\n  comm,a good flight\n");
  std::string path = "Output/x";
  play({keys({XK_Tab, XK_r}), keys({XK_Escape})});
  EXPECT_EQ(BTN_opensave(opensave_open, 8, path), 0);
  EXPECT_EQ(opensave_preview_comment(), "a good flight");
}

}  // namespace
