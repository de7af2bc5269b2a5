/*
 * Draws a full-screen quad whose shader reads the G-buffer and writes occlusion. The program is
 * bound before its uniforms are set, because the cached setters act on the bound program; the
 * corner vectors and far distance come from the current G-buffer view. OGL_ssao_target_size only
 * computes dimensions, and the caller supplies the target.
 */
#include "shaders/ogl_ssao.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_state.h"
#include "shaders/ogl_deferred_view.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_hdr_pass.h"
#include "shaders/ogl_shader.h"

UTL_stat g_use_ssao("ssao/enable", stat_control, 0.0f);
UTL_stat ssao_scale("ssao/scale", stat_control, 1.0f);

namespace {

const char* const ssao_uniforms[] = {"gbuffer_tex",   "gbuffer_pos",   "gbuffer_nrm",   "gbuffer_lit",
                                     "corner_eye_tl", "corner_eye_tr", "corner_eye_bl", "corner_eye_br",
                                     "far_plane",     nullptr};
// Indices into ssao_uniforms: both lists must keep the same order, since the setters find a
// uniform by its position.
enum { u_gbuffer_tex, u_gbuffer_pos, u_gbuffer_nrm, u_gbuffer_lit, u_tl, u_tr, u_bl, u_br, u_far_plane };

}  // namespace

void OGL_ssao_target_size(int width, int height, int* out_width, int* out_height)
{
  // A surface of 1920 x 1080 at scale 2 gives 960 x 540; a scale of 0.5 is raised to 1 and keeps
  // the full size.
  const float s = std::isnan(ssao_scale.value) ? 1.0f : std::clamp(ssao_scale.value, 1.0f, ssao_max_scale);
  *out_width = std::max(1, static_cast<int>(static_cast<float>(width) / s));
  *out_height = std::max(1, static_cast<int>(static_cast<float>(height) / s));
}

void OGL_render_ssao(int gbuffer_first_slot, OGL_framebuffer* target)
{
  if (target) target->begin_render(1);

  // Built on the first call, so an OpenGL context must be current by then.
  static OGL_shader ssao("deferred_ssao.glsl", nullptr, "deferred_ssao.glsl", nullptr, ssao_uniforms, nullptr);
  ssao.bind();
  OGL_setstate(1, 16, 1, 0, 1, 1);

  ssao.uniform1i(u_gbuffer_tex, 0);
  ssao.uniform1i(u_gbuffer_pos, 1);
  ssao.uniform1i(u_gbuffer_nrm, 2);
  ssao.uniform1i(u_gbuffer_lit, 3);
  const OGL_gbuffer_view v = OGL_gbuffer_current_view();
  ssao.uniform3f(u_tl, v.tl[0], v.tl[1], v.tl[2]);
  ssao.uniform3f(u_tr, v.tr[0], v.tr[1], v.tr[2]);
  ssao.uniform3f(u_bl, v.bl[0], v.bl[1], v.bl[2]);
  ssao.uniform3f(u_br, v.br[0], v.br[1], v.br[2]);
  ssao.uniform2f(u_far_plane, v.far_z, v.inv_far_z);

  OGL_bind_gbuffer(gbuffer_first_slot);
  glColor3f(1, 1, 1);

  hdr_surface_pass surface;
  hdr_draw_surface_quad();
  OGL_shader::unbind_shaders();
  if (target) target->end_render();
}
