/*
 * Draws one immediate-mode quad, either in the caller's state or with the state a plain texture
 * copy needs.
 */
#include "support/gl_full_quad.h"

#include <GL/gl.h>

void draw_full_viewport_quad()
{
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glEnd();
}

void draw_texture_over_viewport(unsigned texture)
{
  // With identity matrices the corners at -1 and 1 land on the viewport's edges.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  draw_full_viewport_quad();
  glDisable(GL_TEXTURE_2D);
}
