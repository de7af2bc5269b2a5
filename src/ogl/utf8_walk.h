#pragma once
// Walking UTF-8 text one character at a time. Bad bytes never stop a walk:
// a stray continuation byte or a lead byte of 0xF8 and up decodes as code 0
// (the font's missing-glyph shape) and steps like any other character.
// Nothing at or past `end` is read, nor anything before `begin`.

// The code point of the character starting at p (p < end). A sequence cut
// short by the end or by a byte that is not a continuation byte is code 0.
unsigned UTF8_decode(const unsigned char* p, const unsigned char* end);

// The start of the character after the one that p is in: back to its lead
// byte (not before begin), then past the lead and every continuation byte.
const unsigned char* UTF8_next(const unsigned char* p, const unsigned char* begin, const unsigned char* end);

// The start of the character before the one starting at p (p > begin).
const unsigned char* UTF8_prev(const unsigned char* p, const unsigned char* begin);
