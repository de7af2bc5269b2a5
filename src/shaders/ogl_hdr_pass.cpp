/*
 * Puts the GL state for a full-surface draw in place in a constructor and takes it back in the
 * destructor through GL's own attribute and matrix stacks.
 */
#include "shaders/ogl_hdr_pass.h"

#include <GL/gl.h>

#include "ogl/ogl_viewport.h"
#include "ui/wins.h"

hdr_surface_pass::hdr_surface_pass() : culling_(glIsEnabled(GL_CULL_FACE) == GL_TRUE)
{
  // Around the culling cache, which finds the state as it left it.
  if (culling_) glDisable(GL_CULL_FACE);
  // Saved before OGL_screensize, so that the pop brings back the caller's viewport.
  glPushAttrib(GL_VIEWPORT_BIT);
  OGL_screensize(2, 0, 0, 0, 0);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, wins.draw_dx, 0, wins.draw_dy, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

hdr_surface_pass::~hdr_surface_pass()
{
  // glPopMatrix acts on the current mode's stack, so the mode is set before each pop; it ends at
  // GL_MODELVIEW.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  if (culling_) glEnable(GL_CULL_FACE);
}

void hdr_draw_surface_quad()
{
  const float w = static_cast<float>(wins.draw_dx), h = static_cast<float>(wins.draw_dy);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(w, 0);
  glTexCoord2f(1, 1);
  glVertex2f(w, h);
  glTexCoord2f(0, 1);
  glVertex2f(0, h);
  glEnd();
}
