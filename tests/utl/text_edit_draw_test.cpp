#include <gtest/gtest.h>

#include "text_edit_fake.h"
#include "utl/text_edit.h"

namespace {

void expect_rect(const OGLE_Rect& r, float left, float bottom, float right, float top)
{
  EXPECT_FLOAT_EQ(r.left, left);
  EXPECT_FLOAT_EQ(r.bottom, bottom);
  EXPECT_FLOAT_EQ(r.right, right);
  EXPECT_FLOAT_EQ(r.top, top);
}

TEST(TextEditDraw, EmptyTextDrawsCaretAtLeftOfItsOneLine)
{
  fake_field field("");
  OGLE_Draw(field.rec(), 1);
  ASSERT_EQ(field.rects.size(), 1u);
  expect_rect(field.rects[0], 0, -10, 0, 0);
  ASSERT_EQ(field.strings.size(), 1u);
  EXPECT_EQ(field.strings[0].bytes, "");
}

TEST(TextEditDraw, CaretAfterTrailingLineFeedStaysOnTheLine)
{
  fake_field field("abc\n");
  OGLE_SetSelection(field.rec(), 4, 4);
  OGLE_Draw(field.rec(), 1);
  ASSERT_EQ(field.rects.size(), 1u);
  // The line feed takes one unit, so the caret at offset 4 stands behind it and no second line is
  // opened.
  expect_rect(field.rects[0], 4, -10, 4, 0);
}

TEST(TextEditDraw, CaretAtALineStartIsDrawnOnThatLine)
{
  fake_field field("ab\ncd");
  OGLE_SetSelection(field.rec(), 3, 3);
  OGLE_Draw(field.rec(), 1);
  ASSERT_EQ(field.rects.size(), 1u);
  // Offset 3 is both the end of "ab\n" and the start of "cd"; the later line wins, so x is 0.
  expect_rect(field.rects[0], 0, -20, 0, -10);
}

TEST(TextEditDraw, NoCaretWhenNotAskedOrWithASelection)
{
  fake_field field("abc");
  OGLE_Draw(field.rec(), 0);
  EXPECT_TRUE(field.rects.empty());
  OGLE_SetSelection(field.rec(), 1, 2);
  field.clear_draw_list();
  OGLE_Draw(field.rec(), 1);
  ASSERT_EQ(field.rects.size(), 1u);
  expect_rect(field.rects[0], 1, -10, 2, 0);
}

TEST(TextEditDraw, LinesDrawAtTheirBottoms)
{
  fake_field field("abcdef ghij", 7);
  OGLE_Draw(field.rec(), 0);
  ASSERT_EQ(field.strings.size(), 2u);
  EXPECT_EQ(field.strings[0].bytes, "abcdef ");
  EXPECT_FLOAT_EQ(field.strings[0].y, -10);
  EXPECT_EQ(field.strings[1].bytes, "ghij");
  EXPECT_FLOAT_EQ(field.strings[1].y, -20);
}

TEST(TextEditDraw, SelectionAcrossLinesRunsToTheRightEdgeThenToItsEnd)
{
  fake_field field("abcdef ghij klmn", 7);
  OGLE_SetSelection(field.rec(), 2, 9);
  OGLE_Draw(field.rec(), 1);
  ASSERT_EQ(field.rects.size(), 2u);
  // The lines start at 0, 7 and 12. Selection 2..9 runs from 2 to the right edge at 7, then on the
  // next line to 9 - 7 = 2.
  expect_rect(field.rects[0], 2, -10, 7, 0);
  expect_rect(field.rects[1], 0, -20, 2, -10);
}

TEST(TextEditDraw, SelectionStartingAtALineStartSkipsTheLineBefore)
{
  fake_field field("abcdef ghij klmn", 7);
  OGLE_SetSelection(field.rec(), 7, 16);
  OGLE_Draw(field.rec(), 1);
  ASSERT_EQ(field.rects.size(), 2u);
  // The middle line is filled to the edge at 7 though "ghij " is 5 units long; the last rectangle
  // ends at 16 - 12 = 4.
  expect_rect(field.rects[0], 0, -20, 7, -10);
  expect_rect(field.rects[1], 0, -30, 4, -20);
}

TEST(TextEditDraw, OnlyVisibleLinesAreDrawn)
{
  fake_field field("a\nb\nc\nd\ne", 100, 2);
  field.logical.top = 20;  // scrolled down by two lines
  field.logical.bottom = field.logical.top - field.logical_height;
  OGLE_Draw(field.rec(), 0);
  ASSERT_EQ(field.strings.size(), 2u);
  EXPECT_EQ(field.strings[0].bytes, "c\n");
  EXPECT_EQ(field.strings[1].bytes, "d\n");
}

TEST(TextEditReveal, ScrollsTheCaretsWholeLineIntoView)
{
  fake_field field("a\nb\nc\nd\ne", 100, 2);
  OGLE_Key(field.rec(), OGLE_key_down, 0);
  EXPECT_EQ(field.scroll_count, 0);
  for (int i = 0; i < 2; ++i) OGLE_Key(field.rec(), OGLE_key_down, 0);
  // Caret on line 3, which spans -40 .. -30 in logical terms.
  EXPECT_EQ(field.sel_end(), 6);
  EXPECT_FLOAT_EQ(field.logical.top - 40, field.visible.bottom);
  for (int i = 0; i < 3; ++i) OGLE_Key(field.rec(), OGLE_key_up, 0);
  EXPECT_FLOAT_EQ(field.logical.top, field.visible.top);
}

TEST(TextEditReveal, ScrollsHorizontallyToTheActiveEnd)
{
  fake_field field("abcdefghijklmnopqrstuvwxyz", 100, 1);
  field.visible.right = 10;
  OGLE_SetSelection(field.rec(), 15, 15);
  OGLE_RevealSelection(field.rec());
  // Scrolling goes just far enough: 15 lands on the right edge and, later, 2 on the left edge. A
  // repeated reveal finds the caret in view and does nothing.
  EXPECT_FLOAT_EQ(field.visible.right - field.logical.left, 15);
  OGLE_SetSelection(field.rec(), 2, 2);
  OGLE_RevealSelection(field.rec());
  EXPECT_FLOAT_EQ(field.visible.left - field.logical.left, 2);
  const int scrolls = field.scroll_count;
  OGLE_RevealSelection(field.rec());
  EXPECT_EQ(field.scroll_count, scrolls);
}

TEST(TextEditReveal, SingleLineFieldShorterThanALineDoesNotScrollVertically)
{
  fake_field field("abc", 100, 0.5f);
  OGLE_SetSelection(field.rec(), 3, 3);
  OGLE_RevealSelection(field.rec());
  // Half a line of height can never show a whole line, so trying to fit one vertically would have
  // no answer.
  EXPECT_EQ(field.scroll_count, 0);
}

}  // namespace
