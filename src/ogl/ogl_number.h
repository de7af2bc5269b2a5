#pragma once
// Drawing numbers. The 10-pixel monospaced kind lays the digits out in
// cells, with the sign one cell left of the first digit and the decimal
// point and thousands commas on the lines between cells; other kinds draw
// the formatted text.
#include <vector>

#include "ogl/ogl_font.h"
#include "utl/number_text.h"

// One character of a cell layout, at a whole-pixel x on the baseline.
struct number_mark {
  char ch;
  float x;
};

// The marks of value in digits cells (decimals of them after the point),
// the first cell starting at round(x).
std::vector<number_mark> OGL_number_cells(float x, float value, int digits, int decimals);

// With charset_mono10, format and just are not used.
void OGL_number(int col, float x, float y, float value, int digits, int decimals, charset_t cs,
                str_format_type format, just_t just);
