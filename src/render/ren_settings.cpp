#include "render/ren_settings.h"

#include "ogl/gl_ext.h"

#include <array>
#include <cstdlib>

#include "shaders/ogl_shadow_split.h"
#include "sky/sky_colors.h"
#include "utl/cmdline.h"
#include "utl/stats.h"

namespace {

struct ren_setting {
  const char* name;
  int default_level;
  int level;
};

// Every setting starts at level 0 until the settings file gives the levels
// and their effects.
std::array<ren_setting, ren_setting_count> settings = {{
    {"renopt_view_ind", 0, 0},       {"renopt_gload", 0, 0},          {"renopt_planet", 0, 0},
    {"renopt_fire_ball", 0, 0},      {"renopt_deer_birds", 0, 0},     {"renopt_boats", 0, 0},
    {"renopt_aurora", 0, 0},         {"renopt_for_05", 0, 0},         {"renopt_obj_06", 0, 0},
    {"renopt_vec_03", 0, 0},         {"renopt_car_05", 0, 0},         {"renopt_lod_50", 0, 0},
    {"renopt_apt_03", 0, 0},         {"renopt_wat_05", 0, 0},         {"renopt_comp_texes", 0, 0},
    {"renopt_sloped_runways", 0, 0}, {"renopt_volume_fog", 0, 0},     {"renopt_per_pix_liting", 0, 0},
    {"renopt_HDR", 0, 0},            {"renopt_shadows_06", 0, 0},     {"renopt_scattering", 0, 0},
    {"renopt_def_antial", 0, 0},     {"renopt_bump_maps", 0, 0},      {"renopt_detail_textures", 0, 0},
}};

bool shaders_and_targets() { return glExt.framebuf_avail && glExt.glsl_avail; }

}  // namespace

UTL_stat caps_use_HDR("caps/use_HDR", stat_control, 1.0f);
UTL_stat caps_use_multilayer_fog("caps/use_multilayer_fog", stat_control, 1.0f);
UTL_stat caps_use_csm("caps/use_csm", stat_control, 1.0f);
UTL_stat csm_split_forward("shadow/csm_split_forward", stat_control, 4.0f);
UTL_stat csm_split_deferred("shadow/csm_split_deferred", stat_control, 4.0f);
UTL_stat csm_split_cockpit("shadow/csm_split_cockpit", stat_control, 4.0f);

void REN_get_all_settings(std::map<std::string, int>& out)
{
  out.clear();
  for (const ren_setting& s : settings) out[s.name] = s.level;
}

void REN_read_prefs(const std::map<std::string, int>& in)
{
  for (ren_setting& s : settings) {
    const auto found = in.find(s.name);
    s.level = found == in.end() ? s.default_level : found->second;
  }
}

int REN_setting_level(const std::string& name)
{
  for (const ren_setting& s : settings)
    if (name == s.name) return s.level;
  return -1;
}

void REN_set_for_fps_test(int)
{
  std::map<std::string, int> levels;
  for (const ren_setting& s : settings) {
    const std::string key = std::string("--ren:") + s.name;
    if (cmdline.has_option(key.c_str()))
      levels[s.name] = static_cast<int>(std::strtol(cmdline.get_option(key.c_str()).c_str(), nullptr, 10));
  }
  REN_read_prefs(levels);
}

bool REN_use_scattering(int pass)
{
  if (pass != 0 && pass != -1) return false;
  if (!glExt.framebuf_avail || !glExt.glsl_avail) return false;
  return REN_setting_level("renopt_HDR") > 0 && REN_setting_level("renopt_scattering") > 0;
}

bool REN_use_HDR(int pass)
{
  if (pass != 0 && pass != -1) return false;
  if (!shaders_and_targets() || !glExt.drawbuf_avail || !glExt.tex_float_avail) return false;
  return REN_setting_level("renopt_HDR") > 0 && caps_use_HDR.value > 0.0f;
}

bool REN_use_per_pixel_lighting(int)
{
  return glExt.glsl_avail && REN_setting_level("renopt_per_pix_liting") > 0;
}

int REN_csm_layers(int pass, bool gbuffer, bool cockpit)
{
  if (!(skyc.shadow_ratio > 0.0f) || (pass != 0 && pass != -1)) return 0;
  if (!shaders_and_targets() || REN_setting_level("renopt_shadows_06") <= 0) return 0;
  if (gbuffer && (!REN_use_HDR(0) || !(caps_use_multilayer_fog.value > 0.0f))) return 0;
  const float splits = cockpit ? csm_split_cockpit.value : gbuffer ? csm_split_deferred.value : csm_split_forward.value;
  return OGL_shadow_layer_count(caps_use_csm.value * splits, shadow_map_targets);
}
