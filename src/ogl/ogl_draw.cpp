#include "ogl/ogl_draw.h"

#include <GL/gl.h>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw_origin.h"

namespace {

constexpr int gray_plate_col = 12;

}  // namespace

void OGL_grayrect(float x1, float y1, float x2, float y2, float alpha)
{
  float ox = 0.0f;
  float oy = 0.0f;
  OGL_draw_origin(ox, oy);
  // Fog off, no texture, lighting off, blending, no depth test or writes.
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_setcolor(gray_plate_col, alpha);
  glBegin(GL_QUADS);
  glVertex2f(x1 + ox, y1 + oy);
  glVertex2f(x1 + ox, y2 + oy);
  glVertex2f(x2 + ox, y2 + oy);
  glVertex2f(x2 + ox, y1 + oy);
  glEnd();
}
