/*
 * Turns a driver's version number and extension string into capability flags, then settles the
 * flags that depend on one another. Neither function calls OpenGL. The probe runs
 * OGL_set_capabilities before loading, since the flags choose which entry points are looked up,
 * and OGL_apply_dependencies after it, since a missing entry point may have cleared a flag by
 * then.
 */
#include "ogl/gl_ext_probe.h"

void OGL_set_capabilities(OGL_extensions& e, int v, const char* ext)
{
  // Where a line tests both, either the core version or an extension name is enough. With version
  // 210 and no matching names, vbo_avail is 1 and vprog_avail is 0.
  auto has = [ext](const char* name) { return OGL_has_extension(ext, name) ? 1 : 0; };
  e.multitex_avail = v >= 130 || has("GL_ARB_multitexture");
  e.tex_clamp_avail = v >= 120 || has("GL_EXT_texture_edge_clamp") || has("GL_SGIS_texture_edge_clamp");
  e.add_env_avail = v >= 130 || has("GL_ARB_texture_env_add") || has("GL_EXT_texture_env_add");
  e.combine_avail = v >= 130 || has("GL_ARB_texture_env_combine") || has("GL_EXT_texture_env_combine");
  e.dis_fog_avail = has("GL_NV_fog_distance");
  e.instance_avail = v >= 400 || has("GL_ARB_instanced_arrays");
  e.stencil_two_side_avail = has("GL_EXT_stencil_two_side");
  // Version only, because the entry points loaded for this flag are the core names without a
  // suffix.
  e.stencil_separate_avail = v >= 200;
  e.tex_comp_avail = v >= 130 || has("GL_ARB_texture_compression");
  e.vbo_avail = v >= 150 || has("GL_ARB_vertex_buffer_object");
  e.pbo_avail = v >= 210 || has("GL_ARB_pixel_buffer_object");
  e.vprog_avail = has("GL_ARB_vertex_program");
  e.fprog_avail = has("GL_ARB_fragment_program");
  e.automini_avail = v >= 140 || has("GL_SGIS_generate_mipmap");
  e.aniso_avail = has("GL_EXT_texture_filter_anisotropic");
  e.fsaa_avail = v >= 130 || has("GL_ARB_multisample");
  e.sprites_avail = v >= 200 || has("GL_ARB_point_sprite");
  // Before 1.4 the depth format and the shadow comparison are separate extensions, and both are
  // needed.
  e.depth_tex_avail = v >= 140 || (has("GL_ARB_depth_texture") && has("GL_ARB_shadow"));
  e.occlude_avail = v >= 150 || has("GL_ARB_occlusion_query");
  e.shad_objs_avail = v >= 200 || has("GL_ARB_shader_objects");
  e.vshader_avail = v >= 200 || has("GL_ARB_vertex_shader");
  e.fshader_avail = v >= 200 || has("GL_ARB_fragment_shader");
  // By name only: geometry stages are written for the extension's GLSL 1.20
  // form, which a core 3.2 driver without the extension does not compile.
  e.gshader_avail = has("GL_ARB_geometry_shader4") || has("GL_EXT_geometry_shader4");
  e.buniform_avail = has("GL_EXT_bindable_uniform");
  e.glsl_avail = v >= 200 || has("GL_ARB_shading_language_100");
  e.shad_lod_avail = v >= 300 || has("GL_ARB_shader_texture_lod");
  e.gpu_shad4_avail = has("GL_EXT_gpu_shader4");
  e.framebuf_avail = v >= 300 || has("GL_EXT_framebuffer_object") || has("GL_ARB_framebuffer_object");
  e.frameblit_avail = v >= 300 || has("GL_EXT_framebuffer_blit") || has("GL_ARB_framebuffer_object");
  e.sblendf_avail = v >= 140 || has("GL_EXT_blend_func_separate");
  e.sblende_avail = v >= 200 || has("GL_EXT_blend_equation_separate");
  e.drawbuf_avail = v >= 200 || has("GL_ARB_draw_buffers");
  e.drawbuf2_avail = v >= 300 || has("GL_EXT_draw_buffers2");
  e.packed_stencil = v >= 300 || has("GL_EXT_packed_depth_stencil");
  e.texture_rg = v >= 300 || has("GL_ARB_texture_rg");
  e.framebuffer_srgb = v >= 300 || has("GL_ARB_framebuffer_sRGB") || has("GL_EXT_framebuffer_sRGB");
  e.tex_float_avail = v >= 300 || has("GL_ARB_texture_float");
  e.non_pots_avail = v >= 200 || has("GL_ARB_texture_non_power_of_two");
}

void OGL_apply_dependencies(OGL_extensions& e)
{
  // Fragment programs share the entry points of the vprog_avail group; query_program_limits calls
  // glGetProgramivARB from it for both kinds.
  if (!e.vprog_avail) e.fprog_avail = 0;
  if (!e.shad_objs_avail) {
    e.fshader_avail = 0;
    e.vshader_avail = 0;
    e.gshader_avail = 0;
  }
  // Comes last so that it sees the flags cleared just above: losing shad_objs_avail also switches
  // glsl_avail off.
  if (!e.vshader_avail || !e.fshader_avail) e.glsl_avail = 0;
}
