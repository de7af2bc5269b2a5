// The menu model: file reading, layout, plug-in slots and index errors.
#include <gtest/gtest.h>

#include <string>

#include "menu_test_support.h"
#include "support/alert_catcher.h"
#include "views/zoom.h"

namespace {

// These tests read a small menu file into the global mbar and check the rectangles, titles and
// identifiers that come out. SetUp hands the text to read_test_menus, which builds a fresh model
// for a 1024 by 768 screen, so the expected numbers below are measured from a top edge at 768,
// with y growing upwards. Most tests then change the model through its own calls and read the
// slots back. mbar and wins are shared by the whole program, so TearDown puts both back to their
// defaults for the tests that follow.
class MenuModel : public ::testing::Test {
 protected:
  void SetUp() override { read_test_menus(kTestMenus); }
  void TearDown() override
  {
    mbar = mbar_class{};
    wins = wins_class{};
  }
};

TEST_F(MenuModel, BarMenusLieSideBySideAlongTheTopEdge)
{
  const auto& file = mbar.menus[0];
  const auto& view = mbar.menus[1];
  // The slots exist whether or not the file fills them: three menus were read, yet all 1520 are
  // there.
  EXPECT_EQ(mbar.menus.size(), 1520u);
  EXPECT_EQ(file.title, "File");
  EXPECT_EQ(file.parent, -1);
  EXPECT_EQ(file.left, 0);
  // A title's width is its measured text plus 30, with the fraction dropped by the cast. The next
  // menu starts exactly at this right edge, so a change to the padding moves every later title.
  EXPECT_EQ(file.right, static_cast<int>(OGL_measure_string("File") + 30));
  EXPECT_EQ(file.bottom, 768 - 18);
  EXPECT_EQ(file.top, 768);
  EXPECT_EQ(view.left, file.right);
}

TEST_F(MenuModel, ItemsStackDownFromTheTitleAndShareOneWidth)
{
  const auto& items = mbar.menus[0].items;
  ASSERT_EQ(items.size(), 4u);
  // Traced from the title's bottom at 750 less a gap of 2, the four items run 748 to 736, 736 to
  // 734, 734 to 722 and 722 to 710, with no space between them.
  const int heights[] = {12, 2, 12, 12};  // the "-" item is a separator
  int top = 768 - 18 - 2;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(items[k].top, top) << k;
    EXPECT_EQ(items[k].bottom, top - heights[k]) << k;
    top = items[k].bottom;
    EXPECT_EQ(items[k].left, mbar.menus[0].left);
    EXPECT_EQ(items[k].right, items[0].right);
  }
  EXPECT_EQ(items[2].id, 312);
  // The longest text sets the width for the whole menu, plus 40, so the shorter items have the
  // same right edge.
  EXPECT_EQ(items[0].right - items[0].left, static_cast<int>(OGL_measure_string("Open Situation")) + 40);
}

// A submenu takes no room on the bar. Its box is that of the item it hangs from, and its first
// entry starts 2 below the top of that item, the same gap that bar menus leave under their titles.
TEST_F(MenuModel, SubmenuTakesTheRectangleOfItsItem)
{
  const auto& sub = mbar.menus[2];
  const auto& from = mbar.menus[0].items[2];
  EXPECT_EQ(sub.parent, 0);
  EXPECT_EQ(sub.left, from.left);
  EXPECT_EQ(sub.bottom, from.bottom);
  EXPECT_EQ(sub.top, from.top);
  EXPECT_EQ(sub.items[0].bottom, from.bottom - 2);
  EXPECT_EQ(sub.items[0].top, from.top - 2);
}

TEST_F(MenuModel, LongTitlesAreCutAndPluginsTakesNoRoom)
{
  mbar.mbar_create_menu(5, 0, std::string(45, 'x'));
  // Five of the 45 characters are dropped without an alert.
  EXPECT_EQ(mbar.menus[5].title, std::string(40, 'x'));
  mbar.mbar_create_menu(6, 0, "Plugins");
  mbar.mbar_create_menu(7, 0, "After");
  // Equal left edges mean that the menu titled Plugins added no width to the bar, though its slot
  // is in use.
  EXPECT_EQ(mbar.menus[7].left, mbar.menus[6].left);
}

