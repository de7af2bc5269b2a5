/*
 * Checks that the OGLE class passes its public operations on to the text editing code and that the
 * requests made there come back to the virtual functions. cell answers them from a plain string in
 * which each byte is one unit wide, so offsets and x positions are the same number. The single
 * test runs the operations in a row and compares the end state.
 */
#include "utl/text_edit_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A one-line cell with ASCII text: one unit per byte.
class cell : public OGLE {
 public:
  std::string text;
  std::vector<std::string> drawn;
  OGLE_Rect bounds{0.0f, -10.0f, 50.0f, 0.0f};

 protected:
  void GetVisibleBounds(OGLE_Rect* b) override { *b = bounds; }
  void GetLogicalBounds(OGLE_Rect* b) override { *b = bounds; }
  void SetLogicalHeight(float) override {}
  void ScrollTo(float, float) override {}
  void GetText(const char** b, const char** e) override
  {
    *b = text.data();
    *e = text.data() + text.size();
  }
  void ReplaceText(int start, int end, const char* b, const char* e) override
  {
    // The start must lie within the text, as std::string::replace throws for one past its end; a
    // null b stands for a deletion.
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), b ? std::string(b, e) : "");
  }
  float GetLineHeight() override { return 10.0f; }
  float MeasureString(const char* b, const char* e) override { return static_cast<float>(e - b); }
  int FitStringFwd(const char* b, const char* e, float w) override
  {
    // The width is cut to whole characters: 3.9 fits 3, or fewer if the string is shorter.
    return std::min(static_cast<int>(e - b), static_cast<int>(w));
  }
  int FitStringRev(const char* b, const char* e, float w) override { return FitStringFwd(b, e, w); }
  void DrawString(const char* b, const char* e, float, float) override { drawn.emplace_back(b, e); }
  void DrawSelection(const OGLE_Rect*) override {}
  const char* WordBreak(const char* p, const char* e) override
  {
    while (p < e && *p != ' ') ++p;
    return p;
  }
  const char* MBCS_Next(const char* p) override { return p + 1; }
  int MBCS_NextPos(int offset) override { return offset + 1; }
  int MBCS_PrevPos(int offset) override { return offset - 1; }
};

TEST(TextEditClass, ForwardsEveryOperationToTheOwnedRecord)
{
  cell c;
  c.text = "hello";
  // The text was assigned directly, so its lines have to be laid out before the editing starts.
  c.Repaginate();
  c.SetSelection(5, 5);
  // '!' and backspace cancel out, left puts the caret at 4, "xy" gives "hellxyo", and J replaces h
  // without changing the length.
  c.Key('!', 0);
  c.Key(OGLE_key_backspace, 0);
  c.Key(OGLE_key_left, 0);
  c.Key_MBCS(2, "xy", 0);
  c.DoReplaceText(0, 1, "J", "J" + 1);
  // The click sets the caret at 1 and the drag extends it to 3, hence the selection 1..3.
  c.Click(1.0f, -5.0f, 0);
  c.Drag(3.0f, -5.0f);
  c.RevealSelection();
  c.Draw(1);
  int start = 0;
  int end = 0;
  c.GetSelection(&start, &end);
  EXPECT_EQ(c.text, "Jellxyo");
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  EXPECT_EQ(c.drawn, std::vector<std::string>{"Jellxyo"});
}

}  // namespace
