#include "world/colr.h"

#include <cmath>

#include "ogl/ogl_colors.h"

colr_class colr;

void colr_class::rebuild_gamma()
{
  for (int i = 0; i < 256; ++i) {
    const double v = i / 255.0;
    gamma_18[i] = static_cast<unsigned char>(std::lround(255.0 * std::pow(v, 1.8 / gamma)));
    gamma_22[i] = static_cast<unsigned char>(std::lround(255.0 * std::pow(v, 2.2 / gamma)));
  }
}

void colr_class::col_assign(int col, float r, float g, float b)
{
  if (col < 0 || col >= colr_count) return;
  rgb[col][0] = r;
  rgb[col][1] = g;
  rgb[col][2] = b;
}

// The rule lives with the OpenGL colour calls, which read this table.
void colr_class::set_index(int col, float alpha) const { OGL_setcolor(col, alpha); }