TEST_F(MenuModel, RemovingAnItemClosesTheGapAndKeepsTheWidth)
{
  mbar.mbar_create_menu(320, 0, "Plug");
  for (int k = 0; k < 3; ++k) mbar.mbar_append_menu_item(320, k, -1 - k, "Item " + std::to_string(k));
  // This has to be a copy: the removal below moves the items, and a reference would then show the
  // new layout or point past the end.
  const auto third = mbar.menus[320].items[2];
  mbar.mbar_remove_menu_item(320, 1);
  ASSERT_EQ(mbar.menus[320].items.size(), 2u);
  // The identifiers were -1, -2 and -3, so taking out index 1 brings -3 down to it. The item rises
  // by 12, the height of the one removed.
  EXPECT_EQ(mbar.menus[320].items[1].id, -3);
  EXPECT_EQ(mbar.menus[320].items[1].top, third.top + 12);
  EXPECT_EQ(mbar.menus[320].items[1].right, third.right);
}

TEST_F(MenuModel, UnusedPluginSlots)
{
  // The search starts at slot 320, so free slots among the file's menus are not offered. A slot
  // counts as free while its title is empty.
  EXPECT_EQ(menu_get_unused_id(), 320);
  mbar.mbar_create_menu(320, 0, "A");
  mbar.mbar_create_menu(321, 0, "B");
  EXPECT_EQ(menu_get_unused_id(), 322);
  // Titles are written straight into the slots, since only they decide what is free. With 322 to
  // 1519 filled as well, nothing is left and the answer is -1.
  for (int i = 322; i < 1520; ++i) mbar.menus[i].title = "x";
  EXPECT_EQ(menu_get_unused_id(), -1);
}

TEST_F(MenuModel, NukeKindsEmptyTheirBands)
{
  mbar.mbar_create_menu(25, 0, "Region");
  mbar.mbar_create_menu(400, 0, "Plug");
  // Kind 3 clears slot 25 but not the bar menus, kind 2 clears slot 0 but not slot 400, and the
  // unlisted kind 7 leaves slot 400 as it was.
  mbar.mbar_nuke_menus(3);
  EXPECT_EQ(mbar.menus[0].title, "File");
  EXPECT_TRUE(mbar.menus[25].title.empty());
  mbar.mbar_nuke_menus(2);
  EXPECT_TRUE(mbar.menus[0].title.empty());
  EXPECT_EQ(mbar.menus[400].title, "Plug");
  mbar.mbar_nuke_menus(7);
  EXPECT_EQ(mbar.menus[400].title, "Plug");
}

TEST_F(MenuModel, BadIndicesAreFatalOrIgnored)
{
  // While this object lives, a fatal alert arrives as a C++ exception instead of ending the
  // program, so it must be made before the first bad call.
  alert_catcher catcher;
  struct bad_call {
    // A plain function pointer is enough because the lambdas capture nothing: mbar is a global.
    void (*call)();
    const char* line;
  } cases[] = {
      {[] { mbar.mbar_create_menu(1520, 0, "x"); }, "Menu index out of range in create_menu!"},
      {[] { mbar.mbar_append_menu_item(1520, 0, 1, "x"); }, "Menu index out of range in append_menu!"},
      {[] { mbar.mbar_append_menu_item(0, 300, 1, "x"); }, "Item index out of range in append_menu!"},
      {[] { mbar.mbar_remove_menu_item(0, 300); }, "Item index out of range in append_menu!"},
  };
  for (const bad_call& c : cases) {
    try {
      c.call();
      // Reached only if the call came back, which means that no fatal alert was raised.
      ADD_FAILURE() << c.line;
    } catch (const alert_catcher::fatal& f) {
      EXPECT_EQ(f.message.lines[0], c.line);
      EXPECT_EQ(f.message.kind, t_crash);
    }
  }
  // Negative indices, and a rename past the end, are dropped quietly, while an index too large for
  // create, append or remove is fatal as above. The unchanged item count shows that the append at
  // -1 added nothing.
  const auto before = mbar.menus[0].items.size();
  mbar.mbar_append_menu_item(0, -1, 5, "x");
  mbar.mbar_remove_menu_item(-1, 0);
  mbar.mbar_rename_menu_item(0, 99, "x");
  mbar.mbar_rename_menu_item(5000, 0, "x");
  mbar.mbar_nuke_menu(-3);
  EXPECT_EQ(mbar.menus[0].items.size(), before);
}

TEST_F(MenuModel, RenameKeepsTheIdentifier)
{
  mbar.mbar_rename_menu_item(1, 1, "Chase view");
  EXPECT_EQ(mbar.menus[1].items[1].text, "Chase view");
  // The identifier is what the item's command goes by, so new wording must not disturb it.
  EXPECT_EQ(mbar.menus[1].items[1].id, 1801);
}

