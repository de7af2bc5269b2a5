// Glass-display text: font cells, colour swatches, the batch's texture
// pair; smooth lines as strips of the line-profile image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ogl/ogl_colors.h"
#include "panel/glass_text.h"
#include "panel/panel_fixture.h"
#include "sky/sky_colors.h"
#include "ui/wins.h"

namespace {

// The same number names the image files and the panel record added in build, so the record finds
// the pictures written for it.
constexpr int airspeed = 36;
constexpr float origin = 100.0f;
constexpr int cell_w = 4, cell_h = 8;

// Font cell c has red 255 and green 4 c + 40; cell 0 is transparent.
std::uint8_t cell_green(int c) { return static_cast<std::uint8_t>(40 + 4 * c); }

class GlassText : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }
  // Layer 0: a 4 x 4 colour sheet, white except swatch (2, 1) which is
  // half blue; layer 1: the font; layer 3: a line profile red on its left
  // half and white on its right.
  void build()
  {
    test_image sheet(16, 16, 4);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        std::uint8_t* p = sheet.at(x, y);
        // True for columns 8 to 11 and file rows 8 to 11: (15 - 8) / 4 and (15 - 11) / 4 both give
        // 1, which is the second swatch row from the bottom.
        const bool special = x / 4 == 2 && (15 - y) / 4 == 1;  // file rows run top down
        p[0] = p[1] = special ? 0 : 255;
        p[2] = special ? 128 : 255;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(airspeed, "-1.png"), sheet);
    test_image font(cell_w * glass_font_cells, cell_h, 4);
    for (int y = 0; y < cell_h; ++y)
      for (int x = 0; x < cell_w * glass_font_cells; ++x) {
        const int c = x / cell_w;
        if (c == 0) continue;
        std::uint8_t* p = font.at(x, y);
        p[0] = 255;
        // Green carries the cell number, so one pixel read back tells which glyph was drawn. Cell
        // 52, the highest these tests ask for, gives 40 + 208 = 248 and still fits a byte.
        p[1] = cell_green(c);
        p[2] = 255;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(airspeed, "-2.png"), font);
    test_image profile(8, 4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        std::uint8_t* p = profile.at(x, y);
        p[0] = 255;
        p[1] = p[2] = x < 4 ? 0 : 255;
        p[3] = 255;
      }
    // File numbers run one above layer numbers, so "-4" is layer 3. No "-3" picture is written,
    // which leaves layer 2 without a font for the fontless test.
    write_test_png(dir.path() / own_image(airspeed, "-4.png"), profile);
    add(airspeed, origin, origin);
    finish();
    acf().init_panel();
    inst.pass = panel_pass_day_tex;
    inst.draw_base = 1;
    inst.draw_lit = 1;
    // The window origin equals the record's position. Line coordinates therefore count from pixel
    // (100, 100), while the text calls are read back at the coordinates they were given.
    wins.org_x = origin;
    wins.org_y = origin;
    inst.set_ins(0);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  }
  std::vector<unsigned char> frame() const { return gl->read_pixels(0, 0, gl->width(), gl->height()); }
  rgba at(const std::vector<unsigned char>& px, int x, int y) const
  {
    // Row 0 is the bottom of the window, so a larger y lies higher up.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(gl->width()) + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
};

TEST(GlassFont, CellsFollowTheFontStripWithoutCaseFolding)
{
  const std::vector<std::pair<char, int>> table{{' ', 0}, {'0', 1},  {'9', 10}, {'A', 11}, {'Z', 36}, {'a', 0},
                                                {'z', 0}, {'%', 37}, {'-', 40}, {'|', 44}, {'.', 47}, {'`', 51},
                                                {'*', 52}, {'#', 0},  {'\t', 0}};
  for (const auto& [c, cell] : table) EXPECT_EQ(HS_glyph_cell(c), cell) << c;
}

TEST_F(GlassText, GlyphsTakeTheirCellsInTheSwatchColourAndAdvanceByOneCell)
{
  if (!gl) GTEST_SKIP();
  build();
  HS_plot_text_begin();
  const float w1 = HS_plot_text("A1a*", 20.0f, 30.0f, 0, 0, 1);
  const float w2 = HS_plot_text("B", 20.0f, 60.0f, 2, 1, 1);
  HS_plot_text_end();
  EXPECT_FLOAT_EQ(w1, 4.0f * cell_w);
  EXPECT_FLOAT_EQ(w2, static_cast<float>(cell_w));
  const auto px = frame();
  const std::vector<int> want{11, 2, -1, 52};
  for (int k = 0; k < 4; ++k) {
    const rgba p = at(px, 20 + cell_w * k + 2, 34);
    if (want[k] < 0) {
      EXPECT_EQ(p.r, 0) << "lower case draws the blank cell";
      continue;
    }
    EXPECT_EQ(p.r, 255) << k;
    EXPECT_NEAR(p.g, cell_green(want[k]), 2) << k;
  }
  EXPECT_EQ(at(px, 22, 29).r, 0) << "glyphs stand on their line";
  EXPECT_EQ(at(px, 22, 30 + cell_h).r, 0);
  const rgba b = at(px, 22, 64);
  EXPECT_EQ(b.r, 0) << "swatch (2, 1) multiplies the glyph";
  EXPECT_NEAR(b.b, 128, 3);
}

TEST_F(GlassText, AnEmptyTextDrawsNothingAndAFontlessSlotNothingEither)
{
  if (!gl) GTEST_SKIP();
  build();
  HS_plot_text_begin();
  EXPECT_FLOAT_EQ(HS_plot_text("", 20.0f, 30.0f, 0, 0, 1), 0.0f);
  // With these entries zeroed, neither the colour sheet nor layer 2 offers a texture. The four
  // cells would cover x = 20 to 35, inside the range scanned below.
  inst.tex_draw[0] = 0;
  inst.tex_draw[2] = 0;
  HS_plot_text("AAAA", 20.0f, 30.0f, 0, 0, 2);
  HS_plot_text_end();
  const auto px = frame();
  for (int x = 18; x < 40; ++x) EXPECT_EQ(at(px, x, 34).r, 0) << x;
}

TEST_F(GlassText, ASmoothLineIsAStripOfTheProfileAcrossItsWidth)
{
  if (!gl) GTEST_SKIP();
  build();
  // A vertical line with half-width 10 covers x = 90 to 110. The samples at 92 and 108 fall near u
  // = 0.1 and 0.9, well away from the join between red and white at 0.5.
  OGL_nice_line(0, 1.0f, 0.0f, -40.0f, 0.0f, 40.0f, 0.0f, 1.0f, 0.5f, 10.0f);
  // Equal end points give no direction to lay the strip's width across. Anything drawn would show
  // around pixel (150, 110).
  OGL_nice_line(0, 1.0f, 50.0f, 10.0f, 50.0f, 10.0f, 0.0f, 1.0f, 0.5f, 10.0f);
  const auto px = frame();
  const rgba left = at(px, 100 - 8, 100), right = at(px, 100 + 8, 100);
  EXPECT_EQ(left.r, 255);
  EXPECT_LT(left.g, 40) << "the left side shows u1's red";
  EXPECT_GT(right.g, 200) << "the right side shows u2's white";
  EXPECT_EQ(at(px, 100 - 12, 100).r, 0) << "no wider than twice the half-width";
  EXPECT_EQ(at(px, 100, 100 + 42).r, 0) << "square ends, no caps";
  EXPECT_EQ(at(px, 150, 110).r, 0) << "a zero-length line draws nothing";
}

}  // namespace
