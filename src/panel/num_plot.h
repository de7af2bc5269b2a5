#pragma once
// Numbers and short strings from the current instrument's digit image: a
// grid of 16 glyph columns (digits, point, underscore, minus, colon, blank,
// bar) and `rows` rows, one row per digit position.

inline constexpr int num_glyph_columns = 16;
inline constexpr int num_glyph_point = 10;
inline constexpr int num_glyph_minus = 12;
inline constexpr int num_glyph_blank = 14;
inline constexpr int num_glyph_bar = 15;
inline constexpr int num_max_digits = 6;

// The column of c in the digit image, -1 when it has none.
int NUM_glyph_column(char c);

// Four vertices of one glyph cell of layer n into the quad batch the
// caller opened, left edge at window x, centred on window y.
void NUM_plot_dig_INLOOP(float x, float y, float glyph, int row, int n, float rows);

// Up to six digit positions of value with `decimals` decimals, leading
// zeros blank, from layer 3. point_w != 0 is the point's advance in
// window pixels.
void NUM_plot_number(float x, float y, float value, int digits, int decimals, int row0, float rows, int lit,
                     float point_w);

// The characters of text that the digit image holds, one cell each.
void NUM_plot_string(float x, float y, const char* text, float rows, int lit);
