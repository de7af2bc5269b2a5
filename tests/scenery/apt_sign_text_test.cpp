// Sign texts parsed into glyphs, framed, and turned into atlas tiles, with
// the log lines a bad sign leaves.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenery/apt_sign_text.h"
#include "support/captured_log.h"

namespace {

// The parser takes a begin and an end pointer and adds to the list it is given. Its return value
// is true when the text had an error, and glyphs read despite the error are still returned.
std::vector<glyph_t> parse(const std::string& text, bool* error = nullptr)
{
  std::vector<glyph_t> g;
  const bool e = string_to_glyphs(text.data(), text.data() + text.size(), g);
  if (error) *error = e;
  return g;
}

struct parse_case {
  const char* text;
  std::vector<glyph_t> glyphs;
  bool error;
  const char* log;
};

TEST(apt_sign_text, parses_glyphs_and_logs_syntax_errors)
{
  // A bad name is dropped and reading goes on after the comma: "{A ,B}" rejects "A " for its
  // space, logs the rest of the text from there and still yields B. In braces a name may be cut
  // short, so "no" gives the same glyph as "no-entry". Empty braces are no error, but an opening
  // brace without its partner is.
  const parse_case cases[] = {
      {"", {}, false, ""},
      {"A B", {glyph_A, static_cast<glyph_t>(glyph_A + 1)}, true, "Syntax error - unknown glyph  \n"},
      {"{A ,B}", {static_cast<glyph_t>(glyph_A + 1)}, true, "Syntax error - unknown glyph at A ,B}\n"},
      {"{XY}A", {}, true, "Syntax error - unknown glyph at XY}A\nSyntax error - missing closing brace.\n"},
      {"{", {}, true, "Parse error: no closing brace.\n"},
      {"{ ", {}, true, "Syntax error - empty glyph name.\nParse error: no closing brace.\n"},
      {"{_}", {glyph_none}, false, ""},
      {"{c,cr,no,^,@,r}", {glyph_comma, glyph_critical, glyph_no_entry, glyph_arrow_l, glyph_style_y, glyph_r1},
       false, ""},
      {"{}7-", {static_cast<glyph_t>(glyph_0 + 7), glyph_dash}, false, ""},
  };
  for (const parse_case& c : cases) {
    // A new capture for each case keeps the messages of one text out of the next comparison.
    const captured_log log;
    bool error = false;
    EXPECT_EQ(parse(c.text, &error), c.glyphs) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(log.text(), c.log) << c.text;
  }
}

// Runs the whole chain: text to glyphs, glyphs through the scanner, then tiles for the front and
// back. Parse errors are not passed on; the flag reports build_tiles alone.
std::vector<int> tiles_of(const std::string& text, std::vector<int>* back = nullptr, bool* error = nullptr)
{
  glyph_scanner s(parse(text));
  std::vector<int> front, b;
  const bool e = build_tiles(s, front, b);
  if (back) *back = b;
  if (error) *error = e;
  return front;
}

// Tiles are indexes into kGlyphs, so tests compare the glyph behind the index and do not depend on
// the table's order.
glyph_t glyph_of(int tile) { return static_cast<glyph_t>(kGlyphs[tile].glyph); }

TEST(apt_sign_text, styles_choose_framed_tiles)
{
  // No style switch: bare yellow glyphs, no frame.
  std::vector<int> t = tiles_of("AB");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(kGlyphs[t[0]].material, 1);
  EXPECT_EQ(glyph_of(t[1]), glyph_A + 1);

  // The bar ends one frame and starts another, so two letters give six tiles.
  t = tiles_of("{@Y}A|B");
  const std::vector<glyph_t> framed = {glyph_open_frame, glyph_A, glyph_close_frame, glyph_open_frame,
                                       static_cast<glyph_t>(glyph_A + 1), glyph_close_frame};
  ASSERT_EQ(t.size(), framed.size());
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(glyph_of(t[i]), framed[i]) << i;
  EXPECT_TRUE(kGlyphs[t[0]].stretchable);

  t = tiles_of("{@L}A");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(kGlyphs[t[0]].s1, 0.0f);
  EXPECT_EQ(kGlyphs[t[0]].s2, 32.0f);
  EXPECT_EQ(kGlyphs[t[0]].t1, 32.0f);
  // With two letters the outer borders are shared out: the first tile has the left one and the
  // last tile the right one.
  t = tiles_of("{@L}AB");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_TRUE(kGlyphs[t[0]].left_border && !kGlyphs[t[0]].right_border);
  EXPECT_TRUE(!kGlyphs[t[1]].left_border && kGlyphs[t[1]].right_border);

  std::vector<int> back;
  // "{@@}" switches to the other face, so 5 goes to the front list and 3 to the back list.
  t = tiles_of("{@B}5{@@}3", &back);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(kGlyphs[t[0]].s1, 864.0f);
  EXPECT_EQ(kGlyphs[back[0]].s1, 192.0f);
  EXPECT_EQ(kGlyphs[back[0]].material, 4);

  // The pictogram closes the yellow frame, stands alone, and a new frame opens.
  glyph_scanner s(parse("{@Y}A{no-entry}B"));
  // The scanner adds the frame glyphs itself; the text holds just a style, two letters and a
  // pictogram. The pictogram gets a frame pair of its own.
  const std::vector<glyph_t> stream = {glyph_style_y, glyph_open_frame, glyph_A, glyph_close_frame,
                                       glyph_open_frame, glyph_no_entry, glyph_close_frame, glyph_open_frame,
                                       static_cast<glyph_t>(glyph_A + 1), glyph_close_frame};
  EXPECT_EQ(s.stream, stream);
}

TEST(apt_sign_text, glyphs_without_a_tile_are_logged)
{
  const captured_log log;
  bool error = false;
  // Three glyphs reach the tile search here, the frame ends included, and none has a tile. The log
  // lists them in stream order, hence 47, 49, 48.
  EXPECT_TRUE(tiles_of("{@L}{^l}", nullptr, &error).empty());
  EXPECT_TRUE(error);
  // Run for its log line alone, the last one expected below.
  tiles_of("{_}");
  // The frame ends of style "@L" have no tiles of their own either.
  EXPECT_EQ(log.text(),
            "Could not find tile 47 name is open-frame\nCould not find tile 49 name is ^l\n"
            "Could not find tile 48 name is close-frame\nCould not find tile 0 name is ____none____\n");
}

TEST(apt_sign_text, the_check_adds_the_sign_and_airport)
{
  const captured_log log;
  REN_check_sign_syntax("{@Y}A_B", "KSEA");
  REN_check_sign_syntax("", "KSEA");
  EXPECT_EQ(log.text(), "");
  // The same gap that passed in style "@Y" is reported in style "@L". Glyphs are counted from 0
  // with the style switch included, so A is glyph 1.
  REN_check_sign_syntax("{@L}A_B", "KSEA");
  REN_check_sign_syntax("a", "KBFI");
  const std::string text = log.text();
  EXPECT_NE(text.find("Warning: illegal space found after glyph 1 name = A\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" (in sign '{@L}A_B' from airport KSEA)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Syntax error - unknown glyph a\n (in sign 'a' from airport KBFI)\n"), std::string::npos)
      << text;
}

TEST(apt_sign_text, the_tile_table_ends_with_its_terminator)
{
  // Glyph 0 marks the end of the table, so no earlier entry may carry it or the table would seem
  // to stop there.
  EXPECT_EQ(kGlyphs[glyph_tile_count].glyph, 0);
  for (int i = 0; i < glyph_tile_count; ++i) {
    EXPECT_NE(kGlyphs[i].glyph, 0) << i;
    EXPECT_LE(kGlyphs[i].s2, sign_atlas_width) << i;
    EXPECT_LE(kGlyphs[i].t2, sign_atlas_height) << i;
  }
  // Pins a position in the table: adding or removing entries before it shifts this number.
  EXPECT_EQ(find_tile(glyph_open_frame, 0, 0, 2), 303);
}

}  // namespace
