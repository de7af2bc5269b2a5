/*
 * Checks how glyph bitmaps are packed into a font's texture, how glyphs are rendered and cached,
 * and how a bad font file is reported. The shelf tests call place_bitmap() directly with made-up
 * sizes and need no font file. The glyph tests go through clear(), which loads a font at a size,
 * and then require_char(), which renders a character on first use and returns its advance. Their
 * results are compared with FreeType called directly. Memory is checked as a difference, because
 * the counter is shared by all fonts.
 */
#include <gtest/gtest.h>

#include <string>

#include "font_test_support.h"
#include "ogl/ogl_font.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

// The path is relative to the install folder, so the tests that load it call use_install_folder()
// first.
const std::string sans_path = "Resources/fonts/DejaVuSans.ttf";

// The curve keeps both ends, 0 and 255, and lifts the middle: a coverage of 64 becomes 111 and 128
// becomes 168.
TEST(FontCoverageCurve, MatchesTheGivenEntries)
{
  const int in[] = {0, 1, 2, 64, 128, 192, 254, 255};
  const int out[] = {0, 9, 13, 111, 168, 215, 254, 255};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TT_coverage_curve(in[i]), out[i]) << "entry " << in[i];
}

TEST(FontShelves, PackLeftToRightThenStartANewShelf)
{
  TT_font_info font(font_first_tex_slot);
  const float mem_before = g_font_tex_mem.value;
  int left = 0;
  int top = 0;

  font.place_bitmap(10, 13, left, top);  // the first glyph: 16 rows, the least power of two
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(font.tex_rows, 16);
  // The counter grows by one for each texture row, so 16 rows add 16.
  EXPECT_EQ(g_font_tex_mem.value - mem_before, 16.0f);

  // 10 + 1014 = 1024 fills the shelf exactly and must not wrap yet.
  font.place_bitmap(1014, 5, left, top);  // right edge exactly on column 1024: same shelf
  EXPECT_EQ(left, 10);
  EXPECT_EQ(top, 0);

  font.place_bitmap(1, 8, left, top);  // one column more: new shelf below the tallest (13)
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 13);
  // 13 + 8 rows do not fit 16: the smallest power of two >= 16 + 8.
  EXPECT_EQ(font.tex_rows, 32);
  EXPECT_EQ(g_font_tex_mem.value - mem_before, 32.0f);
}

TEST(FontShelves, GrowingKeepsTheRowsAlreadyRendered)
{
  TT_font_info font(font_first_tex_slot);
  int left = 0;
  int top = 0;
  font.place_bitmap(4, 2, left, top);
  font.pixels[0] = 77;
  // The index is row * width + column, so this is row 1, column 3. A copy that got the row length
  // wrong would lose it.
  font.pixels[font_tex_width + 3] = 99;
  // A bitmap of the full width cannot share the shelf with the first one, so it starts at row 2
  // and needs 2 + 30 = 32 rows.
  font.place_bitmap(1024, 30, left, top);
  ASSERT_EQ(font.tex_rows, 32);
  EXPECT_EQ(font.pixels[0], 77);
  EXPECT_EQ(font.pixels[font_tex_width + 3], 99);
  EXPECT_EQ(font.pixels[31 * font_tex_width + 1023], 0);  // the new rows start clear
}

TEST(FontShelves, CounterFollowsReloadsAndDestruction)
{
  use_install_folder();
  const float mem_before = g_font_tex_mem.value;
  {
    TT_font_info font(font_first_tex_slot);
    font.clear(sans_path, 10.5f);
    for (char c = 'A'; c <= 'Z'; ++c) font.require_char(static_cast<unsigned char>(c));
    EXPECT_EQ(g_font_tex_mem.value - mem_before, static_cast<float>(font.tex_rows));
    EXPECT_EQ(font.tex_dirty, 1);
    // Loading again must drop the glyphs and give their rows back to the counter, or every reload
    // would count the texture twice.
    font.clear(sans_path, 10.5f);
    EXPECT_EQ(font.tex_rows, 0);
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_EQ(g_font_tex_mem.value, mem_before);
    // A glyph is added again so that the destructor at the end of the block has rows to give back.
    font.require_char('W');
  }
  EXPECT_EQ(g_font_tex_mem.value, mem_before);
}

