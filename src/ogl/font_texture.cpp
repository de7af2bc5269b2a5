// A font record's glyph texture on the card: uploading the texture memory
// and emitting one glyph's quad.
#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "ogl/ogl_font.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"

namespace {

constexpr int font_tex_flags = 0x80203;  // one byte (alpha) per texel, full resolution, never compressed
constexpr unsigned code_tab = 9;

}  // namespace

void TT_font_info::sync_tex()
{
  // A font whose glyphs so far are all blank has nothing to upload yet;
  // it stays due until a glyph with ink gives it rows.
  if (!tex_dirty || tex_rows <= 0) return;
  tex_dirty = 0;
  const size_t bytes = static_cast<size_t>(tex_rows) * font_tex_width;
  if (bytes > scratch_array_size) {
    xer_write("Font texture too large for the scratch buffer; not uploaded.\n");
    return;
  }
  if (bytes > 0) std::memcpy(scratch_array, pixels, bytes);
  scratch_dx = font_tex_width;
  scratch_dy = tex_rows;
  tman.load_texture(tex_fail_fatal, tex_ref, font_tex_flags, tex_load_now, "scratch_array-fonts");
}

bool TT_font_info::place_char(unsigned code, float x, float y, glyph_quad& q, float& advance) const
{
  advance = 0.0f;
  if (code == code_tab) return false;
  const auto it = glyphs.find(code);
  if (it == glyphs.end() || it->second.load_error != 0) return false;
  const OGL_char_info& g = it->second;
  q.tex_left = g.tex_left;
  q.tex_top = g.tex_top;
  q.tex_right = g.tex_right;
  q.tex_bottom = g.tex_bottom;
  q.left = std::floor(x + g.offset_x);
  q.bottom = std::floor(y + g.offset_y);
  q.right = q.left + static_cast<float>(g.tex_right - g.tex_left);
  q.top = q.bottom + static_cast<float>(g.tex_bottom - g.tex_top);
  advance = g.advance;
  return true;
}

void TT_font_info::emit_quad(const glyph_quad& q) const
{
  const float s0 = static_cast<float>(q.tex_left) / font_tex_width;
  const float s1 = static_cast<float>(q.tex_right) / font_tex_width;
  // A font whose glyphs so far are all blank has no rows yet.
  const float rows = tex_rows > 0 ? static_cast<float>(tex_rows) : 1.0f;
  const float t0 = static_cast<float>(q.tex_top) / rows;
  const float t1 = static_cast<float>(q.tex_bottom) / rows;
  glTexCoord2f(s0, t1);
  glVertex2f(q.left, q.bottom);
  glTexCoord2f(s0, t0);
  glVertex2f(q.left, q.top);
  glTexCoord2f(s1, t0);
  glVertex2f(q.right, q.top);
  glTexCoord2f(s1, t1);
  glVertex2f(q.right, q.bottom);
}

float TT_font_info::draw_char(unsigned code, float x, float y)
{
  glyph_quad q;
  float advance = 0.0f;
  if (!place_char(code, x, y, q, advance)) return 0.0f;
  emit_quad(q);
  return advance;
}
