#include "shaders/ogl_shader.h"

#include "ogl/gl_ext.h"

void OGL_shader::unbind_shaders()
{
  if (glExt.glUseProgramObjectARB) glExt.glUseProgramObjectARB(0);
}
