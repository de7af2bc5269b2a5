/*
 * Checks where the engine breaks lines, using the fake field's unit-wide characters so that widths
 * can be counted by hand. The table cases build a field, which paginates in its constructor, and
 * compare the line starts and total height. The remaining tests compare an edited layout with a
 * fresh one and change the width afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "text_edit_fake.h"
#include "utl/text_edit.h"

namespace {

struct layout_case {
  const char* name;
  const char* text;
  float width;
  // Byte offsets, one per line, so their count also gives the expected height.
  std::vector<int> starts;
};

// Blanks may hang past the width: "ab  cd" at width 3 breaks at 4, after both. The over-wide word
// loses one character per line until "fgh", from offset 5, fits.
const layout_case layout_cases[] = {
    {"empty text is one line", "", 100, {0}},
    {"blank stays on the first line", "ab cd", 3, {0, 3}},
    {"several blanks stay before the wrap", "ab  cd", 3, {0, 4}},
    {"over-wide word is cut until the rest fits", "abcdefgh", 3, {0, 1, 2, 3, 4, 5}},
    {"line feed ends the line after blanks", "abc  \ndef", 100, {0, 6}},
    {"trailing line feed adds no line", "abc\n", 100, {0}},
    {"empty line between two breaks", "ab\n\ncd", 100, {0, 3, 4}},
    {"CR-LF gives a one-byte line feed line", "abc\r\ndef", 100, {0, 4, 5}},
    {"words wrap one per line", "one two three", 5, {0, 4, 8}},
    {"word exactly as wide as the line fits", "abc def", 3, {0, 4}},
    {"two-byte characters are never split", "\xC3\xA9\xC3\xA9\xC3\xA9", 1, {0, 2, 4}},
    {"four-byte characters are never split", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1, {0, 4}},
    {"multibyte word wraps by measured width", "\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9", 3, {0, 5}},
    {"zero width still advances", "ab", 0, {0, 1}},
};

class TextEditLayout : public ::testing::TestWithParam<layout_case> {};

TEST_P(TextEditLayout, LineStarts)
{
  const layout_case& c = GetParam();
  fake_field field(c.text, c.width);
  EXPECT_EQ(field.rec()->line_starts, c.starts);
  EXPECT_FLOAT_EQ(field.logical_height, static_cast<float>(c.starts.size()) * fake_field::line_height);
  EXPECT_TRUE(field.faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditLayout, ::testing::ValuesIn(layout_cases));

TEST(TextEditLayout, DeletingLastWordsMatchesAFreshLayout)
{
  fake_field field("alpha beta gamma delta epsilon", 11);
  ASSERT_GT(field.rec()->line_starts.size(), 2u);
  // Null text deletes everything from offset 11, which leaves "alpha beta " with its trailing
  // blank.
  OGLE_ReplaceText(field.rec(), 11, static_cast<int>(field.text.size()), nullptr, nullptr);
  fake_field fresh(field.text, 11);
  EXPECT_EQ(field.rec()->line_starts, fresh.rec()->line_starts);
  EXPECT_FLOAT_EQ(field.logical_height, fresh.logical_height);
}

TEST(TextEditLayout, WidthChangeNeedsARepaginate)
{
  fake_field field("ab cd ef", 100);
  EXPECT_EQ(field.rec()->line_starts, (std::vector<int>{0}));
  // Written straight into the rectangle, so the engine has to be told by the call below.
  field.logical.right = 3;
  OGLE_Repaginate(field.rec());
  EXPECT_EQ(field.rec()->line_starts, (std::vector<int>{0, 3, 6}));
}

}  // namespace
