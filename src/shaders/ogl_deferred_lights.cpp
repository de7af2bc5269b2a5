#include "shaders/ogl_deferred_lights.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>

#include "ogl/gl_ext.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_deferred_view.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shaders/terrain_shader.h"

namespace gbuffer_lights {
bool kill_s = false;
bool kill_z = false;
}  // namespace gbuffer_lights

using namespace gbuffer_lights;

namespace {

// Culling changes only together with its cache, so that the terrain
// shader's two-sided state and GL always agree.
void set_two_sided(int two_sided)
{
  old_two_sided = two_sided;
  if (two_sided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
}

// Without separate front and back stencil operations nothing is marked and
// the lighting runs on every pixel of the volumes; the light's own reach
// still bounds what it lights.
bool can_mark()
{
  return glExt.stencil_separate_avail && glExt.glStencilOpSeparate;
}

// In a G-buffer the light goes to the lit-colour attachment only, added.
void light_outputs()
{
  if (OGL_framebuffer::mTypeNow == 2) glExt.glDrawBuffersARB(1, std::array<GLenum, 1>{GL_COLOR_ATTACHMENT3_EXT}.data());
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

}  // namespace

void OGL_gbuffer_light_stencil_setup(stencil_mode mode, int gbuffer_first_slot, float light_level, float fade_near,
                                     float fade_far)
{
  switch (mode) {
    case stencil_mark:
    case stencil_mark_and_lit:
      set_two_sided(1);
      if (mode == stencil_mark) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      kill_s = true;
      if (!can_mark()) break;
      // A surface inside a closed volume ends with a non-zero count: the
      // back face behind it fails the depth test and counts up, the front
      // face before it passes and leaves the count alone.
      glEnable(GL_STENCIL_TEST);
      glStencilMask(~0u);
      glClearStencil(0);
      glClear(GL_STENCIL_BUFFER_BIT);
      glExt.glStencilMaskSeparate(GL_BACK, ~0u);
      glExt.glStencilOpSeparate(GL_BACK, GL_KEEP, GL_INCR_WRAP, GL_KEEP);
      glExt.glStencilFuncSeparate(GL_BACK, GL_ALWAYS, 0, ~0u);
      glExt.glStencilMaskSeparate(GL_FRONT, ~0u);
      glExt.glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_DECR_WRAP, GL_KEEP);
      glExt.glStencilFuncSeparate(GL_FRONT, GL_ALWAYS, 0, ~0u);
      break;
    case stencil_lit:
      kill_z = true;
      // Back faces, so a camera inside the volume still lights it.
      set_two_sided(0);
      glCullFace(GL_FRONT);
      light_outputs();
      break;
    default:
      return;
  }
  OGL_gbuffer_mix_any(gbuffer_first_slot, kill_s ? 2 : 1, nullptr, 0, light_level, fade_near, fade_far);
  light_outputs();
}

void OGL_gbuffer_light_stencil_done(stencil_mode mode)
{
  switch (mode) {
    case stencil_mark:
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      kill_s = false;
      // Only the marked pixels pass from here on; the test stays on for the
      // lighting pass.
      if (can_mark()) {
        glStencilMask(~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilFunc(GL_LESS, 0, ~0u);
      }
      OGL_shader::unbind_shaders();
      OGL_gbuffer_default_outputs();
      return;
    case stencil_mark_and_lit:
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      kill_s = false;
      [[fallthrough]];
    case stencil_lit:
      OGL_shader::unbind_shaders();
      OGL_gbuffer_default_outputs();
      set_two_sided(0);
      kill_z = false;
      glCullFace(GL_BACK);
      glDisable(GL_STENCIL_TEST);
      return;
    default:
      return;
  }
}
