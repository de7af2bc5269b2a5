/*
 * Applies the command line's overrides to the flags the probe has found, by walking a table of
 * option, flag and value. It runs after loading and after the limits were queried, so a cleared
 * flag leaves its function pointers set, and OGL_apply_dependencies is not run again. A row
 * therefore changes just the flag it names.
 */
#include <cstdlib>

#include "ogl/gl_ext_probe.h"
#include "render/reno.h"
#include "utl/cmdline.h"

namespace {

// An option that affects two flags needs two rows, as --no_vbos does for PBOs.
struct switch_option {
  const char* option;
  int OGL_extensions::*member;
  int value;
};

// In the order they apply, so a later row wins over an earlier one.
constexpr switch_option switch_options[] = {
    {"--limited_glsl", &OGL_extensions::limited_glsl, 1},
    {"--unlimited_glsl", &OGL_extensions::limited_glsl, 0},
    {"--no_vbos", &OGL_extensions::vbo_avail, 0},
    {"--no_vbos", &OGL_extensions::pbo_avail, 0},
    {"--no_pbos", &OGL_extensions::pbo_avail, 0},
    {"--no_sprites", &OGL_extensions::sprites_avail, 0},
    {"--no_pixel_counters", &OGL_extensions::occlude_avail, 0},
    {"--no_idx_vram", &OGL_extensions::idx_in_vram, 0},
    {"--no_subtex", &OGL_extensions::subtex_avail, 0},
    {"--no_aniso_filtering", &OGL_extensions::aniso_avail, 0},
    {"--no_hw_mipmap", &OGL_extensions::automini_avail, 0},
    {"--no_vshaders", &OGL_extensions::vprog_avail, 0},
    {"--no_fshaders", &OGL_extensions::fprog_avail, 0},
    {"--no_glsl", &OGL_extensions::glsl_avail, 0},
    {"--no_shader_lod", &OGL_extensions::shad_lod_avail, 0},
    {"--no_gpu_shader4", &OGL_extensions::gpu_shad4_avail, 0},
    {"--use_shader_lod", &OGL_extensions::shad_lod_avail, 1},
    {"--no_fbos", &OGL_extensions::framebuf_avail, 0},
    {"--no_fbo_blit", &OGL_extensions::frameblit_avail, 0},
    {"--no_threaded_ogl", &OGL_extensions::threaded_avail, 0},
    {"--no_sblendf", &OGL_extensions::sblendf_avail, 0},
    {"--no_sblende", &OGL_extensions::sblende_avail, 0},
    {"--no_instancing", &OGL_extensions::instance_avail, 0},
    {"--no_tex_rg", &OGL_extensions::texture_rg, 0},
    {"--no_srgb", &OGL_extensions::framebuffer_srgb, 0},
};

}  // namespace

void OGL_apply_switch_off_options(OGL_extensions& e)
{
  // strtol gives 0 for text that does not begin with a number. init_extensions may still raise the
  // count when GLSL is on.
  if (cmdline.has_option("--num_units"))
    reno.num_tex_units = static_cast<int>(std::strtol(cmdline.get_option("--num_units").c_str(), nullptr, 10));
  // With both --no_shader_lod and --use_shader_lod given, the later row leaves shad_lod_avail at
  // 1.
  for (const switch_option& s : switch_options)
    if (cmdline.has_option(s.option)) e.*s.member = s.value;
  // Also replaces the limit that query_texture_limits read from the driver.
  if (cmdline.has_option("--no_aniso_filtering")) reno.max_aniso = 1.0f;
}
