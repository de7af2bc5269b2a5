#pragma once
// The current 2-D drawing origin that every text and 2-D call adds to the
// coordinates it is given: the open window's box, or where the panel is
// being drawn.

// The origin in interface points; (0, 0) until the window state carries it.
inline void OGL_draw_origin(float& x, float& y)
{
  x = 0.0f;
  y = 0.0f;
}
