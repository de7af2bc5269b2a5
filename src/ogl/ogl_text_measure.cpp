/*
 * Adds up glyph advances in the tt_sans font to measure UTF-8 text, or to find how much of it fits
 * a width from either end, returning a pointer into the caller's bytes.
 */
#include "ogl/ogl_text_measure.h"

#include <cstring>

#include "ogl/ogl_font.h"
#include "ogl/utf8_walk.h"

float OGL_measure_range(const unsigned char* begin, const unsigned char* end)
{
  TT_font_info& font = TT_get_font(tt_sans);
  float width = 0.0f;
  for (const unsigned char* p = begin; p < end; p = UTF8_next(p, begin, end))
    width += font.require_char(UTF8_decode(p, end));
  return width;
}

float OGL_measure_string(const std::string& text)
{
  const auto* begin = reinterpret_cast<const unsigned char*>(text.c_str());
  return OGL_measure_range(begin, begin + std::strlen(text.c_str()));
}

const unsigned char* OGL_fit_forward(const unsigned char* begin, const unsigned char* end, float width)
{
  TT_font_info& font = TT_get_font(tt_sans);
  float sum = 0.0f;
  for (const unsigned char* p = begin; p < end; p = UTF8_next(p, begin, end)) {
    sum += font.require_char(UTF8_decode(p, end));
    if (sum > width) return p;
  }
  return end;
}

const unsigned char* OGL_fit_reverse(const unsigned char* begin, const unsigned char* end, float width)
{
  TT_font_info& font = TT_get_font(tt_sans);
  float sum = 0.0f;
  for (const unsigned char* p = end; p > begin;) {
    const unsigned char* start = UTF8_prev(p, begin);
    sum += font.require_char(UTF8_decode(start, end));
    // p still marks the start of the last character that fitted: with advances of 6 and a width of
    // 10, one character is kept.
    if (sum > width) return p;
    p = start;
  }
  return begin;
}
