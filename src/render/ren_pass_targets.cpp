#include "render/ren_pass_targets.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <utility>

#include "ogl/gl_ext.h"
#include "shaders/ogl_framebuffer.h"
#include "tex/tex_flags.h"

OGL_framebuffer* fbuf_shadow_map[shadow_map_targets] = {};
OGL_framebuffer* fbuf_gbuf = nullptr;
OGL_framebuffer* fbuf_hdr1 = nullptr;
OGL_framebuffer* fbuf_hdr2 = nullptr;
OGL_framebuffer* fbuf_hdr3 = nullptr;
OGL_framebuffer* fbuf_ssao = nullptr;

namespace {

constexpr uint32_t rgba8 = 2;
constexpr uint32_t rgba16f = flag_float16 | 2;
constexpr uint32_t depth_only = 0x407;

// The G-buffer and the HDR scene draw against one depth-stencil buffer, so
// the forward-shaded parts after lighting are hidden by the lit geometry.
GLuint shared_depth_stencil = 0;

}  // namespace

void REN_make_pass_targets(int width, int height)
{
  if (!glExt.framebuf_avail || fbuf_gbuf) return;
  const int w = std::max(1, width), h = std::max(1, height);
  const int half_w = std::max(1, w / 2), half_h = std::max(1, h / 2);
  glExt.glGenRenderbuffersEXT(1, &shared_depth_stencil);
  fbuf_gbuf = new OGL_framebuffer(fbuf_gbuf_slot, rgba8, OGL_framebuffer::attach_gbuffer, w, h, 0,
                                  shared_depth_stencil, "gbuffer");
  fbuf_hdr1 = new OGL_framebuffer(fbuf_hdr1_slot, rgba16f, 0, w, h, 0, shared_depth_stencil, "hdr 1");
  fbuf_hdr2 = new OGL_framebuffer(fbuf_hdr2_slot, rgba16f, 0, half_w, half_h, 0, 0, "hdr 2");
  fbuf_hdr3 = new OGL_framebuffer(fbuf_hdr3_slot, rgba16f, 0, half_w, half_h, 0, 0, "hdr 3");
  fbuf_ssao = new OGL_framebuffer(fbuf_ssao_slot, rgba8, 0, half_w, half_h, 0, 0, "ssao");
  for (int i = 0; i < shadow_map_targets; ++i)
    fbuf_shadow_map[i] = new OGL_framebuffer(fbuf_shadow_map_first_slot + i, depth_only, OGL_framebuffer::attach_depth,
                                             fbuf_shadow_map_side, fbuf_shadow_map_side, 0, 0, "shadow map");
}

void REN_free_pass_targets()
{
  for (OGL_framebuffer*& t : fbuf_shadow_map) delete std::exchange(t, nullptr);
  for (OGL_framebuffer** t : {&fbuf_gbuf, &fbuf_hdr1, &fbuf_hdr2, &fbuf_hdr3, &fbuf_ssao})
    delete std::exchange(*t, nullptr);
  if (shared_depth_stencil) glExt.glDeleteRenderbuffersEXT(1, &shared_depth_stencil);
  shared_depth_stencil = 0;
}
