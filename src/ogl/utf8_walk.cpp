/*
 * Decodes UTF-8 and steps through it by treating bytes of the form 10xxxxxx as the inside of a
 * character.
 */
#include "ogl/utf8_walk.h"

namespace {

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

unsigned UTF8_decode(const unsigned char* p, const unsigned char* end)
{
  const unsigned char b = *p;
  if (b < 0x80) return b;
  int follow = 0;
  unsigned code = 0;
  if ((b & 0xE0) == 0xC0) {
    follow = 1;
    code = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    follow = 2;
    code = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    follow = 3;
    code = b & 0x07;
  } else {
    return 0;
  }
  for (int i = 1; i <= follow; ++i) {
    if (p + i >= end || !is_continuation(p[i])) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 130, then 8364 (U+20AC).
    code = code * 64 + (p[i] & 0x3F);
  }
  return code;
}

const unsigned char* UTF8_next(const unsigned char* p, const unsigned char* begin, const unsigned char* end)
{
  while (p > begin && is_continuation(*p)) --p;
  ++p;
  while (p < end && is_continuation(*p)) ++p;
  return p;
}

const unsigned char* UTF8_prev(const unsigned char* p, const unsigned char* begin)
{
  // Stepping back first leaves the current character, so p must be past begin.
  --p;
  while (p > begin && is_continuation(*p)) --p;
  return p;
}
