/*
 * Combines the G-buffer's contents into fbuf_hdr1 and sends the result on to the screen.
 * deferred_stuff_per_render fixes the order: occlusion and shadows are prepared before the HDR
 * target opens, the sun is mixed in before the light volumes, and blended scenery and billboards
 * follow. The helpers take their settings from shared globals such as skyc, ren and wins. The
 * spill and billboard lists are expected to be filled by then; they are drawn and emptied here.
 */
#include "world/deferred_pass.h"

#include <cmath>

#include "fm/flt.h"
#include "obj/obj_lights.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "plugins/zvpm_render_phase.h"
#include "render/ren_pass_targets.h"
#include "render/ren_switches.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_hdr.h"
#include "shaders/ogl_ssao.h"
#include "shaders/shader_state.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "ui/wins.h"
#include "weapons/ogl_heat.h"
#include "world/deferred_pass_hooks.h"
#include "world/frame_shadows.h"

// The default of 1 takes both blocks of light_volumes, so the volumes are drawn twice, first to
// mark and then to light.
UTL_stat g_use_stencil("lighting/deferred_uses_stencil", stat_control, 1.0f);
UTL_stat gUseHeat("hdr/use_heat", stat_control, 1.0f);

namespace {

constexpr double deg_to_rad = 0.017453294;
constexpr int shadow_phase = 3;
constexpr int light_volume_pass = 5;

void ambient_occlusion()
{
  if (g_use_ssao.value == 0.0f || !fbuf_ssao) return;
  int w = 0, h = 0;
  OGL_ssao_target_size(wins.draw_dx, wins.draw_dy, &w, &h);
  // The render size follows the window's draw size on each call, so a resized window needs no
  // extra step.
  fbuf_ssao->set_render_size(w, h);
  OGL_render_ssao(fbuf_gbuf_slot, fbuf_ssao);
}

void sun_shadows(int pass)
{
  if (REN_csm_layers(pass, true, false) > 0) {
    ZVSetRenderPhase(shadow_phase);
    csm_shadows_per_render(pass, 0, fbuf_gbuf);
  } else {
    // With no layers the G-buffer shaders are given a count of zero, which replaces whatever an
    // earlier pass set.
    OGL_SetShadowCountGBuffer(0, 0.0f, 1.0f, 0);
  }
}

// 0 lights alone, 2 marks and lights in one pass, anything else marks
// first and lights inside the marks. The two passes draw the same volumes
// in opposite orders.
void light_volumes(float light_level, float fade_near, float fade_far)
{
  const float v = g_use_stencil.value;
  if (v != 0.0f) {
    const stencil_mode mark = v == 2.0f ? stencil_mark_and_lit : stencil_mark;
    OGL_gbuffer_light_stencil_setup(mark, fbuf_gbuf_slot, light_level, fade_near, fade_far);
    OBJ_lights_draw_spill();
    OGL_plot_lights(light_volume_pass, 0);
    OGL_gbuffer_light_stencil_done(mark);
  }
  if (v != 2.0f) {
    OGL_gbuffer_light_stencil_setup(stencil_lit, fbuf_gbuf_slot, light_level, fade_near, fade_far);
    OGL_plot_lights(light_volume_pass, 0);
    OBJ_lights_draw_spill();
    OGL_gbuffer_light_stencil_done(stencil_lit);
  }
}

void forward_shading_state(int pass, int cockpit, float light_level)
{
  g_shader_state.fog_mode = 0;  // the lighting has applied the fog
  g_shader_state.use_lite = cockpit ? 0 : ren.landing_light_on;
  // The conditional binds last, so the whole chain of tests picks 1 or 0: outside the cockpit,
  // with some shadow and a cloud shadow texture present.
  g_shader_state.use_shad = !cockpit && skyc.shadow_ratio > 0.0f && ren.cloud_shadow_tex != 0 ? 1 : 0;
  g_shader_state.night_scale = light_level;
  g_shader_state.shadow_level = skyc.shadow_ratio;
  // The mode comes from the target bound at this moment, so this must run between begin_render and
  // end_render of fbuf_hdr1.
  g_shader_state.output_mode = shader_output_for_target(OGL_framebuffer::mTypeNow);
  g_shader_state.num_lites = 1;
  g_shader_state.lighting_mode = REN_use_per_pixel_lighting(pass) ? 2 : 1;
}

}  // namespace

