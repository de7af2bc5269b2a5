#pragma once
// Text from the current instrument's font image: 53 glyph columns (blank,
// digits, letters of either case, and a few signs) and `rows` rows.
#include <string>

inline constexpr int text_font_columns = 53;

// The font column of c, -1 when the font has none.
int TEXT_glyph_column(char c);

// text with its first glyph standing on the snapped (x, y), one whole-pixel
// cell per character.
void TEXT_plot_string(float x, float y, const std::string& text, float row, float rows, int lit);

// value with `decimals` decimals and leading zeros shown, the minus sign
// hanging one cell left so the digits stay put.
void TEXT_plot_number(float x, float y, float value, int digits, int decimals, float row, float rows, int lit);
