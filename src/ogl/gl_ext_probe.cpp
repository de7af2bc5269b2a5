/*
 * Finds out at start-up what the OpenGL driver can do and records it in OGL_extensions and reno.
 * The order is fixed: driver strings give the flags, the flags choose the entry points to load,
 * missing functions clear flags, and only then are limits queried, partly through the loaded
 * pointers. Options come after the queries so that they override them, and the report and hardware
 * check see the result. A current OpenGL context is needed throughout.
 */
#include "ogl/gl_ext_probe.h"

#include <GL/glx.h>

#include <algorithm>
#include <string>

#include "render/reno.h"
#include "shell/shell_globals.h"
#include "utl/cmdline.h"

namespace {

const char* gl_text(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

// An enum the driver does not know leaves v unchanged, so the result is then 0.
int gl_int(GLenum name)
{
  GLint v = 0;
  glGetIntegerv(name, &v);
  return v;
}

// A fragment-program native limit of 99 instructions or fewer marks early
// shader hardware whose GLSL must stay simple.
constexpr int first_gen_instruction_limit = 99;

void query_program_limits(OGL_extensions& e, OGL_probe_limits& l)
{
  if (e.fprog_avail) {
    static constexpr GLenum names[4] = {GL_MAX_PROGRAM_NATIVE_INSTRUCTIONS_ARB, GL_MAX_PROGRAM_NATIVE_ALU_INSTRUCTIONS_ARB,
                                        GL_MAX_PROGRAM_NATIVE_TEX_INSTRUCTIONS_ARB,
                                        GL_MAX_PROGRAM_NATIVE_TEX_INDIRECTIONS_ARB};
    for (int i = 0; i < 4; ++i) e.glGetProgramivARB(GL_FRAGMENT_PROGRAM_ARB, names[i], &l.fprog_native[i]);
    // A native limit of 0 is taken as no hardware support and drops the feature unless the option
    // insists. A limit of 96 keeps it but still sets limited_glsl below.
    if (l.fprog_native[0] == 0 && !cmdline.has_option("--use_fprogs")) e.fprog_avail = 0;
    if (l.fprog_native[0] <= first_gen_instruction_limit) e.limited_glsl = 1;
  }
  if (e.vprog_avail) {
    e.glGetProgramivARB(GL_VERTEX_PROGRAM_ARB, GL_MAX_PROGRAM_NATIVE_INSTRUCTIONS_ARB, &l.vprog_native_instructions);
    if (l.vprog_native_instructions == 0 && !cmdline.has_option("--use_vprogs")) e.vprog_avail = 0;
  }
}

void query_shader_limits(const OGL_extensions& e, OGL_probe_limits& l)
{
  if (e.vshader_avail) {
    static constexpr GLenum names[5] = {GL_MAX_VERTEX_ATTRIBS, GL_MAX_VERTEX_UNIFORM_COMPONENTS, GL_MAX_VARYING_FLOATS,
                                        GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS};
    for (int i = 0; i < 5; ++i) l.vertex_limits[i] = gl_int(names[i]);
  }
  if (e.fshader_avail) l.fragment_uniforms = gl_int(GL_MAX_FRAGMENT_UNIFORM_COMPONENTS);
}

void query_texture_limits(OGL_extensions& e, OGL_probe_limits& l)
{
  // Stays at 1.0 when anisotropic filtering is off, as the driver is then not asked.
  reno.max_aniso = 1.0f;
  reno.num_tex_units = gl_int(GL_MAX_TEXTURE_UNITS);
  // Without programs the fixed-function unit count stands in, so query_program_limits must have
  // settled both flags first.
  reno.num_tex_image_units = e.fprog_avail ? gl_int(GL_MAX_TEXTURE_IMAGE_UNITS) : reno.num_tex_units;
  reno.num_tex_coords = e.vprog_avail ? gl_int(GL_MAX_TEXTURE_COORDS) : reno.num_tex_units;
  if (e.aniso_avail) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &reno.max_aniso);
  e.max_texture_size = gl_int(GL_MAX_TEXTURE_SIZE);
  glGetFloatv(GL_POINT_SIZE_RANGE, l.point_size_range);
}

}  // namespace

void OGL_extensions::init_extensions()
{
  reno.gl_vendor = gl_text(GL_VENDOR);
  reno.gl_renderer = gl_text(GL_RENDERER);
  reno.gl_version = gl_text(GL_VERSION);
  reno.gl_extensions = gl_text(GL_EXTENSIONS);
  // The display of the current context is the window's display.
  Display* dpy = glXGetCurrentDisplay();
  const char* glx_extensions = dpy ? glXGetClientString(dpy, GLX_EXTENSIONS) : nullptr;

  const int version = OGL_parse_gl_version(reno.gl_version);
  OGL_set_capabilities(*this, version, reno.gl_extensions);

  // Done before loading, so the VBO group is skipped and the loader then drops PBOs as well.
  if (cmdline.has_option("--disable-vbo")) {
    xer_write("VBOs disabled on user's request.\n");
    vbo_avail = 0;
  }
  if (glsl_avail && OGL_has_extension(reno.gl_vendor, "NVIDIA") &&
      !OGL_has_extension(reno.gl_extensions, "GL_NV_fragment_program2"))
    limited_glsl = 1;
  if (!OGL_has_extension(glx_extensions, "GLX_SGIX_fbconfig") || !OGL_has_extension(glx_extensions, "GLX_SGIX_pbuffer")) {
    xer_write("Disabling threaded OGL - we need pbuffer support for this.\n");
    threaded_avail = 0;
  }

  OGL_load_entry_points(*this);
  // Must follow loading, which may clear prerequisites, and precede the limit queries, which call
  // loaded pointers.
  OGL_apply_dependencies(*this);

  OGL_probe_limits limits;
  query_program_limits(*this, limits);
  query_shader_limits(*this, limits);
  glsl_version = 0;
  if (glsl_avail) {
    limits.glsl_text = gl_text(GL_SHADING_LANGUAGE_VERSION);
    glsl_version = OGL_parse_glsl_version(limits.glsl_text);
  }
  query_texture_limits(*this, limits);

  // Comes after the queries, so --num_units and --unlimited_glsl override what they found.
  OGL_apply_switch_off_options(*this);
  std::string report = OGL_capability_report(*this, version, glx_extensions, limits);
  // With 4 fixed-function units and 16 image units the count becomes 16, even after --num_units 4;
  // with GLSL off it stays 4.
  if (glsl_avail) reno.num_tex_units = std::max(reno.num_tex_units, reno.num_tex_image_units);
  report += "use_vsync1       : " + std::to_string(reno.use_vsync1) + "\n";
  report += "use_vsync2       : " + std::to_string(reno.use_vsync2) + "\n";
  xer_write(report);

  OGL_check_hardware_minimum(*this, version, reno.gl_renderer);
}
