#include "render/ren_pass_targets.h"

#include <utility>

#include "ogl/gl_ext.h"
#include "shaders/ogl_framebuffer.h"
#include "tex/tex_flags.h"

OGL_framebuffer* fbuf_shadow_map[shadow_map_targets] = {};
OGL_framebuffer* fbuf_skydome = nullptr;
OGL_framebuffer* fbuf_planet = nullptr;
OGL_framebuffer* fbuf_gbuf = nullptr;
OGL_framebuffer* fbuf_hdr1 = nullptr;
OGL_framebuffer* fbuf_hdr2 = nullptr;
OGL_framebuffer* fbuf_hdr3 = nullptr;
OGL_framebuffer* fbuf_ssao = nullptr;

namespace {

// Pixel kinds of the low four bits of a texture's flags.
constexpr uint32_t kind_rgb = 1, kind_rgba = 2, kind_depth = 7, kind_red = 9;
constexpr uint32_t any_size = 0x8000;  // a size that is not a power of two is expected
constexpr uint32_t hdr_flags = kind_rgba | flag_float16 | flag_clamp | any_size;

constexpr int own_depth = OGL_framebuffer::attach_depth;
constexpr int own_depth_stencil = OGL_framebuffer::attach_depth_stencil;
constexpr int gbuffer = OGL_framebuffer::attach_gbuffer;

}  // namespace

uint32_t REN_ssao_tex_flags() { return (glExt.texture_rg ? kind_red : kind_rgba) | flag_clamp | any_size; }

void REN_make_pass_targets(int width, int height)
{
  if (fbuf_gbuf) return;
  const int half_w = width / 2, half_h = height / 2;
  for (int i = 0; i < shadow_map_targets; ++i)
    fbuf_shadow_map[i] = new OGL_framebuffer(fbuf_shadow_map_first_slot + i, kind_depth | flag_clamp, own_depth,
                                             fbuf_shadow_map_side, fbuf_shadow_map_side, 0, 0, "shadow map");
  fbuf_skydome = new OGL_framebuffer(fbuf_skydome_slot, kind_rgb | flag_clamp, 0, fbuf_skydome_side,
                                     fbuf_skydome_side, 0, 0, "skydome");
  fbuf_planet = new OGL_framebuffer(fbuf_planet_slot, kind_rgba | flag_clamp, own_depth, fbuf_planet_side,
                                    fbuf_planet_side, 0, 0, "planet background");
  fbuf_gbuf = new OGL_framebuffer(fbuf_gbuf_slot, 0, own_depth_stencil | gbuffer, width, height, 0, 0, "gbuffer");
  // The HDR scene draws against the G-buffer's depth and stencil, so what
  // is shaded forward after lighting is hidden by the lit geometry.
  fbuf_hdr1 = new OGL_framebuffer(fbuf_hdr1_slot, hdr_flags, own_depth, width, height, 0,
                                  fbuf_gbuf->depth_stencil_rb(), "hdr 1");
  fbuf_hdr2 = new OGL_framebuffer(fbuf_hdr2_slot, hdr_flags, 0, half_w, half_h, 0, 0, "hdr 2");
  fbuf_hdr3 = new OGL_framebuffer(fbuf_hdr3_slot, hdr_flags, 0, half_w, half_h, 0, 0, "hdr 3");
  fbuf_ssao = new OGL_framebuffer(fbuf_ssao_slot, REN_ssao_tex_flags(), 0, half_w, half_h, 0, 0, "ssao");
}

void REN_free_pass_targets()
{
  // The HDR scene borrows the G-buffer's depth-stencil buffer: free it first.
  for (OGL_framebuffer** t : {&fbuf_hdr1, &fbuf_hdr2, &fbuf_hdr3, &fbuf_ssao, &fbuf_gbuf, &fbuf_planet, &fbuf_skydome})
    delete std::exchange(*t, nullptr);
  for (OGL_framebuffer*& t : fbuf_shadow_map) delete std::exchange(t, nullptr);
}
