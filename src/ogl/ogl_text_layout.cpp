#include "ogl/ogl_text_layout.h"

#include <cmath>

#include "ogl/ogl_font.h"
#include "ogl/utf8_walk.h"

namespace {

bool is_line_end(unsigned code) { return code == '\r' || code == '\n'; }

}  // namespace

text_line TEXT_next_line(TT_font_info& font, float fixed_advance, const unsigned char* begin,
                         const unsigned char* start, const unsigned char* end, float wrap_width)
{
  const bool wrapping = wrap_width > 0.0f;
  text_line line{start, start, 0.0f, end};
  const unsigned char* p = start;
  float width = 0.0f;
  bool saw_space = false;
  bool hit_line_end = false;
  while (p < end && (!wrapping || width < wrap_width)) {
    const unsigned code = UTF8_decode(p, end);
    if (is_line_end(code)) {
      hit_line_end = true;
      break;
    }
    if (code == ' ') {
      line.brk = p;
      line.brk_width = width;
      saw_space = true;
    }
    // Rendered even when a fixed advance is in force: drawing finds only
    // glyphs that measuring cached.
    const float own_advance = font.require_char(code);
    width += fixed_advance != 0.0f ? fixed_advance : std::trunc(own_advance);
    p = UTF8_next(p, begin, end);
  }
  if (p >= end || !saw_space || hit_line_end) {
    line.brk = p;
    line.brk_width = width;
  }

  // Only one break character is skipped, so "\r\n" leaves an empty line.
  const unsigned char* next = line.brk;
  if (next < end && is_line_end(*next)) ++next;
  while (next < end && *next == ' ') ++next;
  line.next = next;
  return line;
}
