#include "ogl/standard_ogl_state.h"

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shaders/ogl_shader.h"
#include "tex/tex_bind.h"

void standard_ogl_state()
{
  OGL_setstate(1, 0, 1, 0, 1, 1);  // fog, textures, lighting, alpha, depth test and depth writes off
  // The caches bind (and count a bind) only when a buffer is bound.
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
  OGL_setclientstate(0, 0, 0);
  if (glExt.glsl_avail) OGL_shader::unbind_shaders();
  OGL_set_polygon_offset(0.0f);
  OGL_set_two_sided(0);
  TEX_reset_bind();
}
