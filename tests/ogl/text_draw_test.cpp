// Drawing text for real: render into a pixel buffer and read it back.
#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "font_test_support.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_plates.h"
#include "ogl/ogl_text_measure.h"
#include "render/reno.h"
#include "support/gl_test_context.h"
#include "tex/tman.h"
#include "world/colr.h"

namespace {

constexpr int view_w = 256;
constexpr int view_h = 64;
constexpr int text_col = 60;  // above the tinted panel colours

class TextDraw : public ::testing::Test {
 protected:
  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>(view_w, view_h);
    if (!gl->ok()) GTEST_SKIP() << "no X display with GLX";
    use_install_folder();
    reno.num_tex_units = 4;
    OGL_state_reset_for_tests();
    // Each test has a context of its own: textures made for an earlier one
    // are gone, so start the slots and fonts afresh.
    tman.slots.clear();
    TT_reset_font(tt_both);
    // As the window's context is set up: the 2-D projection in pixels.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, view_w, view_h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, view_w, 0, view_h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    colr.col_assign(text_col, 1.0f, 0.0f, 0.0f);
  }

  // The bounding box of every pixel that is not black.
  struct box {
    int x0 = view_w, y0 = view_h, x1 = -1, y1 = -1;
    int count = 0;
    bool red_only = true;
  };
  box inked(int row_from = 0, int row_to = view_h) const
  {
    const auto px = gl->read_pixels(0, 0, view_w, view_h);
    box b;
    for (int y = row_from; y < row_to; ++y)
      for (int x = 0; x < view_w; ++x) {
        const unsigned char* p = &px[(y * view_w + x) * 4];
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
        ++b.count;
        b.red_only = b.red_only && p[1] == 0 && p[2] == 0;
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
      }
    return b;
  }

  std::unique_ptr<gl_test_context> gl;
};

TEST_F(TextDraw, InksTheStringsBoxInItsColourAndNothingElse)
{
  const float width = OGL_measure_string("Hello");
  EXPECT_EQ(OGL_string(text_col, 20, 20, "Hello", 9999, charset_prop, just_left), 20.0f);

  const box b = inked();
  ASSERT_GT(b.count, 20);
  EXPECT_TRUE(b.red_only);
  // Ink from the pen to the last advance, from the baseline to cap height.
  EXPECT_GE(b.x0, 20);
  EXPECT_LE(b.x1, 20 + static_cast<int>(width) + 1);
  EXPECT_GE(b.x1, 20 + static_cast<int>(width) - 3);
  EXPECT_GE(b.y0, 20);
  EXPECT_LE(b.y1, 20 + 11);

  // The glyph texture went up once, 1024 texels wide.
  ASSERT_TRUE(tman.tex_loaded(font_first_tex_slot + tt_sans));
  EXPECT_EQ(tt_font[tt_sans]->tex_dirty, 0);
  GLint w = 0;
  GLint h = 0;
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(font_first_tex_slot + tt_sans));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, tt_font[tt_sans]->tex_rows);
}

TEST_F(TextDraw, WrappedLinesStepDownTenPixels)
{
  EXPECT_EQ(OGL_string(text_col, 10, 40, "ab\ncd", 500, charset_prop, just_left), 20.0f);
  const box upper = inked(38, view_h);
  const box lower = inked(0, 36);
  EXPECT_GT(upper.count, 5);
  EXPECT_GT(lower.count, 5);
  EXPECT_LE(lower.y1, 30 + 11);
  EXPECT_GE(lower.x0, 10);
}

TEST_F(TextDraw, RightJustifiedTextEndsAtX)
{
  OGL_string(text_col, 200, 20, "Right", 9999, charset_prop, just_right);
  const box b = inked();
  ASSERT_GT(b.count, 10);
  EXPECT_LE(b.x1, 200);
  EXPECT_GE(b.x1, 195);
}

TEST_F(TextDraw, NumbersDrawInTheMonospacedCells)
{
  OGL_number(text_col, 50, 20, 12.0f, 2, 0, charset_mono10, sf_plain, just_left);
  const box b = inked();
  ASSERT_GT(b.count, 10);
  EXPECT_GE(b.x0, 50);
  EXPECT_LE(b.x1, 70);
}