TEST(FontGlyphs, CachesEachGlyphOnceWithFreeTypeMetrics)
{
  use_install_folder();
  // The reference opens the same font file at the same size, so advances and row counts must agree
  // exactly.
  freetype_reference ref("DejaVuSans.ttf");
  ASSERT_TRUE(ref.ok());
  TT_font_info font(font_first_tex_slot);
  font.clear(sans_path, 10.5f);

  EXPECT_EQ(font.require_char('W'), ref.advance('W'));
  const OGL_char_info w = font.glyphs.at('W');
  EXPECT_EQ(w.tex_bottom - w.tex_top, ref.rows('W'));
  EXPECT_EQ(w.load_error, 0);

  // Cached: no second placement on the shelf.
  const int pen = font.pen_x;
  EXPECT_EQ(font.require_char('W'), ref.advance('W'));
  // An unchanged pen position shows that the second request was answered from the cache.
  EXPECT_EQ(font.pen_x, pen);

  // A descender reaches below the baseline; the glyph has ink in the texture.
  font.require_char('g');
  const OGL_char_info g = font.glyphs.at('g');
  EXPECT_LT(g.offset_y, 0.0f);
  int ink = 0;
  // The glyph's rectangle is half-open: tex_bottom and tex_right lie one past its last row and
  // column.
  for (int r = g.tex_top; r < g.tex_bottom; ++r)
    for (int c = g.tex_left; c < g.tex_right; ++c) ink += font.pixels[r * font_tex_width + c] > 0;
  EXPECT_GT(ink, 5);
}

TEST(FontGlyphs, TabIsNeitherRenderedNorCached)
{
  use_install_folder();
  TT_font_info font(font_first_tex_slot);
  font.clear(sans_path, 10.5f);
  EXPECT_EQ(font.require_char('\t'), 0.0f);
  EXPECT_TRUE(font.glyphs.empty());
  // With nothing rendered, the texture must not be marked for upload.
  EXPECT_EQ(font.tex_dirty, 0);
}

TEST(FontGlyphs, RussianNarrowsAdvancesByATenth)
{
  use_install_folder();
  freetype_reference ref("DejaVuSans.ttf");
  ASSERT_TRUE(ref.ok());
  const int saved = mnw.language;
  // The language is a global setting. It is set before the font is loaded and put back before the
  // second font below, which has to render at full width for the comparison.
  mnw.language = 3;
  TT_font_info font(font_first_tex_slot);
  font.clear(sans_path, 10.5f);
  const float advance = font.require_char(0x416);
  const float narrow_bitmap_width = static_cast<float>(font.glyphs.at(0x416).tex_right - font.glyphs.at(0x416).tex_left);
  mnw.language = saved;
  EXPECT_FLOAT_EQ(advance, ref.advance(0x416) * 0.9f);

  TT_font_info plain(font_first_tex_slot);
  plain.clear(sans_path, 10.5f);
  plain.require_char(0x416);
  // The bitmap itself must be narrower, not just its advance, or neighbouring letters would crowd
  // each other.
  EXPECT_LT(narrow_bitmap_width, static_cast<float>(plain.glyphs.at(0x416).tex_right - plain.glyphs.at(0x416).tex_left));
}

TEST(FontLoad, MissingOrBadFileIsAFatalAlert)
{
  use_install_folder();
  alert_catcher alerts;
  TT_font_info font(font_first_tex_slot);
  EXPECT_THROW(font.clear("Resources/fonts/no_such_font.ttf", 10.5f), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Error: unable to make font from file");
  EXPECT_EQ(alerts.alerts()[0].lines[2], "(We could not open the file and read its contents.)");
  EXPECT_EQ(alerts.alerts()[0].kind, t_exit);

  temp_dir dir;
  const std::string not_a_font = dir.write("bad.ttf", "plain text, not a font").string();
  EXPECT_THROW(font.clear(not_a_font, 10.5f), alert_catcher::fatal);
  // The same catcher is still in use, so the second failure is the second alert. The first two
  // lines are followed by the reason in lines[2], which tells an unreadable file from one that is
  // not a font.
  ASSERT_EQ(alerts.alerts().size(), 2u);
  EXPECT_EQ(alerts.alerts()[1].lines[2], "(Free-type could not process the .ttf file.)");
  // A record whose font failed draws nothing rather than crashing.
  EXPECT_EQ(font.require_char('A'), 0.0f);
  EXPECT_NE(font.glyphs.at('A').load_error, 0);
}

// A font whose only glyphs so far are blank (a tab label of one space) has
// no rows to upload: it uploads nothing and stays due for its first ink.
TEST(FontTexture, AnAllBlankFontUploadsNothingYet)
{
  alert_catcher alerts;
  TT_font_info font(font_first_tex_slot);
  // The flag is raised by hand while the font has no rows. It must survive the call, so that the
  // upload happens once a glyph with ink arrives.
  font.tex_dirty = 1;
  EXPECT_NO_THROW(font.sync_tex());
  EXPECT_EQ(font.tex_dirty, 1);
}

}  // namespace
