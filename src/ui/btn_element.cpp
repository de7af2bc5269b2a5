/*
 * Draws pieces of a texture as tinted quads: the centred and corner-based forms both end in
 * BTN_texel_quad, which turns texels into texture fractions.
 */
#include "ui/btn_element.h"

#include "ogl/ogl_draw.h"
#include "tex/tman.h"

namespace {
constexpr ogl_al_mode blend = 1;
}  // namespace

bool BTN_interface_ready() { return tman.tex_exists(interface_tex_slot) != 0; }

void BTN_texel_quad(int tex, float tex_w, float tex_h, int col, float alpha, float x, float y, float w, float h,
                    float u, float v, float du, float dv)
{
  if (tex == interface_tex_slot && !BTN_interface_ready()) {
    OGL_fillrect(col, alpha, x, y, w, h);
    return;
  }
  OGL_2dquad_d(tex, col, alpha, x, y, u / tex_w, v / tex_h, w, h, du / tex_w, dv / tex_h, blend);
}

void BTN_util_element(float x, float y, float u, float v, float half_w, float half_h, int col)
{
  constexpr float n = interface_tex_size;
  BTN_texel_quad(interface_tex_slot, n, n, col, 1.0f, x - half_w, y - half_h, 2.0f * half_w, 2.0f * half_h,
                 u - half_w, v - half_h, 2.0f * half_w, 2.0f * half_h);
}

void BTN_element_at(float cx, float cy, float u0, float v0, float w, float h, int col)
{
  BTN_util_element(cx, cy, u0 + w * 0.5f, v0 + h * 0.5f, w * 0.5f, h * 0.5f, col);
}
