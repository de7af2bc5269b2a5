/*
 * Draws a one-cell window of a vertical image strip as a textured quad. The value is turned into
 * two texture heights and the position is rounded to a panel pixel. It reads inst and the
 * aircraft's panel record, so set_ins must have made the instrument current first.
 */
#include "panel/ins_vert_stack.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "panel/ins_prims_common.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Accepts the limits in either order, so a slot whose y1 exceeds its y2 is still clamped properly.
float texel_within(float t, float a, float b) { return std::clamp(t, std::min(a, b), std::max(a, b)); }

}  // namespace

void plot_ins_overlay_vert_stack(float x, float y, float value, float range, int lit, int n)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { plot_ins_overlay_vert_stack(x, y, value, range, 0, n); });
    return;
  }
  if (!ins_layer_visible(lit) || range <= 0.0f) return;
  // Stops at the last full cell, 9 for a range of 10, so the window stays on the strip.
  value = std::clamp(value, 0.0f, range - 1.0f);

  const float x0 = inst.slot_x1[n], x1 = inst.slot_x2[n], y0 = inst.slot_y1[n], y1 = inst.slot_y2[n];
  const float tw = inst.tex_w[n], th = inst.tex_h[n];
  const float s0 = x0 / tw, s1 = x1 / tw;
  // For a slot from 100 to 200 with range 10, value 2.5 shows rows 125 to 135, half of cell 2 and
  // half of cell 3.
  const float t0 = texel_within(y0 + value / range * (y1 - y0), y0, y1) / th;
  const float t1 = texel_within(y0 + (value + 1.0f) / range * (y1 - y0), y0, y1) / th;

  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];
  const float size = inst.ins_size;
  // The instrument's own place is added just for the rounding and taken off again in the
  // translation.
  const float px = std::round(x * size + rec.ins_x), py = std::round(y * size + rec.ins_y);
  const float W = std::round(size * inst.slot_w[n]), H = std::round(size * inst.slot_h[n] / range);
  const float hw = std::round(W * 0.5f), hh = std::round(H * 0.5f);

  if (!ins_bind_layer(n)) return;
  inst.set_color(lit, 1.0f);
  glPushMatrix();
  glTranslatef(px - rec.ins_x + wins.org_x, py - rec.ins_y + wins.org_y, 0.0f);
  ins_offset_quad(W, H, hw, hh, s0, t0, s1, t1);
  glPopMatrix();
}
