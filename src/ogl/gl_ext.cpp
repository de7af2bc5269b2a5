/*
 * Holds the shared glExt record, its state before the probe and the two ways a feature is
 * withdrawn while the program runs. Other code reads the flags, so clearing them is how a failure
 * reaches later drawing and loading. The cleared flag also marks that the warning has been given.
 */
#include "ogl/gl_ext.h"

#include "shell/alerts.h"
#include "utl/translate.h"

OGL_extensions glExt;

// threaded_avail, idx_in_vram and subtex_avail start at 1 because OGL_set_capabilities does not
// set them; the later probe steps can only clear them.
OGL_extensions::OGL_extensions()
    : multitex_avail(0), tex_clamp_avail(0), add_env_avail(0), combine_avail(0), dis_fog_avail(0),
      instance_avail(0), stencil_two_side_avail(0), stencil_separate_avail(0), tex_comp_avail(0),
      vbo_avail(0), pbo_avail(0), vprog_avail(0), fprog_avail(0), automini_avail(0), aniso_avail(0),
      fsaa_avail(0), sprites_avail(0), depth_tex_avail(0), occlude_avail(0), shad_objs_avail(0),
      vshader_avail(0), fshader_avail(0), gshader_avail(0), buniform_avail(0), glsl_avail(0),
      limited_glsl(0), glsl_version(0), shad_lod_avail(0), gpu_shad4_avail(0), framebuf_avail(0),
      frameblit_avail(0), sblendf_avail(0), sblende_avail(0), drawbuf_avail(0), drawbuf2_avail(0),
      packed_stencil(0), texture_rg(0), framebuffer_srgb(0), tex_float_avail(0), threaded_avail(1),
      non_pots_avail(0), idx_in_vram(1), subtex_avail(1), max_texture_size(0)
{
}

namespace {

// The one warning for a feature that failed in use.
void warn_feature_failed()
{
  MACIBM_alert(0, UTL_translate_string("There was a problem setting up OpenGL."),
               UTL_translate_string("You can still fly, but you may experience pauses during flight while scenery loads."),
               "", UTL_translate_string("(Please send your log.txt file to Tessaly Research for debugging purposes.)"),
               t_warn);
}

}  // namespace

void OGL_extensions::framebuf_failed()
{
  // Also returns without a warning when framebuffers were off from the start.
  if (!framebuf_avail) return;
  framebuf_avail = 0;
  frameblit_avail = 0;
  warn_feature_failed();
}

void OGL_extensions::threaded_ogl_failed()
{
  if (!threaded_avail) return;
  threaded_avail = 0;
  warn_feature_failed();
}
