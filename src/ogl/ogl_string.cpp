/*
 * UTF-8 text is split into lines, aligned and drawn as textured glyph quads. OGL_string chooses
 * the font and finds each line with TEXT_next_line; draw_line then either queues the glyphs, while
 * a batch is open, or draws them at once. Both ways must move the pen alike, or batched text would
 * land elsewhere than unbatched text. The batch functions control when queued glyphs reach the
 * screen.
 */
#include "ogl/ogl_string.h"

#include <GL/gl.h>

#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw_batch.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_text_layout.h"
#include "ogl/utf8_walk.h"
#include "tex/tman.h"

namespace {

constexpr float no_wrap_width = 9999.0f;
constexpr float line_spacing = 10.0f;

// Zero marks a proportional character set: it selects the sans font and makes the pen follow each
// glyph's own advance.
float fixed_advance_of(charset_t cs)
{
  switch (cs) {
    case charset_mono6: return 6.0f;
    case charset_mono8: return 8.0f;
    case charset_mono10: return 10.0f;
    default: return 0.0f;
  }
}

void queue_line(TT_font_info& font, int col, float pen, float baseline, float fixed_advance,
                const unsigned char* begin, const text_line& line, const unsigned char* end)
{
  float rgb[3];
  OGL_index_rgb(col, rgb);
  // Reused between lines to save allocations, one per thread; it must be cleared first or the
  // previous line's glyphs would be queued again.
  static thread_local std::vector<glyph_quad> run;
  run.clear();
  for (const unsigned char* p = line.start; p < line.brk; p = UTF8_next(p, begin, end)) {
    float advance = 0.0f;
    glyph_quad q;
    if (font.place_char(UTF8_decode(p, end), pen, baseline, q, advance)) run.push_back(q);
    // The pen moves even when place_char yields no quad, so characters without a picture still
    // take their space.
    pen += fixed_advance != 0.0f ? fixed_advance : advance;
  }
  OGL_batch_run(font, rgb, run.data(), static_cast<int>(run.size()));
}

void draw_line(TT_font_info& font, int col, float pen, float baseline, float fixed_advance,
               const unsigned char* begin, const text_line& line, const unsigned char* end)
{
  if (OGL_batch_open()) {
    queue_line(font, col, pen, baseline, fixed_advance, begin, line, end);
    return;
  }
  // Comes before the texture check, which relies on the font's texture reference being up to date.
  font.sync_tex();
  // Only tabs and failed glyphs so far: no texture, and nothing to draw.
  if (!tman.tex_loaded(font.tex_ref)) return;
  // Fog off, one texture unit, lighting off, blending, no depth test or writes.
  OGL_setstate(1, 1, 1, 1, 1, 1);
  OGL_setcolor(col, 1.0f);
  tman.bind_ref(font.tex_ref, 0, 0);
  glBegin(GL_QUADS);
  for (const unsigned char* p = line.start; p < line.brk; p = UTF8_next(p, begin, end)) {
    const float advance = font.draw_char(UTF8_decode(p, end), pen, baseline);
    pen += fixed_advance != 0.0f ? fixed_advance : advance;
  }
  glEnd();
}

}  // namespace

float OGL_string(int col, float x, float y, const std::string& text, float wrap_width, charset_t cs,
                 just_t just)
{
  if (text.empty()) return y;
  const float fixed_advance = fixed_advance_of(cs);
  TT_font_info& font = TT_get_font(fixed_advance != 0.0f ? tt_mono : tt_sans);

  float origin_x = 0.0f;
  float origin_y = 0.0f;
  OGL_draw_origin(origin_x, origin_y);
  const float x0 = x + origin_x;
  float baseline = origin_y + y;
  // Widths of zero or less, or from 9999 up, turn wrapping off; the line finder is then given 0.
  const bool wrapping = wrap_width > 0.0f && wrap_width < no_wrap_width;

  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = begin + text.size();
  for (const unsigned char* p = begin; p < end;) {
    const text_line line = TEXT_next_line(font, fixed_advance, begin, p, end, wrapping ? wrap_width : 0.0f);
    float pen = x0;
    if (just == just_center)
      pen = x0 - line.brk_width / 2.0f;
    else if (just == just_right)
      pen = x0 - line.brk_width;
    draw_line(font, col, pen, baseline, fixed_advance, begin, line, end);
    // Also steps down after the last line: three wrapped lines from y 50 stand at 50, 40 and 30,
    // and 20 is returned.
    if (wrapping) baseline -= line_spacing;
    p = line.next;
  }
  // Takes the origin off again, so the result can be passed as y to the next call.
  return baseline - origin_y;
}

void OGL_char(int col, float x, float y, int ch)
{
  if (ch == 0) return;
  // One byte is a whole UTF-8 character just for ASCII codes, so ch should stay below 128.
  OGL_string(col, x, y, std::string(1, static_cast<char>(ch)), no_wrap_width, charset_mono10, just_left);
}

void OGL_text_batch_begin()
{
  // Draws anything still queued before opening. Batches do not nest: the first end closes the
  // batch however many begins came before.
  OGL_batch_draw();
  OGL_batch_set_open(true);
}

void OGL_text_batch_end()
{
  // The queue is drawn before the batch closes, so no glyphs are left waiting.
  OGL_batch_draw();
  OGL_batch_set_open(false);
}

// Leaves the batch open or closed as it was, so queuing can go on afterwards.
void OGL_text_batch_flush() { OGL_batch_draw(); }
