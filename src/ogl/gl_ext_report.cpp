/*
 * Builds a plain-text report of what the OpenGL driver offers, one labelled line per item, and
 * returns it as a string without printing it. Driver strings and texture-unit counts come from the
 * global reno, which must be filled before the call; the other flags and limits come mostly from
 * the arguments. Plain flags sit in two tables printed by loops, and lines with extra values are
 * written by hand around them, so code order is report order.
 */
#include <locale>
#include <sstream>

#include "ogl/gl_ext_probe.h"
#include "render/reno.h"

namespace {

// Pairs a padded label with a pointer to the int member it reports, so one loop can print a whole
// table.
struct flag_line {
  const char* label;
  int OGL_extensions::*member;
};

constexpr flag_line early_flags[] = {
    {"threaded_avail   : ", &OGL_extensions::threaded_avail},
    {"tex_clamp_avail  : ", &OGL_extensions::tex_clamp_avail},
    {"add_env_avail    : ", &OGL_extensions::add_env_avail},
    {"combine_avail    : ", &OGL_extensions::combine_avail},
    {"dis_fog_avail    : ", &OGL_extensions::dis_fog_avail},
    {"instance_avail   : ", &OGL_extensions::instance_avail},
    {"two-sided stencil: ", &OGL_extensions::stencil_two_side_avail},
    {"separate stencil : ", &OGL_extensions::stencil_separate_avail},
    {"tex_comp_avail   : ", &OGL_extensions::tex_comp_avail},
    {"vbo_avail        : ", &OGL_extensions::vbo_avail},
    {"pbo_avail        : ", &OGL_extensions::pbo_avail},
    {"automini_avail   : ", &OGL_extensions::automini_avail},
    {"aniso_avail      : ", &OGL_extensions::aniso_avail},
    {"fsaa_avail       : ", &OGL_extensions::fsaa_avail},
    {"occlude_avail    : ", &OGL_extensions::occlude_avail},
    {"sprites_avail    : ", &OGL_extensions::sprites_avail},
};

// Printed after the shader lines. A label need not match its member's name: "first-gen shaders"
// shows limited_glsl.
constexpr flag_line late_flags[] = {
    {"first-gen shaders: ", &OGL_extensions::limited_glsl},
    {"gshader_avail    : ", &OGL_extensions::gshader_avail},
    {"buniform_avail   : ", &OGL_extensions::buniform_avail},
    {"shad_lod_avail   : ", &OGL_extensions::shad_lod_avail},
    {"gpu_shad4_avail  : ", &OGL_extensions::gpu_shad4_avail},
    {"framebuf_avail   : ", &OGL_extensions::framebuf_avail},
    {"frameblit_avail  : ", &OGL_extensions::frameblit_avail},
    {"drawbuf_avail    : ", &OGL_extensions::drawbuf_avail},
    {"drawbuf2_avail   : ", &OGL_extensions::drawbuf2_avail},
    {"tex_float_avail  : ", &OGL_extensions::tex_float_avail},
    {"non_pots_avail   : ", &OGL_extensions::non_pots_avail},
    {"packed_stencil   : ", &OGL_extensions::packed_stencil},
    {"texture_rg       : ", &OGL_extensions::texture_rg},
    {"framebuffer_srgb : ", &OGL_extensions::framebuffer_srgb},
};

// Streaming a null const char* is undefined behaviour, so strings that may be missing go through
// here.
const char* text_of(const char* s) { return s ? s : "<null string>"; }

}  // namespace

std::string OGL_capability_report(const OGL_extensions& e, int version, const char* glx_extensions,
                                  const OGL_probe_limits& l)
{
  std::ostringstream r;
  // A new stream takes the global locale, which may group digits; the classic one keeps 16384 from
  // becoming 16,384.
  r.imbue(std::locale::classic());
  r << "OpenGL Vendor    : " << text_of(reno.gl_vendor) << "\n";
  r << "OpenGL Render    : " << text_of(reno.gl_renderer) << "\n";
  r << "OpenGL Version   : " << text_of(reno.gl_version) << " (" << version << ")\n";
  r << "OpenGL Extensions: " << text_of(reno.gl_extensions) << "\n";
  r << "GLX Extensions: " << text_of(glx_extensions) << "\n";
  // The member access binds before .*, so this reads the field of e that f.member points to.
  for (const flag_line& f : early_flags) r << f.label << e.*f.member << "\n";
  r << "sblend_avail     : " << e.sblendf_avail << "/" << e.sblende_avail << "\n";
  r << "vprog_avail      : " << e.vprog_avail << " (" << l.vprog_native_instructions << ")\n";
  r << "fprog_avail      : " << e.fprog_avail << " (" << l.fprog_native[0] << "/" << l.fprog_native[1] << "/"
    << l.fprog_native[2] << "/" << l.fprog_native[3] << ")\n";
  r << "depth_tex_avail  : " << e.depth_tex_avail << "\n";
  r << "shad_objs_avail  : " << e.shad_objs_avail << "\n";
  r << "vshader_avail    : " << e.vshader_avail << " (";
  // Each vertex limit brings its own slash and the fragment count closes the list: limits 5 and 6
  // with count 7 would read (5/6/7).
  for (int v : l.vertex_limits) r << v << "/";
  r << l.fragment_uniforms << ")\n";
  r << "fshader_avail    : " << e.fshader_avail << " (" << l.fragment_uniforms << ")\n";
  // glsl_text is looked at only when glsl_avail is nonzero, while glsl_version is printed either
  // way.
  r << "glsl_avail       : " << e.glsl_avail << " (" << (e.glsl_avail ? text_of(l.glsl_text) : "n/a") << "/"
    << e.glsl_version << ")\n";
  for (const flag_line& f : late_flags) r << f.label << e.*f.member << "\n";
  r << "max tex units    : " << reno.num_tex_units << " (" << reno.num_tex_image_units << "/" << reno.num_tex_coords
    << ")\n";
  r << "max iso filtering: " << reno.max_aniso << "\n";
  r << "max texture size : " << e.max_texture_size << " (hardware limit)\n";
  r << "max point size   : " << l.point_size_range[1] << "\n";
  r << "idx in vram      : " << e.idx_in_vram << "\n";
  return r.str();
}
