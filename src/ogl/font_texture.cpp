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
  if (!tex_dirty) return;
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

float TT_font_info::draw_char(unsigned code, float x, float y)
{
  if (code == code_tab) return 0.0f;
  const auto it = glyphs.find(code);
  if (it == glyphs.end() || it->second.load_error != 0) return 0.0f;
  const OGL_char_info& g = it->second;

  const float s0 = static_cast<float>(g.tex_left) / font_tex_width;
  const float s1 = static_cast<float>(g.tex_right) / font_tex_width;
  // A font whose glyphs so far are all blank has no rows yet.
  const float rows = tex_rows > 0 ? static_cast<float>(tex_rows) : 1.0f;
  const float t0 = static_cast<float>(g.tex_top) / rows;
  const float t1 = static_cast<float>(g.tex_bottom) / rows;
  const float left = std::floor(x + g.offset_x);
  const float bottom = std::floor(y + g.offset_y);
  const float right = left + static_cast<float>(g.tex_right - g.tex_left);
  const float top = bottom + static_cast<float>(g.tex_bottom - g.tex_top);

  glTexCoord2f(s0, t1);
  glVertex2f(left, bottom);
  glTexCoord2f(s0, t0);
  glVertex2f(left, top);
  glTexCoord2f(s1, t0);
  glVertex2f(right, top);
  glTexCoord2f(s1, t1);
  glVertex2f(right, bottom);
  return g.advance;
}
