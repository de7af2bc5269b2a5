#include "world/world_overlay_edge_blend.h"

#include <algorithm>

#include "ogl/gl_state.h"
#include "render/reno.h"
#include "tex/tman.h"
#include "world/colr.h"

namespace {

constexpr int gradient_slot = 306;
constexpr int col_blend = 12;
constexpr int steps = 10;
constexpr float past_top = 1.001f;  // the last step reaches the top edge despite rounding

// One strip from the window edge at x_edge (s 0) inward by the side's
// width (s 1); dir is +1 for the left side, -1 for the right.
void strip(float x_edge, float dir, float bottom_w, float top_w, float H)
{
  glBegin(GL_QUAD_STRIP);
  for (float y = 0.0f; y <= H * past_top; y += H / steps) {
    glTexCoord2f(0.0f, 0.5f);
    glVertex2f(x_edge, y);
    glTexCoord2f(1.0f, 0.5f);
    glVertex2f(x_edge + dir * OVL_edge_width(bottom_w, top_w, y, H), y);
    if (H <= 0.0f) break;
  }
  glEnd();
}

}  // namespace

float OVL_edge_width(float bottom_w, float top_w, float y, float H)
{
  if (H == 0.0f) return (bottom_w + top_w) / 2.0f;
  const float w = bottom_w + (top_w - bottom_w) * y / H;
  return std::clamp(w, std::min(bottom_w, top_w), std::max(bottom_w, top_w));
}

void OVL_projector_edge_blend(float W, float H)
{
  if (reno.gradient_width_bl <= 0.0f && reno.gradient_width_tl <= 0.0f && reno.gradient_width_br <= 0.0f &&
      reno.gradient_width_tr <= 0.0f)
    return;
  OGL_setstate(1, 1, 1, 1, 1, 1);  // fog, lighting and depth off; one texture; blending on
  tman.bind_ref(gradient_slot, 0, 0);
  colr.set_index(col_blend, 1.0f);
  strip(0.0f, 1.0f, reno.gradient_width_bl, reno.gradient_width_tl, H);
  strip(W, -1.0f, reno.gradient_width_br, reno.gradient_width_tr, H);
}