TEST_F(MenuModel, ReadingAgainMovesPluginMenusRightOfTheFileMenus)
{
  // At this point the plug-in menu stands to the right of both File and View.
  mbar.mbar_create_menu(320, 0, "Plug");
  mbar.mbar_append_menu_item(320, 0, -1, "Do it");
  // This file has one bar menu, so after the second read View is gone and slot 320 has to slide
  // left to the end of the menu F, taking its items along.
  const std::string shorter = "I\n1 Version\n0 F\n1 One\n-\n";
  const std::string saved = app_path;
  temp_dir dir;
  dir.write("Resources/menus/English/Short.txt", shorter);
  app_path = dir.str();
  mbar.mbar_read_menus("Resources/", "Short.txt");
  // app_path is global and the temporary folder goes away with this test, so the old value must
  // come back.
  app_path = saved;
  EXPECT_TRUE(mbar.menus[1].title.empty());
  EXPECT_EQ(mbar.menus[320].left, mbar.menus[0].right);
  EXPECT_EQ(mbar.menus[320].items[0].left, mbar.menus[0].right);
  EXPECT_EQ(mbar.menus[320].title, "Plug");
}

TEST_F(MenuModel, ShiftMovesEverySlotAndItem)
{
  // Copied before the shift, so that the old bottom is still known afterwards. The title's top
  // goes from 768 to 668, and the items move by the same 100.
  const auto item = mbar.menus[0].items[0];
  mbar.mbar_shift_menu_bar(-100.0f);
  EXPECT_EQ(mbar.menus[0].top, 668);
  EXPECT_EQ(mbar.menus[0].items[0].bottom, item.bottom - 100);
}

TEST_F(MenuModel, ViewItemsAreCheckedForTheViewInForce)
{
  // The fixture does not reset zoom, so the test has to restore the view itself.
  const int saved = zoom.view_type;
  zoom.view_type = 12;
  const struct {
    int menu, item, check;
  } cases[] = {{1, 0, 0}, {1, 1, 1}, {0, 0, -1}};  // 1800 forward, 1801 with HUD, 302 has no check mark
  for (const auto& c : cases) {
    // Set afresh on each pass, so a result from the item before cannot be taken for this one. An
    // item without a check mark leaves -1.
    int check = -1;
    std::string key;
    mbar.mbar_get_check_cmnd(c.menu, c.item, &check, &key);
    EXPECT_EQ(check, c.check) << c.menu << "/" << c.item;
    EXPECT_TRUE(key.empty());
  }
  zoom.view_type = saved;
}

TEST_F(MenuModel, ShippedMenuFileBuildsTheBar)
{
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  // This reads the menu file of the install folder, not the test's own text, so only a title, a
  // parent of -1 and some items are asked for and its wording may change.
  mbar.mbar_read_menus("Resources/", "Zarvex.txt");
  app_path = saved;
  EXPECT_FALSE(mbar.menus[0].title.empty());
  EXPECT_EQ(mbar.menus[0].parent, -1);
  EXPECT_FALSE(mbar.menus[0].items.empty());
}

// A hostile menu file: more menus than the bar is wide and a menu longer
// than item codes allow. The bar ends off the window instead of wrapping
// back onto it, and the extra items are left out instead of ending the
// program.
TEST_F(MenuModel, OversizedMenuFilesAreCutNotFatal)
{
  const alert_catcher alerts;
  std::string text = "I\n1 Version\n0 First\n";
  // Five items more than a menu may hold, so exactly the last five should be missing from the
  // count below.
  for (int i = 0; i < mbar_items_per_menu + 5; ++i) text += std::to_string(1000 + i) + " Item\n";
  text += "-\n";
  for (int m = 1; m < mbar_file_slots; ++m) text += "0 A rather long menu title " + std::to_string(m) + "\n1 x\n-\n";
  read_test_menus(text);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(mbar.menus[0].items.size(), static_cast<std::size_t>(mbar_items_per_menu));
  for (int m = 1; m < mbar_file_slots; ++m) {
    const mbar_class::menu_struct& menu = mbar.menus[static_cast<std::size_t>(m)];
    // Each menu may start no further left than the one before. A coordinate that wrapped round
    // would turn smaller or negative and fail here, and the assertion stops at the first such
    // menu.
    ASSERT_GE(menu.left, mbar.menus[static_cast<std::size_t>(m - 1)].left) << m;
    ASSERT_GE(menu.right, menu.left) << m;
  }
}

}  // namespace
