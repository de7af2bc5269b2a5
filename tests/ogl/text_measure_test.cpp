/*
 * Measures strings with OGL_measure_string, OGL_measure_range, OGL_fit_forward and
 * OGL_fit_reverse, and splits text into lines with TEXT_next_line, then checks the results against
 * glyph advances taken from a reference font. The measuring and fitting tests add the fractional
 * advances as they are, while the wrapping tests cut each advance down to whole pixels, so the two
 * kinds of expected width must not be mixed. The layout helper feeds each line's next pointer back
 * in as the start of the following line until the text is used up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "font_test_support.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_text_layout.h"
#include "ogl/ogl_text_measure.h"

namespace {

// Returns a pointer into the string's own buffer, so the string must outlive every use of the
// result; bytes of a temporary would dangle after the full expression.
const unsigned char* bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

class TextMeasure : public ::testing::Test {
 protected:
  void SetUp() override
  {
    use_install_folder();
    ASSERT_TRUE(ref.ok());
  }
  // Treats each byte as one code point, which is right for ASCII only; the multi-byte tests ask
  // ref for the code point's advance instead.
  float sum(const std::string& ascii)
  {
    float s = 0.0f;
    for (unsigned char c : ascii) s += ref.advance(c);
    return s;
  }
  // Built together with the fixture object, before SetUp runs, so its constructor cannot count on
  // use_install_folder having been called for this test.
  freetype_reference ref{"DejaVuSans.ttf"};
};

TEST_F(TextMeasure, SumsTheProportionalAdvances)
{
  EXPECT_FLOAT_EQ(OGL_measure_string("Hello, world"), sum("Hello, world"));
  EXPECT_EQ(OGL_measure_string(""), 0.0f);
  // The explicit length 5 keeps the zero byte and "cd" inside the string; without it the
  // constructor itself would stop after "ab".
  EXPECT_FLOAT_EQ(OGL_measure_string(std::string("ab\0cd", 5)), sum("ab"));  // up to the first zero byte
  EXPECT_FLOAT_EQ(OGL_measure_string("a\tb"), sum("ab"));                    // a tab adds nothing
  const std::string e_acute = "\xC3\xA9\xC3\xA9";
  // Four bytes but two characters, so counting by byte would give four advances instead of two.
  EXPECT_FLOAT_EQ(OGL_measure_range(bytes(e_acute), bytes(e_acute) + e_acute.size()), 2 * ref.advance(0xE9));
}

TEST_F(TextMeasure, FitForwardKeepsWholeCharactersWithinTheWidth)
{
  const std::string t = "abcdef";
  const unsigned char* b = bytes(t);
  const unsigned char* e = b + t.size();
  EXPECT_EQ(OGL_fit_forward(b, e, sum("abc")) - b, 3);  // exactly the width fits
  EXPECT_EQ(OGL_fit_forward(b, e, sum("abc") - 0.01f) - b, 2);
  EXPECT_EQ(OGL_fit_forward(b, e, 0.0f), b);
  EXPECT_EQ(OGL_fit_forward(b, e, 1000.0f), e);
  EXPECT_EQ(OGL_fit_forward(b, b, 10.0f), b);

  const std::string multi = "\xC3\xA9\xC3\xA9\xC3\xA9";
  // Room for one and a half characters holds one whole character, and that one is two bytes long,
  // so the result is 2 and never an offset inside a character.
  EXPECT_EQ(OGL_fit_forward(bytes(multi), bytes(multi) + multi.size(), ref.advance(0xE9) * 1.5f) - bytes(multi), 2);
}

TEST_F(TextMeasure, FitReverseKeepsWholeCharactersEndingAtTheEnd)
{
  const std::string t = "abcdef";
  const unsigned char* b = bytes(t);
  const unsigned char* e = b + t.size();
  EXPECT_EQ(OGL_fit_reverse(b, e, ref.advance('f') - 0.01f), e);  // not even the last character
  EXPECT_EQ(OGL_fit_reverse(b, e, sum("ef")), e - 2);
  EXPECT_EQ(OGL_fit_reverse(b, e, sum("abcdef")), b);

  const std::string multi = "x\xE2\x82\xAC\xE2\x82\xAC";  // x and two euro signs
  // The text is 1 + 3 + 3 = 7 bytes; one euro sign fits, so the kept part starts at 7 - 3 = 4.
  EXPECT_EQ(OGL_fit_reverse(bytes(multi), bytes(multi) + multi.size(), ref.advance(0x20AC) * 1.5f) - bytes(multi), 4);
}

// The lines OGL_string would draw, as (text, width) pairs.
struct drawn_line {
  std::string text;
  float width;
  // The width is compared exactly, which works because the expected widths are whole numbers of
  // pixels that a float adds without rounding.
  bool operator==(const drawn_line&) const = default;
};
// Lets gtest print the lines of a failed comparison as text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const drawn_line& l) { return os << '"' << l.text << "\" " << l.width; }

std::vector<drawn_line> layout(const std::string& text, float fixed_advance, float wrap_width)
{
  TT_font_info& font = TT_get_font(fixed_advance != 0.0f ? tt_mono : tt_sans);
  std::vector<drawn_line> lines;
  const unsigned char* b = bytes(text);
  const unsigned char* e = b + text.size();
  for (const unsigned char* p = b; p < e;) {
    const text_line l = TEXT_next_line(font, fixed_advance, b, p, e, wrap_width);
    // The drawn text ends at brk while the next line begins at next, so the spaces or line break
    // between the two belong to neither line.
    lines.push_back({std::string(l.start, l.brk), l.brk_width});
    p = l.next;
  }
  return lines;
}

// A limit of 0 turns wrapping off, as the uncut "  ab" shows. With a limit of 1 the first
// character already reaches it but stays on its line, so the walk moves on even when no glyph
// fits.
TEST_F(TextMeasure, WrapsAtTheLastSpaceWithWholePixelAdvances)
{
  auto w = [this](const std::string& s) {
    float total = 0.0f;
    // Each advance is cut before it is added: two advances of 9.6 give 18, not the 19 that cutting
    // the sum would give.
    for (unsigned char c : s) total += std::trunc(ref.advance(c));
    return total;
  };
  // The width is reached at "c": the line ends at the space before it.
  EXPECT_EQ(layout("ab cd", 0.0f, w("ab c")), (std::vector<drawn_line>{{"ab", w("ab")}, {"cd", w("cd")}}));
  // Reached at the first space: the spaces after the break do not start the next line.
  EXPECT_EQ(layout("ab    cd", 0.0f, w("ab") + 1.0f), (std::vector<drawn_line>{{"ab", w("ab")}, {"cd", w("cd")}}));
  // Spaces at the start of the text are drawn and measured.
  EXPECT_EQ(layout("  ab", 0.0f, 0.0f), (std::vector<drawn_line>{{"  ab", w("  ab")}}));
  // No space: the character that reaches the width ends the line.
  EXPECT_EQ(layout("abc", 0.0f, 1.0f),
            (std::vector<drawn_line>{{"a", w("a")}, {"b", w("b")}, {"c", w("c")}}));
}

TEST_F(TextMeasure, LineBreaksEndLinesAndCrLfLeavesAnEmptyLine)
{
  EXPECT_EQ(layout("ab\ncd", 0.0f, 0.0f), (std::vector<drawn_line>{{"ab", std::trunc(ref.advance('a')) + std::trunc(ref.advance('b'))},
                                                                     {"cd", std::trunc(ref.advance('c')) + std::trunc(ref.advance('d'))}}));
  // The carriage return and the line feed each end a line, so the pair leaves an empty line
  // between "ab" and "cd".
  const auto crlf = layout("ab\r\ncd", 0.0f, 500.0f);
  ASSERT_EQ(crlf.size(), 3u);
  EXPECT_EQ(crlf[1], (drawn_line{"", 0.0f}));
  EXPECT_EQ(crlf[2].text, "cd");
}

TEST_F(TextMeasure, MonospacedKindsStepAFixedAmountEvenForTabs)
{
  EXPECT_EQ(layout("a\tb", 8.0f, 0.0f), (std::vector<drawn_line>{{"a\tb", 24.0f}}));
  // Four characters make 40, below 45, and the space makes 50, so the line breaks at that space
  // and keeps a width of 40.
  EXPECT_EQ(layout("abcd efgh", 10.0f, 45.0f), (std::vector<drawn_line>{{"abcd", 40.0f}, {"efgh", 40.0f}}));
}

}  // namespace
