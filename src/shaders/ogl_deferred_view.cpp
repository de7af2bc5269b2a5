#include "shaders/ogl_deferred_view.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "ogl/gl_ext.h"
#include "ogl/ogl_current_projection.h"
#include "shaders/ogl_framebuffer.h"
#include "tex/tman.h"

OGL_gbuffer_view OGL_gbuffer_current_view()
{
  OGL_gbuffer_view v;
  OGL_get_frustum_corners(v.bl, v.br, v.tl, v.tr);
  v.far_z = v.tl[2];
  // A singular projection leaves the corners at 0: the shaders then see
  // every point at the eye instead of dividing by zero.
  v.inv_far_z = v.far_z != 0.0f ? 1.0f / v.far_z : 0.0f;
  return v;
}

void OGL_bind_gbuffer(int first_slot)
{
  for (int i = 0; i < gbuffer_textures; ++i)
    tman.bind_ref(first_slot + i, i, 0);
}

void OGL_gbuffer_default_outputs()
{
  if (OGL_framebuffer::mTypeNow == 2) {
    static const GLenum all[gbuffer_textures] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT,
                                                 GL_COLOR_ATTACHMENT2_EXT, GL_COLOR_ATTACHMENT3_EXT};
    glExt.glDrawBuffersARB(gbuffer_textures, all);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}
