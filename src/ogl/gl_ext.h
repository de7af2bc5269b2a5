#pragma once
// What the driver offers, as the OpenGL capability probe finds it, and the
// entry points of every extension function the program calls. Drawing code
// picks its path by these flags and calls extension functions only through
// these pointers.
#include "ogl/gl_ext_procs.h"

class OGL_extensions {
 public:
  OGL_extensions();

  // Null until init_extensions loads them; null for groups not loaded.
#define OGL_DECLARE_PROC(flag, type, name) type name = nullptr;
  OGL_ALL_PROCS(OGL_DECLARE_PROC)
#undef OGL_DECLARE_PROC

  int multitex_avail;
  int tex_clamp_avail;
  int add_env_avail;
  int combine_avail;
  int dis_fog_avail;
  int instance_avail;
  int stencil_two_side_avail;
  int stencil_separate_avail;
  int tex_comp_avail;
  int vbo_avail;
  int pbo_avail;
  int vprog_avail;
  int fprog_avail;
  int automini_avail;
  int aniso_avail;
  int fsaa_avail;
  int sprites_avail;
  int depth_tex_avail;
  int occlude_avail;
  int shad_objs_avail;
  int vshader_avail;
  int fshader_avail;
  int gshader_avail;
  int buniform_avail;
  int glsl_avail;
  int limited_glsl;
  int glsl_version;  // 0 without GLSL, else 100, 110 or 120
  int shad_lod_avail;
  int gpu_shad4_avail;
  int framebuf_avail;
  int frameblit_avail;
  int sblendf_avail;
  int sblende_avail;
  int drawbuf_avail;
  int drawbuf2_avail;
  int packed_stencil;
  int texture_rg;
  int framebuffer_srgb;
  int tex_float_avail;
  // Worker threads may load through shared OpenGL contexts.
  int threaded_avail;
  int non_pots_avail;
  int idx_in_vram;  // index buffers may live in buffer objects
  int subtex_avail;
  int max_texture_size;

  // The probe: reads the driver's strings and limits on the current
  // context, loads the entry points, applies the switch-off options, writes
  // the capability report to Log.txt and checks the hardware minimum (a
  // t_exit alert there does not return). Main thread, once, at start-up.
  void init_extensions();

  // A framebuffer could not be used: framebuffers and blits are off for
  // the rest of the run, with one warning.
  void framebuf_failed();
  // A worker thread could not get its shared context: threaded loading is
  // switched off for the rest of the run, with one warning.
  void threaded_ogl_failed();
};

extern OGL_extensions glExt;
