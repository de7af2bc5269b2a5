/*
 * Runs keys and replacements on a fake_field and checks the text, the selection and which of its
 * ends is active. An edit_case writes a starting selection into the record, runs its operations
 * and compares the end state; a replace_case checks how the selection shifts when text changes
 * around it. The last two tests show that OGLE_ReplaceText leaves the scroll position alone while
 * typing brings the caret into view. Offsets count bytes, but the arrow keys and backspace go by
 * whole characters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "text_edit_fake.h"
#include "utl/text_edit.h"

namespace {

using ops_fn = std::function<void(OGLE_Rec*)>;

void key(OGLE_Rec* rec, unsigned char k, int shift = 0) { OGLE_Key(rec, k, shift); }
// Sends the bytes as one character. A single byte is handled as an ordinary key: the "\x1C" row
// moves the caret from 1 to 0 and inserts nothing.
void type(OGLE_Rec* rec, const std::string& bytes)
{
  OGLE_Key_MBCS(rec, static_cast<int>(bytes.size()), bytes.data(), 0);
}

// Start state, operations and expected end state, with offsets in bytes. In "abc\nééé", down from
// offset 2 passes two characters of two bytes each on the line starting at 4, and so gives 8.
struct edit_case {
  const char* name;
  const char* text;
  // Wrapping width in character units; 100 is wider than each text here, so just line feeds break
  // those lines.
  float width;
  int sel_start;
  int sel_end;
  // 1 when shift with an arrow key moves the end, 0 when it moves the start; the other end is the
  // anchor.
  int active_end;
  ops_fn ops;
  const char* want_text;
  int want_start;
  int want_end;
  int want_active;
};

constexpr unsigned char bs = OGLE_key_backspace;
constexpr unsigned char left = OGLE_key_left;
constexpr unsigned char right = OGLE_key_right;
constexpr unsigned char up = OGLE_key_up;
constexpr unsigned char down = OGLE_key_down;

// "é" is two bytes.
const edit_case edit_cases[] = {
    {"typed byte at the caret", "abc", 100, 1, 1, 1, [](OGLE_Rec* r) { key(r, 'x'); }, "axbc", 2, 2, 1},
    {"typed byte replaces the selection", "abcdef", 100, 1, 4, 0, [](OGLE_Rec* r) { key(r, 'x'); }, "axef", 2, 2, 1},
    {"typed line feed", "ab", 100, 1, 1, 1, [](OGLE_Rec* r) { key(r, '\n'); }, "a\nb", 2, 2, 1},
    {"typed into empty text", "", 100, 0, 0, 1, [](OGLE_Rec* r) { key(r, 'q'); }, "q", 1, 1, 1},
    {"backspace at offset 0 only sets the end active", "abc", 100, 0, 0, 0, [](OGLE_Rec* r) { key(r, bs); },
     "abc", 0, 0, 1},
    {"backspace in empty text", "", 100, 0, 0, 1, [](OGLE_Rec* r) { key(r, bs); }, "", 0, 0, 1},
    {"backspace at the end", "abc", 100, 3, 3, 1, [](OGLE_Rec* r) { key(r, bs); }, "ab", 2, 2, 1},
    {"backspace removes a whole two-byte character", "a\xC3\xA9" "b", 100, 3, 3, 1,
     [](OGLE_Rec* r) { key(r, bs); }, "ab", 1, 1, 1},
    {"backspace deletes the selection", "abcd", 100, 1, 3, 0, [](OGLE_Rec* r) { key(r, bs, 1); }, "ad", 1, 1, 1},
    {"left at offset 0 stays", "abc", 100, 0, 0, 1, [](OGLE_Rec* r) { key(r, left); }, "abc", 0, 0, 1},
    {"right at the end stays", "abc", 100, 3, 3, 1, [](OGLE_Rec* r) { key(r, right); }, "abc", 3, 3, 1},
    {"right steps over a two-byte character", "a\xC3\xA9" "b", 100, 1, 1, 1, [](OGLE_Rec* r) { key(r, right); },
     "a\xC3\xA9" "b", 3, 3, 1},
    {"left steps over a two-byte character", "a\xC3\xA9" "b", 100, 3, 3, 1, [](OGLE_Rec* r) { key(r, left); },
     "a\xC3\xA9" "b", 1, 1, 1},
    {"left collapses a selection to its start", "abcdef", 100, 2, 4, 1, [](OGLE_Rec* r) { key(r, left); }, "abcdef",
     2, 2, 1},
    {"right collapses a selection to its end", "abcdef", 100, 2, 4, 0, [](OGLE_Rec* r) { key(r, right); }, "abcdef",
     4, 4, 0},
    {"shift+right extends over a character", "a\xC3\xA9" "b", 100, 1, 1, 1,
     [](OGLE_Rec* r) {
       // From 1, the first step takes the two bytes of "é" to 3 and the second takes "b" to 4.
       key(r, right, 1);
       key(r, right, 1);
     },
     "a\xC3\xA9" "b", 1, 4, 1},
    {"shift+left past the anchor flips the active end", "abc", 100, 3, 3, 1,
     [](OGLE_Rec* r) {
       // The first step moves the active end from 3 to 2, before the anchor, so the selection
       // becomes 2..3 with its start active; the second moves that start to 1.
       key(r, left, 1);
       key(r, left, 1);
     },
     "abc", 1, 3, 0},
    {"shift+down then shift+right extend downward", "abc\ndef\nghi", 100, 1, 1, 1,
     [](OGLE_Rec* r) {
       // The second line starts at 4, so column 1 puts the end at 5; right then takes it to 6.
       key(r, down, 1);
       key(r, right, 1);
     },
     "abc\ndef\nghi", 1, 6, 1},
    {"shift+up from a caret makes the start active", "abc\ndef", 100, 5, 5, 1, [](OGLE_Rec* r) { key(r, up, 1); },
     "abc\ndef", 1, 5, 0},
    {"up collapses a selection to its start", "abc\ndef", 100, 1, 5, 1, [](OGLE_Rec* r) { key(r, up); },
     "abc\ndef", 1, 1, 1},
    {"down collapses a selection to its end", "abc\ndef", 100, 1, 5, 1, [](OGLE_Rec* r) { key(r, down); },
     "abc\ndef", 5, 5, 1},
    {"two downs across a short line keep the column", "abcdef\nab\nabcdef", 100, 5, 5, 1,
     [](OGLE_Rec* r) {
       // The short line starts at 7, so the caret stops at 9, before the break. The goal stays at
       // column 5, and with the last line starting at 10 the caret ends at 15.
       key(r, down);
       key(r, down);
     },
     "abcdef\nab\nabcdef", 15, 15, 1},
    {"down onto a short line stops before its break", "abcdef\nab\nabcdef", 100, 5, 5, 1,
     [](OGLE_Rec* r) { key(r, down); }, "abcdef\nab\nabcdef", 9, 9, 1},
    {"left between downs resets the column", "abcdef\nab\nabcdef", 100, 5, 5, 1,
     [](OGLE_Rec* r) {
       // Down stops at 9, then left goes to 8, which is column 1 and becomes the new goal, so the
       // second down gives 10 + 1 = 11.
       key(r, down);
       key(r, left);
       key(r, down);
     },
     "abcdef\nab\nabcdef", 11, 11, 1},
    {"down across wrapped lines keeps the column", "abcdef ab abcdef", 7, 5, 5, 1,
     [](OGLE_Rec* r) {
       // Width 7 breaks the text after its spaces into lines starting at 0, 7 and 10; column 5 on
       // the last one is offset 15.
       key(r, down);
       key(r, down);
     },
     "abcdef ab abcdef", 15, 15, 1},
    {"up on the first line goes to offset 0", "abc\ndef", 100, 2, 2, 1, [](OGLE_Rec* r) { key(r, up); }, "abc\ndef",
     0, 0, 1},
    {"down on the last line goes to the end", "abc\ndef", 100, 5, 5, 1, [](OGLE_Rec* r) { key(r, down); },
     "abc\ndef", 7, 7, 1},
    {"down lands inside a multibyte line on a boundary", "abc\n\xC3\xA9\xC3\xA9\xC3\xA9", 100, 2, 2, 1,
     [](OGLE_Rec* r) { key(r, down); }, "abc\n\xC3\xA9\xC3\xA9\xC3\xA9", 8, 8, 1},
    {"typed multibyte character", "ab", 100, 1, 1, 1, [](OGLE_Rec* r) { type(r, "\xE2\x82\xAC"); },
     "a\xE2\x82\xAC" "b", 4, 4, 1},
    {"multibyte character replaces a selection", "abcd", 100, 1, 3, 0, [](OGLE_Rec* r) { type(r, "\xC3\xA9"); },
     "a\xC3\xA9" "d", 3, 3, 1},
    {"one-byte sequence is an ordinary key", "abc", 100, 1, 1, 1, [](OGLE_Rec* r) { type(r, "\x1C"); }, "abc", 0,
     0, 1},
};

class TextEditEditing : public ::testing::TestWithParam<edit_case> {};

TEST_P(TextEditEditing, Case)
{
  const edit_case& c = GetParam();
  fake_field field(c.text, c.width);
  // Written directly, because OGLE_SetSelection takes no argument for the active end.
  field.rec()->sel_start = c.sel_start;
  field.rec()->sel_end = c.sel_end;
  field.rec()->active_end = c.active_end;
  c.ops(field.rec());
  EXPECT_EQ(field.text, c.want_text);
  EXPECT_EQ(field.sel_start(), c.want_start);
  EXPECT_EQ(field.sel_end(), c.want_end);
  EXPECT_EQ(field.rec()->active_end, c.want_active);
  // The layout kept up through the edits must equal one made from scratch for the final text;
  // stale line starts would misplace later drawing and clicks.
  fake_field fresh(field.text, c.width);
  EXPECT_EQ(field.rec()->line_starts, fresh.rec()->line_starts);
  EXPECT_TRUE(field.faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditEditing, ::testing::ValuesIn(edit_cases));

struct replace_case {
  int sel_start;
  int sel_end;
  int start;
  int end;
  const char* bytes;
  int want_start;
  int want_end;
};

// The text is "0123456789". Replacing 2..4 with three bytes adds one, so 6..8 becomes 7..9;
// deleting 2..4 removes two, so 0..10 becomes 0..8.
const replace_case replace_cases[] = {
    {6, 8, 2, 4, "xyz", 7, 9},   // after the range: moves by the growth
    {3, 3, 2, 4, "xyz", 3, 4},   // inside: the end moves and stays after the start
    {4, 4, 2, 5, "", 2, 2},      // caret inside a deletion goes to its start
    {0, 1, 2, 4, "xyz", 0, 1},   // before the range: untouched
    {0, 10, 2, 4, "", 0, 8},     // around the range: still covers the same text
    {1, 3, 2, 5, "", 1, 2},      // ends inside a deletion: cut at the deletion
    {2, 5, 2, 5, "", 2, 2},      // the selection itself deleted
    {4, 6, 5, 2, "", 2, 2},      // a reversed range is the same range
    {8, 9, -5, 99, "x", 0, 0},   // a range past the text is cut to it
};

TEST(TextEditReplace, KeepsTheSelectionOnItsText)
{
  for (const replace_case& c : replace_cases) {
    SCOPED_TRACE(testing::Message() << c.sel_start << ".." << c.sel_end << " replace " << c.start << ".." << c.end);
    fake_field field("0123456789");
    OGLE_SetSelection(field.rec(), c.sel_start, c.sel_end);
    const std::string bytes = c.bytes;
    // An empty string is passed as two null pointers, so these rows also cover a deletion given
    // without a buffer.
    OGLE_ReplaceText(field.rec(), c.start, c.end, bytes.empty() ? nullptr : bytes.data(),
                     bytes.empty() ? nullptr : bytes.data() + bytes.size());
    EXPECT_EQ(field.sel_start(), c.want_start);
    EXPECT_EQ(field.sel_end(), c.want_end);
    EXPECT_TRUE(field.faults.empty());
  }
}

TEST(TextEditReplace, DoesNotScroll)
{
  fake_field field("abcdefghijklmnopqrstuvwxyz", 100, 1);
  field.visible.right = 5;
  // With a null end pointer nothing is inserted, so the final text has a single added x. Offset 20
  // lies well right of the 5 visible units, yet neither replacement scrolls.
  OGLE_ReplaceText(field.rec(), 20, 20, "x", nullptr);
  OGLE_SetSelection(field.rec(), 20, 20);
  OGLE_ReplaceText(field.rec(), 20, 20, "x", "x" + 1);
  EXPECT_EQ(field.scroll_count, 0);
  EXPECT_EQ(field.text, "abcdefghijklmnopqrstxuvwxyz");
}

TEST(TextEditKeys, TypingPastTheRightEdgeScrollsTheCaretIntoView)
{
  fake_field field("", 100, 1);
  field.visible.right = 5;
  for (char c : std::string("abcdefgh")) OGLE_Key(field.rec(), static_cast<unsigned char>(c), 0);
  // Eight characters put the caret at 8 in a field 5 wide, so the text has moved left by 3.
  EXPECT_FLOAT_EQ(field.visible.right - field.logical.left, 8);
}

}  // namespace
