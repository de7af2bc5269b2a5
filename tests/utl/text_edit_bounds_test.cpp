// Whatever the selection, layout and goal hold (stale after the owner
// changed the text, or plain nonsense), no operation hands the owner a
// pointer or range outside the text, and the heap-exact text buffer of the
// fake lets the sanitizer catch any read past it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "text_edit_fake.h"
#include "utl/text_edit.h"

namespace {

// The name goes into the failure trace; run gets a record whose fields may already be nonsense.
struct operation {
  const char* name;
  std::function<void(OGLE_Rec*)> run;
};

// Some entries add extreme arguments of their own to the bad record: a negative byte count with a
// null pointer, a reversed selection, a range from INT_MIN to INT_MAX.
const std::vector<operation>& operations()
{
  static const std::vector<operation> ops = {
      {"draw", [](OGLE_Rec* r) { OGLE_Draw(r, 1); }},
      {"reveal", [](OGLE_Rec* r) { OGLE_RevealSelection(r); }},
      {"backspace", [](OGLE_Rec* r) { OGLE_Key(r, OGLE_key_backspace, 0); }},
      {"left", [](OGLE_Rec* r) { OGLE_Key(r, OGLE_key_left, 0); }},
      {"shift right", [](OGLE_Rec* r) { OGLE_Key(r, OGLE_key_right, 1); }},
      {"up", [](OGLE_Rec* r) { OGLE_Key(r, OGLE_key_up, 0); }},
      {"shift down", [](OGLE_Rec* r) { OGLE_Key(r, OGLE_key_down, 1); }},
      {"type", [](OGLE_Rec* r) { OGLE_Key(r, 'z', 0); }},
      {"type multibyte", [](OGLE_Rec* r) { OGLE_Key_MBCS(r, 2, "\xC3\xA9", 0); }},
      {"multibyte with a bad count", [](OGLE_Rec* r) { OGLE_Key_MBCS(r, -3, nullptr, 0); }},
      {"click", [](OGLE_Rec* r) { OGLE_Click(r, 3.0f, -15.0f, 1); }},
      {"click far away", [](OGLE_Rec* r) { OGLE_Click(r, 1e30f, -1e30f, 0); }},
      {"drag", [](OGLE_Rec* r) { OGLE_Drag(r, -7.0f, 12.0f); }},
      {"replace wild range", [](OGLE_Rec* r) { OGLE_ReplaceText(r, INT_MIN, INT_MAX, "ab", "ab" + 2); }},
      {"set wild selection", [](OGLE_Rec* r) { OGLE_SetSelection(r, INT_MAX, INT_MIN); }},
      {"vertical adjust", [](OGLE_Rec* r) {
         float goal = -1.0f;
         OGLE_CharPosVerticalAdjust(r, INT_MAX, INT_MIN, &goal);
         OGLE_CharPosVerticalAdjust(r, INT_MIN, INT_MAX, nullptr);
       }},
  };
  return ops;
}

// Offsets 1, 3, 5 and 6 fall inside the four-byte characters of the last text, and 40 is past the
// end of each text. Crossing the list with itself also gives pairs whose start exceeds their end.
const int wild_offsets[] = {INT_MIN, -1, 0, 1, 3, 5, 6, 40, INT_MAX};
const char* const texts[] = {"", "a", "ab\n\xC3\xA9 cd", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"};

TEST(TextEditBounds, NoOperationLeavesTheText)
{
  for (const char* text : texts) {
    for (int start : wild_offsets) {
      for (int end : wild_offsets) {
        for (const operation& op : operations()) {
          SCOPED_TRACE(testing::Message() << op.name << " on \"" << text << "\" with " << start << ".." << end);
          // Laid out for a longer text, then the owner shortened it.
          fake_field field("abcdef ghijkl mnopqr", 6, 2);
          // Assigned behind the record's back, so line_starts still describes the 20-byte text.
          // The selection is written directly too, so no call can put it in order first.
          field.text = text;
          field.rec()->sel_start = start;
          field.rec()->sel_end = end;
          // Odd starts make the start active and even ones the end, so both settings are met.
          field.rec()->active_end = (start & 1) ? 0 : 1;
          field.rec()->goal_x = 2.0f;
          op.run(field.rec());
          // Drawing again catches an operation that stayed within the text but left a bad
          // selection or layout behind.
          OGLE_Draw(field.rec(), 1);
          EXPECT_TRUE(field.faults.empty()) << (field.faults.empty() ? "" : field.faults.front());
        }
      }
    }
  }
}

TEST(TextEditBounds, OddBoundsAndLineHeightsDrawNothingOutside)
{
  const float odd[] = {0.0f, -5.0f, NAN, INFINITY};
  for (float value : odd) {
    SCOPED_TRACE(value);
    fake_field field("abc def\nghi", 4, 1);
    // With the bottom negated below, -5 turns the visible area upside down, 0 makes it empty and
    // infinity makes it endless. NAN fails every ordered comparison, so a clamp or loop must not
    // count on one being true.
    field.visible.top = value;
    field.visible.bottom = -value;
    field.logical.left = value;
    OGLE_Draw(field.rec(), 1);
    OGLE_Click(field.rec(), value, value, 0);
    OGLE_Key(field.rec(), OGLE_key_down, 1);
    OGLE_Repaginate(field.rec());
    EXPECT_TRUE(field.faults.empty());
    EXPECT_GE(field.sel_start(), 0);
    EXPECT_LE(field.sel_end(), static_cast<int>(field.text.size()));
  }
}

TEST(TextEditBounds, UnlaidRecordIsSafe)
{
  fake_field field("abc");
  // An empty line_starts lacks even a first line, so finding the line of an offset or point has
  // nothing to index.
  field.rec()->line_starts.clear();
  OGLE_Draw(field.rec(), 1);
  OGLE_Click(field.rec(), 1.0f, -5.0f, 0);
  OGLE_Key(field.rec(), OGLE_key_up, 0);
  EXPECT_TRUE(field.faults.empty());
}

}  // namespace
