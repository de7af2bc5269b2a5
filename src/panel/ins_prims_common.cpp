/*
 * Supplies the texture lookup, pixel snapping and two-pass switching that the drawing primitives
 * build on. All of it works on the shared inst state and the panel record of the instrument being
 * drawn. For a back-lit instrument the unlit step saves the pass, the lit step follows, and the
 * end step puts the saved pass back, so the three must run in that order.
 */
#include "panel/ins_prims_common.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int lm_back_lit_manual = 1;
constexpr int lm_back_lit_auto = 4;

const veh_panl_class& current_record() { return veh[0].panl[static_cast<std::size_t>(inst.ins_num)]; }

}  // namespace

float ins_u(int n, float f)
{
  // The slot's corners may come in either order, and std::clamp needs its lower bound first. With
  // a slot from 100 to 150 in a texture 1000 wide, f = 1.2 gives 160, held at 150, so 0.15.
  const float x = std::clamp(inst.slot_x1[n] + f * inst.slot_w[n], std::min(inst.slot_x1[n], inst.slot_x2[n]),
                             std::max(inst.slot_x1[n], inst.slot_x2[n]));
  return x / inst.tex_w[n];
}

float ins_v(int n, float g)
{
  const float y = std::clamp(inst.slot_y1[n] + g * inst.slot_h[n], std::min(inst.slot_y1[n], inst.slot_y2[n]),
                             std::max(inst.slot_y1[n], inst.slot_y2[n]));
  return y / inst.tex_h[n];
}

bool ins_bind_layer(int n)
{
  if (inst.tex_draw[n] == 0) return false;
  tman.bind_ref(inst.tex_draw[n], 0, 0);
  return true;
}

bool ins_layer_visible(int lit) { return lit == 0 ? inst.draw_base == 1 : inst.draw_lit == 1; }

void ins_snapped(float x, float y, float* wx, float* wy)
{
  const veh_panl_class& rec = current_record();
  const float s = inst.ins_size;
  // Rounding is done in panel coordinates, then the instrument's own position is taken off again.
  // At scale 1.5 with ins_x 10.2, x = 3 lands on 14.7, is rounded to 15 and ends 4.8 right of the
  // origin.
  const float px = std::round(s * x + rec.ins_x);
  const float py = std::round(s * y + rec.ins_y);
  *wx = wins.org_x + px - rec.ins_x;
  *wy = wins.org_y + py - rec.ins_y;
}

bool ins_needs_two_pass()
{
  // The passes set by the two begin functions fail this test, which stops a primitive called
  // inside them from splitting again.
  if (inst.pass != panel_pass_panel && inst.pass != panel_pass_lit_tex) return false;
  if (inst.pwr_lit != 1) return false;
  const int mode = current_record().lighting_mode;
  return mode == lm_back_lit_manual || mode == lm_back_lit_auto;
}

void ins_two_pass_begin_unlit(int* saved_pass)
{
  *saved_pass = inst.pass;
  // Assumes ins_needs_two_pass was true, so a pass other than the panel one is taken as the
  // lit-texture pass.
  inst.pass = inst.pass == panel_pass_panel ? panel_pass_unlit_panel : panel_pass_unlit_lit_tex;
  inst.draw_lit = 0;
  inst.set_ins(inst.ins_num);
}

void ins_two_pass_begin_lit()
{
  inst.pass = panel_pass_lit_sub;
  inst.draw_lit = 1;
  inst.set_ins(inst.ins_num);
}

void ins_two_pass_end(int saved_pass)
{
  OGL_nrml_colors();
  inst.pass = saved_pass;
}

void ins_offset_quad(float W, float H, float hw, float hh, float s0, float t0, float s1, float t1)
{
  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex2f(-hw, -hh);
  glTexCoord2f(s0, t1);
  glVertex2f(-hw, H - hh);
  glTexCoord2f(s1, t1);
  glVertex2f(W - hw, H - hh);
  glTexCoord2f(s1, t0);
  glVertex2f(W - hw, -hh);
  glEnd();
}
