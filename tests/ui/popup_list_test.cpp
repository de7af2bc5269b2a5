// The pop-up choice list: laid out around its widget in the menu bar's
// slot 1519 and kept in the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/mbar.h"
#include "ui/popup_list.h"
#include "ui/wins.h"

namespace {

// Each test calls BTN_check_popup as a frame would and reads back the choice and the rectangles it
// left in the menu bar's pop-up slot. SetUp gives the global model its slots and the window a
// size, and TearDown resets both globals.
class PopupList : public ::testing::Test {
 protected:
  void SetUp() override
  {
    wins = wins_class{};
    wins.box_dx = 600.0f;
    wins.box_dy = 400.0f;
    mbar = mbar_class{};
    mbar.menus.resize(mbar_slot_count);
    for (int i = 0; i < 10; ++i) texts.push_back("item " + std::to_string(i));
  }
  void TearDown() override
  {
    mbar = mbar_class{};
    wins = wins_class{};
  }
  std::vector<std::string> texts;
};

TEST_F(PopupList, SlidesOneEntryPerFrameUntilItFitsAboveTheBottom)
{
  int current = 5;
  // Entry 9 lies 12 lower for each step from the current one, whose bottom is at 27. It would be
  // at -21 for choice 5, at -9 for 6 and at 3 for 7, where it fits and the sliding ends.
  const std::vector<int> expected = {6, 7, 7};
  for (int want : expected) {
    BTN_check_popup(100.0f, 30.0f, 80.0f, 9, texts.data(), &current);
    EXPECT_EQ(current, want);
  }
  const mbar_class::menu_struct& p = mbar.menus[mbar_popup_slot];
  EXPECT_EQ(mbar.open_menu, mbar_popup_slot);
  EXPECT_EQ(p.items.back().bottom, 3);
  EXPECT_EQ(p.left, 58);
  EXPECT_EQ(p.right, 144);
  EXPECT_EQ(p.items[7].text, "item 7");
  EXPECT_EQ(p.items[7].bottom, 27);  // the current entry sits at the widget's height
  EXPECT_EQ(p.items[7].id, 0);
}

TEST_F(PopupList, ListThatCannotFitNeverTakesTheChoiceOutOfRange)
{
  // Ten entries of 12 need 120, so no choice makes the list fit.
  wins.box_dy = 20.0f;
  for (int start : {0, 9}) {
    int current = start;
    for (int frame = 0; frame < 12; ++frame) BTN_check_popup(100.0f, 10.0f, 80.0f, 9, texts.data(), &current);
    EXPECT_GE(current, 0);
    EXPECT_LE(current, 9);
  }
}

TEST_F(PopupList, ModelWithoutItsSlotsIsLeftAlone)
{
  // Without slots there is nowhere to put the list, so the call must return before it indexes
  // them.
  mbar.menus.clear();
  int current = 5;
  BTN_check_popup(100.0f, 30.0f, 80.0f, 9, texts.data(), &current);
  EXPECT_EQ(current, 5);
  EXPECT_EQ(mbar.open_menu, -1);
}

}  // namespace
