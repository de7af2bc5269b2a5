/*
 * Maps fixed-function drawing terms to one variant of a GLSL family: the state is set first, with
 * or without GLSL, and the flags then pick the program that gets the samplers and gamma.
 */
#include "shaders/ogl_legacy_shader.h"

#include <algorithm>

#include "ogl/gl_ext.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader_conditional.h"
#include "world/colr.h"

namespace {

const char* const legacy_uniforms[] = {"u_tex0", "u_tex1", "u_gamma", nullptr};
enum { u_tex0, u_tex1, u_gamma };

const OGL_conditional_t kSyms[] = {{"FOG", 2}, {"NUM_TU", 3}, {"GAMMA", 2}, {"LIT", 2}, {nullptr, 0}};

constexpr int max_legacy_units = 2;

}  // namespace

void OGL_set_legacy_shader(ogl_fog_mode fog, int tex_units, ogl_lit_mode lit, ogl_al_mode alpha,
                           ogl_deR_mode depth_read, ogl_deW_mode depth_write)
{
  OGL_setstate(1, tex_units, lit, alpha, depth_read, depth_write);
  if (!glExt.glsl_avail) return;

  static OGL_shader_conditional legacy_shader("legacy.glsl", nullptr, "legacy.glsl", legacy_uniforms, nullptr, kSyms,
                                              nullptr);
  // NUM_TU has three values, 0 to 2, while OGL_setstate above gets the count unclamped.
  const int units = std::clamp(tex_units, 0, max_legacy_units);
  const int gamma = OGL_framebuffer::mTypeNow == 1 || OGL_framebuffer::mTypeNow == 2;
  // In the order of kSyms. Fog and lighting are inverted: fog 0, two units, no gamma and lit 1
  // give {1, 2, 0, 0}.
  const int32_t flags[4] = {fog == 0, units, gamma, lit == 0};
  const uint64_t id = legacy_shader.id_from_flags(flags);
  legacy_shader.bind(id);
  if (units >= 1) legacy_shader.uniform1i(id, u_tex0, 0);
  if (units >= 2) legacy_shader.uniform1i(id, u_tex1, 1);
  if (gamma) {
    // A gamma of 0 or less would turn every colour white.
    const float g = colr.gamma > 0.0f ? colr.gamma : 1.0f;
    legacy_shader.uniform2f(id, u_gamma, g, 1.0f / g);
  }
}
