// The path fields: what they show, and the browse button opening the file
// dialog whose choice they write back.
#include <gtest/gtest.h>

#include "modal_dialog_fixture.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"

namespace {

class PathField : public ModalDialog {
 protected:
  void SetUp() override
  {
    ModalDialog::SetUp();
    if (IsSkipped()) return;
    for (const char* f : {"Output/situations/a.sit", "Output/situations/b.sit"}) install.write(f, "x");
  }
};

TEST_F(PathField, BrowseButtonChoosesTheWholePath)
{
  std::string path = "Output/situations/a.sit";
  int browsed = 0;
  play({keys({XK_Tab, XK_b}), keys({XK_Return})});
  press(83.0f, 103.0f);  // the browse button, left of the field
  frame([&] { browsed = BTN_select_path_stl(100.0f, 100.0f, opensave_open, 9, path, 100, "sit|", 150.0f, 0); });
  EXPECT_EQ(browsed, 1);
  EXPECT_EQ(path, "Output/situations/b.sit");
  EXPECT_EQ(wins.cur_win, test_window);
}

TEST_F(PathField, FileFieldDropsTypedTextAndKeepsTheBufferOnCancel)
{
  char name[16] = "a.sit";
  std::string full = "Output/situations/a.sit";
  const auto draw = [&] { return BTN_select_file_chr(100.0f, 100.0f, opensave_open, 9, name, full, 16, "", 150.0f); };
  frame([&] { draw(); });
  press(240.0f, 102.0f);
  frame([&] { draw(); });
  type("zz");
  frame([&] { draw(); });
  EXPECT_STREQ(name, "a.sit");

  play({keys({XK_Escape})});
  press(83.0f, 103.0f);
  int browsed = 0;
  frame([&] { browsed = draw(); });
  EXPECT_EQ(browsed, 1);
  EXPECT_STREQ(name, "a.sit");
  EXPECT_EQ(full, "Output/situations/a.sit");
}

TEST_F(PathField, TypedPathsOutsideTheInstallFolderAreRefused)
{
  std::string path = "Output/a.sit";
  const auto draw = [&] { BTN_select_path_stl(100.0f, 100.0f, opensave_open, 9, path, 100, "", 150.0f, 0); };
  frame(draw);
  press(240.0f, 102.0f);
  frame(draw);
  for (int i = 0; i < 5; ++i) key(XK_BackSpace);
  type("/etc");
  frame(draw);
  EXPECT_EQ(path, "Output/a.sit");
  type("x");  // a plain edit is taken: the path becomes the field's text
  frame(draw);
  EXPECT_NE(path, "Output/a.sit");
  EXPECT_EQ(path.find('/'), std::string::npos);
}

}  // namespace
