// Text files and checklists: reading a file of the user's, choosing it in
// the open dialog, and the overlay that shows it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cmnd/builtin_actions.h"
#include "cmnd/cmnd.h"
#include "ogl/ogl_font.h"
#include "shell/shell_globals.h"
#include "sim/chec.h"
#include "sim/chec_draw.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "support/temp_dir.h"
#include "ui/menu_test_support.h"
#include "ui/modal_dialog_fixture.h"

namespace {

// Exercises the global chec store in three ways: reading files from a temporary directory,
// choosing one in the real open dialog with scripted keys, and drawing the overlay into a GL
// window whose pixels are counted. Because chec is global, the fixtures reset it before and after
// a test so that nothing loaded leaks into the next. File names are looked up under app_path, so a
// fixture that redirects it saves the old value and puts it back.
class checklist_file : public ::testing::Test {
 protected:
  void SetUp() override
  {
    chec = chec_class{};
    saved_app_path = app_path;
    app_path = dir.str();
  }
  void TearDown() override
  {
    chec = chec_class{};
    app_path = saved_app_path;
  }

  // Overwrites the same list.txt on each call, so one test can load several contents in turn; id
  // decides whether the lines end up in items or in text.
  void load(int id, const std::string& contents)
  {
    dir.write("list.txt", contents);
    chec.read_list(id, "list.txt");
  }