void deferred_sun_vector(float heading, float pitch, bool in_body, float psi, float the, float phi, float out[3])
{
  const double h = heading * deg_to_rad, p = pitch * deg_to_rad;
  // North is -z, east +x and up +y: heading 0 and pitch 0 give (0, 0, -1), and heading 90 gives
  // (1, 0, 0).
  const float s[3] = {static_cast<float>(std::sin(h) * std::cos(p)), static_cast<float>(std::sin(p)),
                      static_cast<float>(-std::cos(h) * std::cos(p))};
  if (!in_body) {
    for (int k = 0; k < 3; ++k) out[k] = s[k];
    return;
  }
  // M turns body axes into world axes; its transpose turns the sun back.
  float m[16];
  setIdentityMatrixf(m);
  applyRotationf(m, psi, 0, -1, 0);
  applyRotationf(m, the, 1, 0, 0);
  applyRotationf(m, phi, 0, 0, -1);
  // Elements 4k to 4k + 2 are column k of the column-major matrix, so each result is the sun's dot
  // product with one body axis. That applies the transpose without building it. Element 4k + 3 is
  // zero for pure rotations.
  for (int k = 0; k < 3; ++k) out[k] = s[0] * m[4 * k] + s[1] * m[4 * k + 1] + s[2] * m[4 * k + 2] + m[4 * k + 3];
}

void deferred_stuff_per_render(int pass, int cockpit, int debug, int x, int y, int z, int psi, int the, int phi)
{
  if (!fbuf_gbuf || !fbuf_hdr1 || !fbuf_hdr2 || !fbuf_hdr3) return;
  ambient_occlusion();
  // The cockpit path has already dealt with its own shadows, in body axes, while its G-buffer was
  // being filled.
  if (!cockpit) sun_shadows(pass);
  fbuf_hdr1->begin_render(1);

  float sun[3];
  // The cockpit's G-buffer is drawn in body axes, so the sun has to be as well. Without an
  // aircraft the world vector is used and flt[0] is not touched.
  const bool body = cockpit && !flt.empty();
  deferred_sun_vector(skyc.sun_heading_degrees, skyc.sun_pitch_degrees, body, body ? flt[0].psi : 0.0f,
                      body ? flt[0].theta : 0.0f, body ? flt[0].phi : 0.0f, sun);
  // Lighting fades out at whichever comes first, fog or the scenery's own limit: a fog end of
  // 20000 with a limit of 15000 gives 15000.
  const float fade_near = std::fmin(skyc.fog_start, skyc.scenery_fade_start);
  const float fade_far = std::fmin(skyc.fog_end, skyc.scenery_vis_limit);
  OGL_gbuffer_mix_sun(fbuf_gbuf_slot, sun, fade_near, fade_far);

  const float light_level = skyc.light_attenuation;
  light_volumes(light_level, fade_near, fade_far);
  // Spill lights can go once the volumes are drawn; the billboards are still needed and are
  // dropped after their own draw.
  OBJ_lights_kill_spill();
  ZVSetRenderPhase(0);

  forward_shading_state(pass, cockpit, light_level);
  if (cockpit)
    OGL_scenery_per_cockpit_blend(&xcam, pass);
  else
    OGL_scenery_per_dome_3d_blend(&xcam, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                                  static_cast<float>(psi), static_cast<float>(the), static_cast<float>(phi), pass);
  if (debug && pass == 0) OGL_debug_plot();
  OGL_plot_lights(pass, 1);
  OBJ_lights_draw_billboards(static_cast<int>(skyc.light_billboard_level), light_level);
  OBJ_lights_kill_billboards();

  // The HDR target is closed before the heat and tone-mapping calls receive it.
  fbuf_hdr1->end_render();
  ZVSetRenderPhase(-1);
  if (gUseHeat.value != 0.0f) {
    OGL_hdr_prepare_blur(fbuf_hdr1, fbuf_hdr2, fbuf_hdr3);
    OGL_hdr_begin_heat(fbuf_hdr1, fbuf_hdr3);
    OGL_heat_per_frame();
    OGL_hdr_end_heat(fbuf_hdr1, fbuf_hdr3);
  }
  OGL_hdr_to_screen(fbuf_hdr1, fbuf_hdr3, fbuf_gbuf_slot);
}
