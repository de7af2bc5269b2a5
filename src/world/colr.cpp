#include "world/colr.h"

#include "ogl/ogl_colors.h"

colr_class colr;

void colr_class::col_assign(int col, float r, float g, float b)
{
  if (col < 0 || col >= colr_count) return;
  rgb[col][0] = r;
  rgb[col][1] = g;
  rgb[col][2] = b;
}

// The rule lives with the OpenGL colour calls, which read this table.
void colr_class::set_index(int col, float alpha) const { OGL_setcolor(col, alpha); }
