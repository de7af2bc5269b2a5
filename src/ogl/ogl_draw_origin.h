#pragma once
// The current 2-D drawing origin that every text and 2-D call adds to the
// coordinates it is given: the open window's box, or where the panel is
// being drawn.
#include "ui/wins.h"

// The origin in interface points.
inline void OGL_draw_origin(float& x, float& y)
{
  x = wins.org_x;
  y = wins.org_y;
}
