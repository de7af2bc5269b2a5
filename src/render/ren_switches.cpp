/*
 * Turns card capabilities, rendering options and tunables into yes or no answers by way of a few
 * shared predicates. hdr_condition splits the renderers: scattering and the deferred shadow layers
 * need it true, layered fog and the forward shadow layers need it false. REN_get_conditionals
 * builds the object files' conditions from the same predicates, so both sides follow one set of
 * rules.
 */
#include "render/ren_switches.h"

#include "ogl/gl_ext.h"
#include "render/ren_app_hooks.h"
#include "render/reno.h"
#include "shaders/ogl_shadow_split.h"
#include "sky/sky_colors.h"

// The "caps/" tunables start at 1 and so block nothing until one is set to 0.
UTL_stat gUseHDR("caps/use_HDR", stat_control, 1.0f);
UTL_stat gUseFog("caps/use_multilayer_fog", stat_control, 1.0f);
UTL_stat gUseWater("caps/use_reflective_water", stat_control, 1.0f);
UTL_stat gCSMEnable("caps/use_csm", stat_control, 1.0f);
UTL_stat gCSMFwdLayers("shadow/csm_split_forward", stat_control, 4.0f);
UTL_stat gCSMDefLayers("shadow/csm_split_deferred", stat_control, 4.0f);
UTL_stat gCSMCocLayers("shadow/csm_split_cockpit", stat_control, 4.0f);
UTL_stat gUseWater3d("caps/use_3dwater", stat_control, 1.0f);
UTL_stat gDynShadow("caps/dynamic_shadow", stat_control, 1.0f);
UTL_stat g_tex_proj_hit("texproj/cache_hit", stat_per_frame, 0.0f);
UTL_stat g_tex_proj_miss("texproj/cache_miss", stat_per_frame, 0.0f);
UTL_stat g_water_limbo("water/dist_to_limb", stat_total, 0.0f);
UTL_stat g_water_dist("water/water_proj_dist", stat_total, 0.0f);
UTL_stat g_water_stretch_ratio("water/stretch_ratio", stat_control, 0.5f);
UTL_stat g_min_water_proj("water/min_proj_dist", stat_control, 10000.0f);

namespace {

// The editors draw no scenery, water or sky effects and use no shaders in
// these paths, so every feature is off there whatever the card offers.
bool shaders_on() { return APP_render_features() && glExt.glsl_avail; }

// Pass 3, for example, gets false, which turns off the switches that ask here.
bool main_pass(rendering_pass pass) { return pass == -1 || pass == 0; }

// Everything the deferred renderer needs but GLSL and framebuffers.
bool hdr_rest()
{
  // Setting the fog tunable to 0 turns HDR off as well as the layered fog. A NaN tunable fails ">
  // 0" and counts as off.
  return glExt.stencil_separate_avail && glExt.packed_stencil && reno.draw_HDR != 0 && gUseHDR.value > 0.0f &&
         gUseFog.value > 0.0f;
}

// The HDR condition: it selects the deferred renderer.
bool hdr_condition() { return shaders_on() && glExt.framebuf_avail && hdr_rest(); }

}  // namespace

bool REN_use_shaders(rendering_pass) { return shaders_on(); }

bool REN_use_HDR(rendering_pass pass) { return main_pass(pass) && hdr_condition(); }

int REN_use_dynamic_terrain(rendering_pass) { return 0; }

// Takes no pass, so unlike the other water switches it can be true outside the main passes.
bool REN_use_fft_water() { return shaders_on() && gUseWater.value > 0.0f && reno.draw_fft_water != 0; }

bool REN_use_reflective_water(rendering_pass pass)
{
  return main_pass(pass) && shaders_on() && gUseWater.value > 0.0f;
}

bool REN_use_per_pixel_lighting(rendering_pass)
{
  // Does not go through shaders_on, so the editors do not turn this one off.
  return !glExt.limited_glsl && glExt.glsl_avail && reno.draw_per_pix_liting != 0;
}

bool REN_overlay_shadow_is_dynamic(int opt_out)
{
  // Written as "not equal" so a NaN shadow level or tunable counts as on.
  return skyc.shadow_ratio != 0.0f && shaders_on() && glExt.framebuf_avail && gDynShadow.value != 0.0f &&
         opt_out == 0;
}

bool REN_use_3d_water(rendering_pass pass)
{
  return main_pass(pass) && shaders_on() && glExt.framebuf_avail && reno.draw_water3d != 0 &&
         gUseWater3d.value > 0.0f;
}

bool REN_use_scattering(rendering_pass pass) { return REN_use_HDR(pass) && reno.draw_scattering != 0; }

bool REN_use_multilayer_fog(rendering_pass pass)
{
  // With shaders_on already true, the negated group is exactly "HDR is not drawing".
  return main_pass(pass) && shaders_on() && !(glExt.framebuf_avail && hdr_rest()) &&
         reno.draw_volume_fog01 > 0 && gUseFog.value > 0.0f;
}

int REN_csm_layers(rendering_pass pass, bool deferred, bool cockpit)
{
  // Written as "not greater" so a NaN shadow level gives no layers.
  if (!(skyc.shadow_ratio > 0.0f) || !main_pass(pass)) return 0;
  if (!shaders_on() || !glExt.framebuf_avail) return 0;
  if (deferred != hdr_condition()) return 0;
  // The cockpit's count wins over the renderer's own. gCSMEnable scales the result: 4 times 1 asks
  // for four layers, 4 times 0 for none.
  const float splits = cockpit ? gCSMCocLayers.value : deferred ? gCSMDefLayers.value : gCSMFwdLayers.value;
  // The tunables may hold anything; there are only so many shadow maps.
  return OGL_shadow_layer_count(splits * gCSMEnable.value, shadow_map_targets);
}

void REN_get_conditionals(conditional_t* out)
{
  const bool hdr = hdr_condition();
  // Passing hdr as the deferred argument asks about the renderer that draws; the opposite value
  // would give 0.
  const bool shadows = shaders_on() && glExt.framebuf_avail && skyc.shadow_ratio > 0.0f &&
                       (REN_csm_layers(0, hdr, false) != 0 || REN_csm_layers(0, hdr, true) != 0);
  out[0] = {"GLOBAL_LIGHTING", hdr ? 1 : 0};
  out[1] = {"GLOBAL_SHADOWS", shadows ? 1 : 0};
  out[2] = {"VERSION10", 1};
  // This record fills the fourth and last place, so another condition needs a larger array in the
  // callers too.
  out[3] = {nullptr, 0};
}
