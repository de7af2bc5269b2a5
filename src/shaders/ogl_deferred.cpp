/*
 * Lights the G-buffer by choosing a deferred shader variant and loading its uniforms, textures and
 * GL state. OGL_gbuffer_mix_any does that for the sun pass and the light volumes alike;
 * OGL_gbuffer_mix_sun then draws a quad and undoes the bindings, while volume passes leave the
 * drawing to their caller. The volume set-up is remembered so that OGL_gbuffer_spill_vertices can
 * swap the variant in the middle of a pass. Shadow count and matrices are shared state and must be
 * set before lighting.
 */
#include "shaders/ogl_deferred.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_matrix_utils.h"
#include "render/ren_switches.h"
#include "render/set_proj_tex.h"
#include "shaders/ogl_deferred_lights.h"
#include "shaders/ogl_deferred_shadow.h"
#include "shaders/ogl_deferred_tunables.h"
#include "shaders/ogl_deferred_view.h"
#include "shaders/ogl_hdr_pass.h"
#include "shaders/ogl_optical_depth.h"
#include "shaders/ogl_shader.h"
#include "shaders/ogl_shader_conditional.h"
#include "shaders/ogl_ssao.h"
#include "shaders/terrain_setup_tunables.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "world/colr.h"

using namespace gbuffer_shadows;