TEST_F(TextDraw, GrayStringOfNoTextStillFillsAFourByTenPlate)
{
  colr.col_assign(12, 1.0f, 1.0f, 1.0f);
  OGL_gray_string(text_col, 100, 20, "");
  const auto px = gl->read_pixels(0, 0, view_w, view_h);
  int gray = 0;
  int outside = 0;
  for (int y = 0; y < view_h; ++y)
    for (int x = 0; x < view_w; ++x) {
      const unsigned char* p = &px[(y * view_w + x) * 4];
      const bool inside = x >= 98 && x < 102 && y >= 19 && y < 29;
      if (inside && p[0] > 100 && p[0] < 156 && p[0] == p[1]) ++gray;
      if (!inside && p[0] != 0) ++outside;
    }
  EXPECT_EQ(gray, 40);
  EXPECT_EQ(outside, 0);
}

TEST_F(TextDraw, EmptyTextOrATabAloneDrawsNothing)
{
  EXPECT_EQ(OGL_string(text_col, 10, 30, "", 200, charset_prop, just_left), 30.0f);
  // The first text of a font may render no glyph at all.
  EXPECT_EQ(OGL_string(text_col, 10, 30, "\t", 200, charset_prop, just_left), 20.0f);
  EXPECT_EQ(inked().count, 0);
}

// Overlapping strings, fills, a second font and glyphs first met inside the
// batch (the glyph texture grows meanwhile): a batch draws the same pixels
// as the strings one draw each.
TEST_F(TextDraw, ABatchDrawsTheSamePixelsAsOneDrawPerString)
{
  colr.col_assign(text_col + 1, 0.2f, 0.9f, 0.4f);
  const auto scene = [] {
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_string(text_col, 4, 40, "STATION 12", 9999.0f, charset_prop, just_left);
    OGL_fillrect(text_col + 1, 0.6f, 10, 30, 60, 20);
    OGL_string(text_col + 1, 12, 36, "N012 113.25", 9999.0f, charset_prop, just_left);
    OGL_string(text_col, 200, 10, "\xc3\x85ngstr\xc3\xb6m qz", 9999.0f, charset_prop, just_right);
    OGL_number(text_col + 1, 100, 20, 1234.5f, 5, 1, charset_mono10, sf_plain, just_left);
    OGL_string(text_col, 110, 22, "WXYZ jkl", 9999.0f, charset_prop, just_center);
  };
  scene();
  const auto one_each = gl->read_pixels(0, 0, view_w, view_h);
  TT_reset_font(tt_both);  // the batch meets every glyph afresh
  OGL_text_batch_begin();
  scene();
  OGL_text_batch_end();
  EXPECT_EQ(gl->read_pixels(0, 0, view_w, view_h), one_each);
  EXPECT_GT(std::count(one_each.begin(), one_each.end(), 255), 50);
}

// Navaid-tag-like groups (a leader line, a fill, an outline and three
// strings) piled over one another in three colours, some half
// transparent, with the monospaced font between: drawn a batch at a time
// they give the same pixels as one draw each.
TEST_F(TextDraw, OverlappingTagsInABatchDrawTheSamePixelsAsOneDrawEach)
{
  colr.col_assign(text_col + 1, 0.2f, 0.9f, 0.4f);
  colr.col_assign(text_col + 2, 0.1f, 0.2f, 0.7f);
  const auto scene = [] {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < 40; ++i) {
      const float x = static_cast<float>((i * 53) % 220), y = static_cast<float>((i * 29) % 50);
      const int col = text_col + i % 3;
      const float alpha = i % 4 == 0 ? 0.5f : 1.0f;
      OGL_line(col, alpha, x - 8, y - 12, x, y);
      OGL_fillrect(text_col + 2 - i % 3, alpha, x, y, 46, 20);
      OGL_framerect(col, alpha, x, y, 46, 20);
      OGL_string(col, x + 3, y + 11, "VOR " + std::to_string(i), 9999.0f, charset_prop, just_left);
      OGL_string(col, x + 3, y + 2, "ABC", 9999.0f, charset_prop, just_left);
      if (i % 5 == 0)
        OGL_number(col, x + 43, y + 2, 113.1f + i, 5, 1, charset_mono10, sf_plain, just_right);
      else
        OGL_string(col, x + 43, y + 2, "113.25", 9999.0f, charset_prop, just_right);
    }
  };
  scene();
  const auto one_each = gl->read_pixels(0, 0, view_w, view_h);
  OGL_text_batch_begin();
  scene();
  OGL_text_batch_end();
  EXPECT_EQ(gl->read_pixels(0, 0, view_w, view_h), one_each);
}

