#pragma once
// Glass-display text and smooth lines, drawn from the current instrument's
// images without its scale: the text from a 53-cell font strip coloured by
// a swatch of the 4 x 4 colour sheet in layer 0, the lines as strips whose
// cross-section is a stretch of layer 3. Texts between begin and end share
// one batch of quads and bind textures only when their pair changes. Main
// thread only.

inline constexpr int glass_font_cells = 53;
inline constexpr int glass_swatch_cells = 4;

// The font cell of c: blank for anything the font lacks, lower case too.
int HS_glyph_cell(char c);

void HS_plot_text_begin();
// Draws text with its first glyph's lower-left corner at (x, y) in the
// current projection; returns the characters times the glyph width.
float HS_plot_text(const char* text, float x, float y, int col_x, int col_y, int font_slot);
void HS_plot_text_end();

// The segment (x1, y1)-(x2, y2), offsets from the drawing origin, as a strip
// 2 half_width wide showing layer 3 from u1 (left side) to u2 (right side)
// at height v, in colour table entry col.
void OGL_nice_line(int col, float alpha, float x1, float y1, float x2, float y2, float u1, float u2, float v,
                   float half_width);