namespace {

// The order must match the enum below, which indexes this table; each cascade group takes eight
// consecutive names.
const char* const deferred_uniforms[] = {
    "fade_dist",     "tex_shad",      "u_tex_ssao",    "shadow_s0",      "shadow_s1",      "shadow_s2",
    "shadow_s3",     "shadow_s4",     "shadow_s5",     "shadow_s6",      "shadow_s7",      "shadow_t0",
    "shadow_t1",     "shadow_t2",     "shadow_t3",     "shadow_t4",      "shadow_t5",      "shadow_t6",
    "shadow_t7",     "shadow_r0",     "shadow_r1",     "shadow_r2",      "shadow_r3",      "shadow_r4",
    "shadow_r5",     "shadow_r6",     "shadow_r7",     "shadow_d0",      "shadow_d1",      "shadow_d2",
    "shadow_d3",     "shadow_d4",     "shadow_d5",     "shadow_d6",      "shadow_d7",      "tex_smap0",
    "tex_smap1",     "tex_smap2",     "tex_smap3",     "tex_smap4",      "tex_smap5",      "tex_smap6",
    "tex_smap7",     "shadow_fade",   "light_time",    "shadow_master",  "u_gamma",        "tex_od",
    "mv_mat_inv",    "sun_wrl",       "corner_eye_tl", "corner_eye_tr",  "corner_eye_br",  "corner_eye_bl",
    "K_R",           "K_M",           "INSCATTER_SKY", "INSCATTER_LAND", "AMBIENT_AMP",    "AMBIENT_TINT",
    "exposure",      "k_wave_len",    "u_od_scale",    "u_scatter_gain", "gbuffer_pos",    "gbuffer_tex",
    "gbuffer_lit",   "gbuffer_nrm",   "far_plane",     nullptr};
enum {
  u_fade_dist,
  u_tex_shad,
  u_tex_ssao,
  u_shadow_s0,
  // Each group starts one cascade count after the previous one, so shadow_t0 is 3 + 8 = 11, and
  // cascade i is reached by adding i.
  u_shadow_t0 = u_shadow_s0 + gbuffer_max_cascades,
  u_shadow_r0 = u_shadow_t0 + gbuffer_max_cascades,
  u_shadow_d0 = u_shadow_r0 + gbuffer_max_cascades,
  u_tex_smap0 = u_shadow_d0 + gbuffer_max_cascades,
  u_shadow_fade = u_tex_smap0 + gbuffer_max_cascades,
  u_light_time,
  u_shadow_master,
  u_gamma,
  u_tex_od,
  u_mv_mat_inv,
  u_sun_wrl,
  u_corner_tl,
  u_corner_tr,
  u_corner_br,
  u_corner_bl,
  u_K_R,
  u_K_M,
  u_inscatter_sky,
  u_inscatter_land,
  u_ambient_amp,
  u_ambient_tint,
  u_exposure,
  u_k_wave_len,
  u_od_scale,
  u_scatter_gain,
  u_gbuffer_pos,
  u_gbuffer_tex,
  u_gbuffer_lit,
  u_gbuffer_nrm,
  u_far_plane,
  u_count
};
// Catches an entry added to or removed from the enum, but not two entries swapped.
static_assert(u_count == 69);

// The number beside each name is how many values its flag can take, so CSM_COUNT 9 covers 0 to 8
// cascades.
const OGL_conditional_t deferred_conditions[] = {
    {"DEFERRED_MODE", 3}, {"WANT_SHAD", 2}, {"CSM_COUNT", 9}, {"SCATTER", 2}, {"SSAO", 2}, {"SPILL_VERTEX", 2},
    {nullptr, 0}};

constexpr int cloud_shadow_unit = 4;
constexpr int od_unit = 5;
constexpr int ssao_unit = 6;
// Eight cascades fill units 8 to 15, clear of the G-buffer textures on 0 to 3 and the three units
// above.
constexpr int first_shadow_unit = 8;

// Light volumes drawn next are the object lights' spill volumes, and the
// light-volume set-up in force, for binding their variant in its place.
int spill_vertices = 0;
struct volume_setup {
  int gbuffer_first_slot = 0, deferred_mode = 0, want_shadows = 0;
  float light_level = 0.0f, fade_near = 0.0f, fade_far = 0.0f;
  const OGL_shader* program = nullptr;  // the variant bound for it
} last_volume_setup;

// The scale heights of the last optical-depth rebuild made here.
float last_r = -1.0f;
float last_m = -1.0f;

OGL_shader_conditional& deferred_family()
{
  // Built on the first call rather than during static initialisation, then shared by each pass.
  static OGL_shader_conditional family("deferred_vert.glsl", nullptr, "deferred_frag.glsl", deferred_uniforms, nullptr,
                                       deferred_conditions, nullptr);
  return family;
}

// The variant id must already be bound, as GL uniforms go to the program in use.
void set_scatter_uniforms(OGL_shader_conditional& f, uint64_t id)
{
  f.uniform1f(id, u_K_R, planet_r_depth.value * 0.01f);
  f.uniform1f(id, u_K_M, planet_k_depth.value * 0.01f);
  f.uniform1f(id, u_inscatter_sky, planet_sky_inscatter.value);
  f.uniform1f(id, u_inscatter_land, planet_land_inscatter.value);
  f.uniform2f(id, u_ambient_amp, planet_ambience_gain.value, planet_ambience_offset.value);
  f.uniform1f(id, u_ambient_tint, planet_ambience_tint.value);
  f.uniform1f(id, u_exposure, planet_exposure.value);
  f.uniform3f(id, u_k_wave_len, planet_r_red.value, planet_r_green.value, planet_r_blue.value);
  float od_scale[4], scatter_gain[4];
  OGL_atmosphere_uniforms(od_scale, scatter_gain);
  f.uniform4f(id, u_od_scale, od_scale[0], od_scale[1], od_scale[2], od_scale[3]);
  f.uniform4f(id, u_scatter_gain, scatter_gain[0], scatter_gain[1], scatter_gain[2], scatter_gain[3]);
}

void set_shadow_uniforms(OGL_shader_conditional& f, uint64_t id)
{
  for (int i = 0; i < gShadowCount; ++i) {
    f.uniform1i(id, u_tex_smap0 + i, first_shadow_unit + i);
    tman.bind_ref(gbuffer_shadow_slot + i, first_shadow_unit + i, tex_mode_bind_only);
    const float* m = gShadowMat[i];
    // GL matrices are stored by column, so elements 0, 4, 8 and 12 form the first row. The shader
    // gets the first three rows as separate vectors; the fourth is not sent.
    f.uniform4f(id, u_shadow_s0 + i, m[0], m[4], m[8], m[12]);
    f.uniform4f(id, u_shadow_t0 + i, m[1], m[5], m[9], m[13]);
    f.uniform4f(id, u_shadow_r0 + i, m[2], m[6], m[10], m[14]);
    float d[4];
    OGL_gbuffer_cascade_blend(i, d);
    f.uniform4f(id, u_shadow_d0 + i, d[0], d[1], d[2], d[3]);
  }
  if (gShadowCount > 0) {
    float fade[4];
    OGL_gbuffer_shadow_fade(fade);
    f.uniform4f(id, u_shadow_fade, fade[0], fade[1], fade[2], fade[3]);
  }
}

}  // namespace

