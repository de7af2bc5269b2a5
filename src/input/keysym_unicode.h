#pragma once
// The character an X11 key symbol stands for by itself.
#include <cstdint>

// Printable Latin-1 symbols stand for themselves, 0x01000000-based symbols
// carry their code point, the rest come from the published keysym table;
// 0 when the symbol is no character.
int KEY_keysym_to_unicode(unsigned long sym);
