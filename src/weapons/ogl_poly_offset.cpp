/*
 * Changes OpenGL's offset only when the amount differs from the cached one, so callers must not
 * bypass it.
 */
#include "weapons/ogl_poly_offset.h"

#include <GL/gl.h>

int OGL_poly_offset_amount = 0;

void OGL_poly_offset(int amount)
{
  if (amount == OGL_poly_offset_amount) return;
  OGL_poly_offset_amount = amount;
  if (amount == 0) {
    glDisable(GL_POLYGON_OFFSET_FILL);
  } else {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-10.0f * static_cast<float>(amount), -1.0f);
  }
}
