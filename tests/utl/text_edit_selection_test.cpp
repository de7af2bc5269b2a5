/*
 * Checks how clicks, drags and direct calls set the selection and which of its ends is active.
 * Points are turned into byte offsets through the fake field's layout, where x counts characters
 * and each line is 10 high. An active_end of 0 means the start moves and 1 means the end does.
 */
#include <gtest/gtest.h>

#include "text_edit_fake.h"
#include "utl/text_edit.h"

namespace {

// Lines of "abc\ndef\ngh": 0 spans y -10 .. 0, 1 spans -20 .. -10, 2 spans -30 .. -20.
struct click_case {
  const char* name;
  float x;
  float y;
  int want;
};

// The lines start at offsets 0, 4 and 8. A click at x 1.5 in the second line gives 4 + 1 = 5. Far
// right of the first line the caret stops at 3, because 4 would already be the next line.
const click_case click_cases[] = {
    {"above the first line", 1.5f, 5.0f, 0},
    {"below the last line", 1.0f, -35.0f, 10},
    {"inside the second line", 1.5f, -15.0f, 5},
    {"left of the text", -20.0f, -15.0f, 4},
    {"right of a line stays before its break", 50.0f, -5.0f, 3},
    {"right of the last line", 50.0f, -25.0f, 10},
};

class TextEditClick : public ::testing::TestWithParam<click_case> {};

TEST_P(TextEditClick, PutsTheCaret)
{
  const click_case& c = GetParam();
  fake_field field("abc\ndef\ngh");
  // Both fields get values a plain click must replace, so the checks below cannot pass on
  // leftovers.
  field.rec()->active_end = 0;
  field.rec()->goal_x = 3.0f;
  OGLE_Click(field.rec(), c.x, c.y, 0);
  EXPECT_EQ(field.sel_start(), c.want);
  EXPECT_EQ(field.sel_end(), c.want);
  EXPECT_EQ(field.rec()->active_end, 1);
  EXPECT_FLOAT_EQ(field.rec()->goal_x, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditClick, ::testing::ValuesIn(click_cases));

TEST(TextEditClick, ExtendBeforeTheSelectionMovesItsStart)
{
  fake_field field("abc\ndef\ngh");
  OGLE_Click(field.rec(), 2.0f, -15.0f, 0);
  OGLE_Click(field.rec(), 1.0f, -5.0f, 1);
  EXPECT_EQ(field.sel_start(), 1);
  EXPECT_EQ(field.sel_end(), 6);
  EXPECT_EQ(field.rec()->active_end, 0);
  // Offset 8 + 1 = 9 lies past the end, so the end moves from 6 to 9 while the start stays at 1.
  OGLE_Click(field.rec(), 1.0f, -25.0f, 1);
  EXPECT_EQ(field.sel_start(), 1);
  EXPECT_EQ(field.sel_end(), 9);
  EXPECT_EQ(field.rec()->active_end, 1);
}

TEST(TextEditClick, MultibyteTextHitsCharacterBoundaries)
{
  fake_field field("\xC3\xA9\xC3\xA9\xC3\xA9");
  OGLE_Click(field.rec(), 2.5f, -5.0f, 0);
  EXPECT_EQ(field.sel_end(), 4);
}

TEST(TextEditDrag, MovesTheActiveEndAndFlipsPastTheAnchor)
{
  fake_field field("abcdef");
  OGLE_Click(field.rec(), 3.0f, -5.0f, 0);
  OGLE_Drag(field.rec(), 5.0f, -5.0f);
  EXPECT_EQ(field.sel_start(), 3);
  EXPECT_EQ(field.sel_end(), 5);
  // The anchor stays at 3: dragging to 1 makes it the end of the selection, and the next drag to 2
  // still measures from it.
  OGLE_Drag(field.rec(), 1.0f, -5.0f);
  EXPECT_EQ(field.sel_start(), 1);
  EXPECT_EQ(field.sel_end(), 3);
  EXPECT_EQ(field.rec()->active_end, 0);
  OGLE_Drag(field.rec(), 2.0f, -5.0f);
  EXPECT_EQ(field.sel_start(), 2);
  EXPECT_EQ(field.sel_end(), 3);
}

TEST(TextEditSelection, SetReversedSwapsAndFlipsWithoutScrolling)
{
  fake_field field("abcdefgh", 100, 1);
  // Offsets 2 and 5 now lie outside the one-unit view, so a call that scrolled would show in
  // scroll_count.
  field.visible.right = 1;
  field.rec()->goal_x = 4.0f;
  OGLE_SetSelection(field.rec(), 5, 2);
  int start = -1;
  int end = -1;
  OGLE_GetSelection(field.rec(), &start, &end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 5);
  EXPECT_EQ(field.rec()->active_end, 0);
  EXPECT_FLOAT_EQ(field.rec()->goal_x, 4.0f);
  EXPECT_EQ(field.scroll_count, 0);
  // Null outputs are allowed; the call only has to return.
  OGLE_GetSelection(field.rec(), nullptr, nullptr);
}

TEST(TextEditSelection, SetClampsToTheText)
{
  fake_field field("abc");
  OGLE_SetSelection(field.rec(), -4, 40);
  EXPECT_EQ(field.sel_start(), 0);
  EXPECT_EQ(field.sel_end(), 3);
}

}  // namespace
