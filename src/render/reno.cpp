/*
 * Holds the default rendering options and publishes them as named stats. The stats are tied to the
 * fields of the global reno object, so code reading a field and code using the stat name share one
 * value. The defaults depend on the GL capabilities and renderer name, which therefore have to be
 * known before reno_init runs.
 */
#include "render/reno.h"

#include <algorithm>
#include <cstring>

#include "ogl/gl_ext.h"
#include "utl/stats.h"

namespace {

// Each object here exists for its construction, which ties a name to the address of a field;
// nothing in this file uses the variables afterwards.
UTL_stat s_draw_for_05(&reno.draw_for_05, "reno/draw_for_05", stat_control);
UTL_stat s_LOD_bias_rat(&reno.LOD_bias_rat, "reno/LOD_bias_rat", stat_control);
UTL_stat s_draw_objs_06(&reno.draw_objs_06, "reno/draw_objs_06", stat_control);
UTL_stat s_draw_vecs_03(&reno.draw_vecs_03, "reno/draw_vecs_03", stat_control);
UTL_stat s_draw_detail_apt_03(&reno.draw_detail_apt_03, "reno/draw_detail_apt_03", stat_control);
UTL_stat s_draw_cars_05(&reno.draw_cars_05, "reno/draw_cars_05", stat_control);
UTL_stat s_draw_planet(&reno.draw_planet, "reno/draw_planet", stat_control);
UTL_stat s_draw_view_ind(&reno.draw_view_ind, "reno/draw_view_ind", stat_control);
UTL_stat s_draw_gload(&reno.draw_gload, "reno/draw_gload", stat_control);
UTL_stat s_aniso_filter(&reno.aniso_filter, "reno/aniso_filter", stat_control);
UTL_stat s_comp_texes(&reno.comp_texes, "reno/comp_texes", stat_control);
UTL_stat s_sloped_runways(&reno.sloped_runways, "reno/sloped_runways", stat_control);
// This field and master_view_setting are published but not assigned by reno_init, so calling it
// leaves their values alone.
UTL_stat s_diff_FOV(&reno.diff_FOV, "reno/diff_FOV", stat_control);
UTL_stat s_master_view_setting(&reno.master_view_setting, "reno/master_view_setting", stat_control);
UTL_stat s_draw_reflect_water05(&reno.draw_reflect_water05, "reno/draw_reflect_water05", stat_control);
UTL_stat s_draw_volume_fog01(&reno.draw_volume_fog01, "reno/draw_volume_fog01", stat_control);
UTL_stat s_draw_per_pix_liting(&reno.draw_per_pix_liting, "reno/draw_per_pix_liting", stat_control);
UTL_stat s_draw_HDR(&reno.draw_HDR, "reno/draw_HDR", stat_control);
UTL_stat s_draw_scattering(&reno.draw_scattering, "reno/draw_scattering", stat_control);
UTL_stat s_draw_water3d(&reno.draw_water3d, "reno/draw_water3d", stat_control);
UTL_stat s_draw_fft_water(&reno.draw_fft_water, "reno/draw_fft_water", stat_control);
UTL_stat s_use_bump_maps(&reno.use_bump_maps, "reno/use_bump_maps", stat_control);
UTL_stat s_use_detail_textures(&reno.use_detail_textures, "reno/use_detail_textures", stat_control);

}  // namespace

// Looks for the name anywhere in the string and is case-sensitive, so "llvmpipe (LLVM)" matches. A
// null string counts as hardware.
bool reno_software_renderer(const char* renderer)
{
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "swrast"})
    if (std::strstr(renderer, name)) return true;
  return false;
}

void reno_class::reno_init()
{
  // Airport detail, volume fog and per-pixel lighting need full shaders.
  const int full_glsl = glExt.glsl_avail && !glExt.limited_glsl ? 1 : 0;
  draw_for_05 = 1;
  LOD_bias_rat = 1.0f;
  draw_objs_06 = 1;
  draw_vecs_03 = 1;
  draw_detail_apt_03 = full_glsl;
  draw_cars_05 = 0;
  draw_planet = 1;
  draw_view_ind = 1;
  draw_gload = 1;
  // A software rasteriser samples anisotropically at a small fraction of a
  // frame per second over the ground, for a picture that hardly differs.
  aniso_filter = reno_software_renderer(gl_renderer) ? 1 : std::clamp(static_cast<int>(max_aniso), 1, 4);
  comp_texes = 1;
  sloped_runways = 1;
  draw_reflect_water05 = 0;
  draw_volume_fog01 = full_glsl;
  draw_per_pix_liting = full_glsl;
  draw_HDR = 0;
  draw_scattering = 0;
  draw_water3d = 0;
  draw_fft_water = 0;
  // Set to 0, this makes the terrain set-up drop normal maps; use_detail_textures does the same
  // for both decals.
  use_bump_maps = 1;
  use_detail_textures = 1;
}
