/*
 * These functions change shared shader settings or simplify a terrain request in place. The
 * optimizer's steps depend on their order: alpha and night modes are settled first, the blend mode
 * follows from them, and the depth-only reduction follows from the blend mode.
 */
#include "ogl/ogl_render_switches.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "shaders/ogl_shadow_split.h"
#include "shaders/shader_state.h"
#include "tex/tex_obj.h"

namespace {

constexpr int last_alpha_tested_texture_mode = 11;
constexpr int depth_only_texture_mode = 12;

enum blend_kind { blend_opaque = 0, blend_blended = 1, blend_alpha_tested = 2 };

// Formats not listed here count as having no alpha, which lets the optimizer turn alpha testing
// off for them.
bool format_has_alpha(unsigned format)
{
  switch (format) {
    case GL_RGBA:
    case GL_BGRA:
    case GL_ALPHA:
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT:
      return true;
    default:
      return false;
  }
}

}  // namespace

void OGL_set_fast_rendering()
{
  g_shader_state.lighting_mode = 1;
  g_shader_state.num_lites = 1;
  g_shader_state.use_shad = 0;
  g_shader_state.use_lite = 0;
  g_shader_state.shadow_level = 0.0f;
  g_shader_state.night_scale = 1.0f;
  g_shader_state.fog_mode = 0;
  g_shader_state.output_mode = 0;
}

void OGL_terrain_shader_optimize(OGL_terrain_shader& r, int check_alpha)
{
  // The bypass leaves the request untouched, even in a depth-only pass.
  if (gBypassOptimizer.value != 0.0f) return;
  if (check_alpha && r.tex_mode >= 0 && r.tex_mode <= last_alpha_tested_texture_mode) {
    // A request without a base texture has no alpha to test either.
    if (!r.base_tex || !format_has_alpha(r.base_tex->mode)) r.alpha.alpha_mode = 0;
  }
  if (r.night_level == 0.0f) r.nite_mode = 0;
  // Night mode 2 or a border mode keeps the requested blending even when no alpha is left.
  if (r.alpha.alpha_mode == 0 && r.nite_mode != 2 && r.border_mode == 0) r.blend_mode = blend_opaque;
  if (g_shader_state.output_mode == shader_output_depth_only) {
    r.normal_tex = nullptr;
    // A depth pass has no colour to blend, but alpha can still cut holes, so blended requests
    // become alpha-tested and keep their textures. Opaque ones need no texture and drop the
    // decals, border and night work too.
    if (r.blend_mode == blend_blended) {
      r.blend_mode = blend_alpha_tested;
    } else if (r.blend_mode == blend_opaque) {
      r.tex_mode = depth_only_texture_mode;
      r.border_mode = 0;
      r.nite_mode = 0;
      r.decal1.tex = nullptr;
      r.decal2.tex = nullptr;
    }
  }
}

void OGL_SetShadowCount(int count, float fade_start, float fade_end, int level)
{
  // The count comes from tunables; the shader's uniforms index cascades by
  // the level, so it names one of them.
  gShadowCount = std::clamp(count, 0, std_shadow_cascades);
  gShadowFadeStart = fade_start;
  gShadowFadeEnd = fade_end;
  // Uses the count already clamped above: count 3 with level 5 gives 3. Zero is handled apart
  // because std::clamp requires its low bound not to exceed its high one.
  gShadowAOLevel = gShadowCount > 0 ? std::clamp(level, 1, gShadowCount) : 0;
}
