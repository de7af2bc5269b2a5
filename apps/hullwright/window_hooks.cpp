#include <GL/gl.h>

#include "ogl/ogl_viewport.h"
#include "shell/full_screen.h"
#include "shell/glx_context.h"

void OGL_pix_specs(int) { OGL_pix_specs_editor(); }

// The editor has no views to follow the drawable.
void APP_live_resize_views() {}

// A faint highlight shows the shape of the aircraft being edited.
void APP_cons_gl_defaults()
{
  const GLfloat specular[4] = {0.2f, 0.2f, 0.2f, 1.0f};
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
}