// Under a view that magnifies points and puts them between pixels, a
// batch draws its text smoothed as one draw per string does; only where
// glyphs meet does the filter read other neighbours than in the font's
// own texture. Texels taken whole would differ along every edge.
TEST_F(TextDraw, ABatchUnderAMagnifyingViewDrawsItsTextSmoothed)
{
  const auto scene = [] {
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_string(text_col, 40, 20, "STATION 12", 9999.0f, charset_prop, just_left);
    OGL_string(text_col, 6, 30, "N012 113.25", 9999.0f, charset_prop, just_left);
    OGL_string(text_col, 6, 8, "Field 0", 9999.0f, charset_prop, just_left);
  };
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0.25f, 0.5f, 0.0f);
  glScalef(1.5f, 1.5f, 1.0f);
  scene();
  const auto one_each = gl->read_pixels(0, 0, view_w, view_h);
  OGL_text_batch_begin();
  scene();
  OGL_text_batch_end();
  const auto batched = gl->read_pixels(0, 0, view_w, view_h);
  ASSERT_EQ(batched.size(), one_each.size());
  int off = 0, ink = 0;
  for (std::size_t i = 0; i < batched.size(); i += 4) {
    off += std::abs(batched[i] - one_each[i]) > 32;
    ink += one_each[i] > 0;
  }
  EXPECT_GT(ink, 300);
  EXPECT_LT(off, ink / 4);
}

// More text than one batch's run pictures hold: the runs past the last
// one that fits keep drawing glyph by glyph, and the picture stays that of
// one draw per string (to within a step where glyphs overlap).
TEST_F(TextDraw, ABatchWithMoreTextThanItsRunPicturesHoldDrawsItAll)
{
  const std::string wide(100, 'M');
  const auto scene = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < 250; ++i)
      OGL_string(text_col, static_cast<float>(-(i * 37) % 600), static_cast<float>((i * 13) % 60), wide + std::to_string(i),
                 9999.0f, charset_prop, just_left);
  };
  scene();
  const auto one_each = gl->read_pixels(0, 0, view_w, view_h);
  OGL_text_batch_begin();
  scene();
  OGL_text_batch_end();
  const auto batched = gl->read_pixels(0, 0, view_w, view_h);
  ASSERT_EQ(batched.size(), one_each.size());
  int off = 0;
  for (std::size_t i = 0; i < batched.size(); ++i) off += std::abs(batched[i] - one_each[i]) > 1;
  EXPECT_EQ(off, 0);
  EXPECT_GT(std::count(one_each.begin(), one_each.end(), 255), 500);
}

// A shape at a point that is not a number (bad data upstream) draws
// nothing, batched or not, and costs the batch nothing else.
TEST_F(TextDraw, ABatchTakesShapesAtNoNumberWithoutHarm)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto scene = [nan] {
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_fillrect(text_col, 1.0f, 10, 10, 40, 20);
    OGL_fillrect(text_col, 1.0f, nan, 10, 40, 20);
    OGL_line(text_col, 1.0f, 0, 0, nan, 1e30f);
    OGL_string(text_col, nan, 40, "NAN", 9999.0f, charset_prop, just_left);
    OGL_string(text_col, 60, 40, "OK", 9999.0f, charset_prop, just_left);
  };
  scene();
  const auto one_each = gl->read_pixels(0, 0, view_w, view_h);
  OGL_text_batch_begin();
  scene();
  OGL_text_batch_end();
  EXPECT_EQ(gl->read_pixels(0, 0, view_w, view_h), one_each);
}

}  // namespace