// Leaves last_r and last_m at -1, so the first mix normally builds the table again from the
// current tunables.
void OGL_gbuffer_init()
{
  RemakeOpticalDepth();
}

// glClear obeys the write masks in force and uses the colour set before it, so it comes last.
void OGL_gbuffer_clear()
{
  OGL_setstate(1, 0, 1, 0, 0, 0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Control runs from the optical-depth check through choosing and binding the variant to its
// uniforms and textures. The bind has to come before the uniforms. GL's modelview must be the
// camera's on entry, because its inverse is read back from GL near the end.
void OGL_gbuffer_mix_any(int gbuffer_first_slot, int deferred_mode, const float* sun, int want_shadows,
                         float light_level, float fade_near, float fade_far)
{
  const float r_depth = planet_r_depth.value, k_depth = planet_k_depth.value;
  // Rebuilds the table only when a depth tunable has changed since the last mix.
  if (!(r_depth == last_r) || !(k_depth == last_m)) {
    last_r = r_depth;
    last_m = k_depth;
    MakeOpticalDepthBuffer(od_planet_radius, od_atmosphere_radius, r_depth, k_depth);
  }

  OGL_shader_conditional& f = deferred_family();
  const int mode = deferred_mode < 0 ? 0 : deferred_mode > 2 ? 2 : deferred_mode;
  const int want_shad = mode == 0 && ren.cloud_shadow_tex != 0 && skyc.shadow_ratio > 0.0f;
  // want_shadows is only a switch; the number of cascades comes from the shared count.
  const int csm_count = want_shadows ? gShadowCount : 0;
  const int scatter = mode == 0 && REN_use_scattering(-1);
  const int ssao = g_use_ssao.value > 0.0f;
  const int spill = mode != 0 && spill_vertices != 0;
  // Must follow the order of deferred_conditions. A sun pass with cloud shadow, four cascades,
  // scattering and SSAO gives 0, 1, 4, 1, 1, 0.
  const int32_t flags[6] = {mode, want_shad, csm_count, scatter, ssao, spill};
  const uint64_t id = f.id_from_flags(flags);
  f.bind(id);
  // Recorded after the bind, so that current_shader is the variant just chosen. The sun pass is
  // not recorded.
  if (mode != 0)
    last_volume_setup = {gbuffer_first_slot, mode, want_shadows, light_level, fade_near, fade_far,
                         OGL_shader::current_shader};

  const int depth_off = mode == 0 || (mode == 1 && gbuffer_lights::kill_z);
  OGL_setstate(1, 16, 0, 1, depth_off, 1);

  if (scatter) set_scatter_uniforms(f, id);

  // A gamma of 0 or less would turn every colour white.
  const float gamma = colr.gamma > 0.0f ? colr.gamma : 1.0f;
  f.uniform2f(id, u_gamma, gamma, 1.0f / gamma);
  f.uniform1i(id, u_gbuffer_tex, 0);
  f.uniform1i(id, u_gbuffer_pos, 1);
  f.uniform1i(id, u_gbuffer_nrm, 2);
  f.uniform1i(id, u_gbuffer_lit, 3);

  // A count above 0 equals gShadowCount here, so the loop inside fills exactly the cascades this
  // variant was chosen for.
  if (csm_count > 0) set_shadow_uniforms(f, id);

  if (mode == 0) {
    f.uniform1f(id, u_shadow_master, skyc.shadow_ratio);
  } else {
    const float lights_on = static_cast<int>(skyc.lights_on) != 0 ? 1.0f : 0.0f;
    f.uniform3f(id, u_light_time, lights_on, xtim.zulu_time_sec, light_level);
  }

  const OGL_gbuffer_view v = OGL_gbuffer_current_view();
  f.uniform3f(id, u_corner_tl, v.tl[0], v.tl[1], v.tl[2]);
  f.uniform3f(id, u_corner_tr, v.tr[0], v.tr[1], v.tr[2]);
  f.uniform3f(id, u_corner_bl, v.bl[0], v.bl[1], v.bl[2]);
  f.uniform3f(id, u_corner_br, v.br[0], v.br[1], v.br[2]);
  f.uniform2f(id, u_far_plane, v.far_z, v.inv_far_z);

  if (want_shad) {
    f.uniform1i(id, u_tex_shad, cloud_shadow_unit);
    tman.bind_ref(ren.cloud_shadow_tex, cloud_shadow_unit, tex_mode_bind_only);
    set_proj_tex(proj_cloud_shadow, cloud_shadow_unit);
  }
  f.uniform1i(id, u_tex_od, od_unit);
  tman.bind_ref(od_tex_slot, od_unit, tex_mode_bind_only);
  if (ssao) {
    f.uniform1i(id, u_tex_ssao, ssao_unit);
    tman.bind_ref(ssao_tex_slot, ssao_unit, tex_mode_bind_only);
  }

  // 1 at the near distance, 0 at the far one; equal distances never fade.
  const float k = 1.0f / (fade_far - fade_near);
  // The shader gets a slope and an offset. Near 8000 and far 10000 give 0.0005 and 5, so the fade
  // is 5 - 4 = 1 at the near distance and 5 - 5 = 0 at the far one. The finite tests also catch a
  // product that overflows.
  if (std::isfinite(k) && std::isfinite(fade_far * k))
    f.uniform2f(id, u_fade_dist, k, fade_far * k);
  else
    f.uniform2f(id, u_fade_dist, 0.0f, 1.0f);
  OGL_bind_gbuffer(gbuffer_first_slot);

  float mv[16], mv_inv[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  // A singular modelview has no inverse; identity keeps undefined numbers out of the uniform.
  if (!invertMatrixf(mv_inv, mv)) setIdentityMatrixf(mv_inv);
  const int32_t mv_loc = f.get_uniform_loc(id, u_mv_mat_inv);
  if (mv_loc != -1) glExt.glUniformMatrix4fvARB(mv_loc, 1, GL_FALSE, mv_inv);

  if (mode == 0 && sun) f.uniform3f(id, u_sun_wrl, sun[0], sun[1], sun[2]);
  glColor3f(1, 1, 1);
}

void OGL_gbuffer_mix_sun(int gbuffer_first_slot, const float* sun, float fade_near, float fade_far)
{
  // This clears the shared count, so light-volume passes that follow also run without cascades
  // until a new count is set.
  if (skyc.shadow_ratio == 0.0f) gShadowCount = 0;
  OGL_gbuffer_mix_any(gbuffer_first_slot, 0, sun, gShadowCount > 0, 0.0f, fade_near, fade_far);
  // Set after the mix, whose state call would otherwise come later and could replace it. The
  // source counts as already multiplied by alpha: 0.3 at alpha 0.75 over 0.8 gives 0.3 + 0.2 =
  // 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  {
    // The inner braces end the surface pass before the bindings below are undone.
    hdr_surface_pass surface;
    hdr_draw_surface_quad();
  }
  set_proj_tex(proj_none, cloud_shadow_unit);
  glDisable(GL_VERTEX_PROGRAM_TWO_SIDE);
  OGL_shader::unbind_shaders();
  OGL_gbuffer_default_outputs();
}

void OGL_gbuffer_spill_vertices(int on)
{
  // Compares as on or off, so 1 and 2 count as the same and an unchanged setting costs no rebind.
  if ((on != 0) == (spill_vertices != 0)) return;
  spill_vertices = on != 0;
  // Only inside a light-volume pass, whose program is still bound.
  const volume_setup v = last_volume_setup;
  // Outside a volume pass only the flag changes, and the next volume set-up picks it up. The sun
  // may be null here because modes above 0 do not read it.
  if (v.deferred_mode != 0 && v.program && OGL_shader::current_shader == v.program)
    OGL_gbuffer_mix_any(v.gbuffer_first_slot, v.deferred_mode, nullptr, v.want_shadows, v.light_level, v.fade_near,
                        v.fade_far);
}