  temp_dir dir;
  std::string saved_app_path;
};

TEST_F(checklist_file, LinesBecomeItemsOrTextWhateverTheLineEnds)
{
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> items;
    // Each kept line ends in one newline here, even when the file's last line has none: "A\r\rB"
    // gives "A\nB\n".
    std::string text;
  } cases[] = {
      {"blank lines and indentation drop", "A\n\n  B\n", {"A", "B"}, "A\nB\n"},
      {"carriage return and line feed", "A\r\n\r\n  B\r\n", {"A", "B"}, "A\nB\n"},
      {"carriage returns alone", "A\r\rB", {"A", "B"}, "A\nB\n"},
      {"trailing blanks stay, leading tabs go", "\tA  \n \t B\t\n", {"A  ", "B\t"}, "A  \nB\t\n"},
      {"a NUL ends a line", std::string("AB\0CD\n", 6), {"AB", "CD"}, "AB\nCD\n"},
      {"a blank first line is kept as empty text", "  \nA\n", {"A"}, "\nA\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    chec = chec_class{};
    load(chec_checklist, c.file);
    ASSERT_EQ(chec.item_count, static_cast<int>(c.items.size()));
    for (std::size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(chec.items[i], c.items[i]);
    EXPECT_EQ(chec.items[c.items.size()], "");  // stepping past the last reaches an empty item
    load(chec_text_file, c.file);
    EXPECT_EQ(chec.text, c.text);
  }
}

// Slots 0 to 398 take the first 399 lines. The remaining lines, 399 to 449, have only slot 399
// left, which ends up with the last of them and is not included in item_count. The blank lines
// between the items use up no slots.
TEST_F(checklist_file, AnOverlongChecklistKeepsItsLastLineInTheLastSlot)
{
  std::string file;
  for (int i = 0; i < 450; ++i) file += "item " + std::to_string(i) + "\n\n";
  load(chec_checklist, file);
  EXPECT_EQ(chec.item_count, 399);
  EXPECT_EQ(chec.items[0], "item 0");
  EXPECT_EQ(chec.items[398], "item 398");
  EXPECT_EQ(chec.items[399], "item 449");
}

TEST_F(checklist_file, LoadingOneKindHidesTheOtherAndAMissingFileLoadsEmpty)
{
  load(chec_text_file, "page\n");
  EXPECT_TRUE(chec.text_loaded);
  EXPECT_TRUE(chec.text_shown);

  load(chec_checklist, "one\ntwo\n");
  EXPECT_FALSE(chec.text_loaded);
  EXPECT_TRUE(chec.text_shown);  // only the loaded flag goes
  EXPECT_TRUE(chec.list_loaded);
  EXPECT_TRUE(chec.list_shown);
  EXPECT_EQ(chec.item_index, 0);

  // Cleared so that the check below proves the load of a missing file sets it again.
  chec.list_shown = false;
  alert_catcher catcher;
  chec.read_list(chec_checklist, "no such file: here.txt");
  EXPECT_TRUE(catcher.alerts().empty());
  EXPECT_TRUE(chec.list_loaded);
  EXPECT_TRUE(chec.list_shown);
  EXPECT_EQ(chec.item_count, 0);
}

TEST_F(checklist_file, MenuItemsAreCheckedWhileTheirKindIsLoadedAndShown)
{
  read_test_menus("I\n1 Version\n0 Special\n2107 Text File\n2110 Checklist\n-\n");
  const auto checks = [] {
    // Starting at -1, a value that was never written cannot pass for unchecked (0) or checked (1).
    int text = -1, list = -1;
    std::string key;
    mbar.mbar_get_check_cmnd(0, 0, &text, &key);
    mbar.mbar_get_check_cmnd(0, 1, &list, &key);
    return std::pair{text, list};
  };
  EXPECT_EQ(checks(), std::pair(0, 0));
  load(chec_checklist, "one\n");
  EXPECT_EQ(checks(), std::pair(0, 1));
  load(chec_text_file, "page\n");
  EXPECT_EQ(checks(), std::pair(1, 0));  // the checklist is shown but no longer loaded
  chec.text_shown = false;
  EXPECT_EQ(checks(), std::pair(0, 0));
  // The fixture does not reset the menu bar, so the test menus must be removed here.
  mbar = mbar_class{};
}

class checklist_dialog : public ModalDialog {
 protected:
  void SetUp() override
  {
    ModalDialog::SetUp();
    // A skip inside the base SetUp returns only from the base, so it has to be tested before the
    // setup goes on.
    if (IsSkipped()) return;
    chec = chec_class{};
    install.write("list.txt", "A\n\n  B\n");
  }
  void TearDown() override
  {
    chec = chec_class{};
    ModalDialog::TearDown();
  }
};

TEST_F(checklist_dialog, TheChosenFileIsLoadedAndACancelEmptiesTheStores)
{
  // The keys must be queued first, because grab_list runs the dialog and hands back control after
  // it closes. Tab and l select list.txt, then Return accepts it.
  play({keys({XK_Tab, XK_l}), keys({XK_Return})});
  chec.grab_list(chec_checklist);
  EXPECT_EQ(chec.item_count, 2);
  EXPECT_EQ(chec.items[1], "B");
  EXPECT_TRUE(chec.list_loaded);
  EXPECT_EQ(wins.cur_win, test_window);

  // Moved off 0 so that the reset by the cancelled dialog shows. The cancel is of a text file
  // request, yet it empties the checklist items too.
  chec.item_index = 1;
  play({keys({XK_Escape})});
  chec.grab_list(chec_text_file);
  EXPECT_EQ(chec.item_count, 0);
  EXPECT_EQ(chec.item_index, 0);
  EXPECT_EQ(chec.items[0], "");
  EXPECT_TRUE(chec.list_loaded);  // the flags stay as they were
  EXPECT_TRUE(chec.list_shown);
  EXPECT_FALSE(chec.text_loaded);

  chec.grab_list(2107);  // not a loading item: no dialog
  EXPECT_EQ(wins.cur_win, test_window);
}

class checklist_overlay : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(1024, 768);
    if (IsSkipped()) return;
    saved_app_path = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";  // the fonts
    // Has to follow the change of app_path, through which the fonts are found.
    TT_reset_font(tt_both);
    // White reads back as 255 and the 0.3 grey as about 77, so with lit's threshold of 100 colour
    // 56 counts and colour 12 does not.
    colr.col_assign(56, 1.0f, 1.0f, 1.0f);
    colr.col_assign(12, 0.3f, 0.3f, 0.3f);
    chec = chec_class{};
    mnw = mnw_record{};
  }
  void TearDown() override
  {
    chec = chec_class{};
    mnw = mnw_record{};
    // Without a window SetUp returned before saving app_path, and restoring it would overwrite the
    // real path with an empty one.
    if (gl) app_path = saved_app_path;
    gl_2d_test::TearDown();
  }
  // Counts the pixels in the rectangle whose red byte is above 100; the pixels are four bytes
  // each, hence the stride.
  int lit(int x, int y, int w, int h) const
  {
    const auto px = gl->read_pixels(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 100 ? 1 : 0;
    return n;
  }

  std::string saved_app_path;
};

TEST_F(checklist_overlay, ShowsTheCurrentItemAndItsArrowsStepTheList)
{
  EXPECT_EQ(CHEC_draw_2d(0.0f, 0.0f), 0);  // nothing loaded

  chec.list_loaded = chec.list_shown = true;
  chec.items[0] = "FLAPS SET";
  chec.item_count = 1;
  int steps = 0;
  const int32_t previous = cmnd.get_cmnd_by_name("sim/operation/checklist_previous");
  const int32_t next = cmnd.get_cmnd_by_name("sim/operation/checklist_next");
  // The unequal weights tell the buttons apart: one press of each gives -1 + 10 = 9, while a
  // missed, doubled or swapped press gives another sum. Both actions refer to the local steps, so
  // they must be replaced before the test returns.
  cmnd.set_press(previous, [&] { steps -= 1; });
  cmnd.set_press(next, [&] { steps += 10; });

  EXPECT_EQ(CHEC_draw_2d(0.0f, 0.0f), 1);
  EXPECT_GT(lit(205, 590, 300, 16), 20);  // the item at (210, 595)
  EXPECT_GT(lit(208, 608, 24, 11), 10);  // the two arrow buttons

  // Set once for all three draws. The overlay leaves it set, so each draw sees a new click at the
  // current mouse position.
  mnw.mouse_went_down = 1;
  mnw.mouse_x = 213.0f;  // the left arrow box: (208, 608) to (218, 618)
  mnw.mouse_y = 612.0f;
  CHEC_draw_2d(0.0f, 0.0f);
  mnw.mouse_x = 226.0f;  // the right one: (221, 608) to (231, 618)
  CHEC_draw_2d(0.0f, 0.0f);
  mnw.mouse_x = 300.0f;  // elsewhere in the box
  CHEC_draw_2d(0.0f, 0.0f);
  EXPECT_EQ(steps, 9);

  CMND_register_press_operation();  // the program's own actions back
}

TEST_F(checklist_overlay, TheTextPageComesFirst)
{
  chec.list_loaded = chec.list_shown = true;
  chec.text_loaded = chec.text_shown = true;
  chec.text = "LINE ONE\nLINE TWO\n";
  // Removes earlier pixels, so that what is counted below comes from this draw.
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(CHEC_draw_2d(0.0f, 0.0f), 1);
  EXPECT_GT(lit(15, 700, 200, 45), 20);  // text at (15, 735)
  EXPECT_EQ(lit(205, 590, 300, 16), 0);  // no checklist box
}

}  // namespace
