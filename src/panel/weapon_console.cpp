/*
 * Draws the weapons of vehicle 0 as a top view inside an instrument's rectangle and turns a click
 * there into a selection. Each pass with draw_lit set computes a view from the attachment points,
 * draws through a private viewport and perspective, then tests the click against that same view,
 * so picture and pick share one scale. Drawing and picking skip the same weapons, and the
 * selection itself is kept in flight slot 0.
 */
#include "panel/weapon_console.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_point_projection.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Colour table entries: the console's dark background, the weapons and
// the selected weapon.
constexpr int col_background = 86, col_weapon = 74, col_selected = 76;
constexpr float pick_far = 9.9e9f;
// The marker every shown weapon gets under its own model, as fractions of
// the viewing distance.
constexpr float marker_half_width = 0.006f, marker_half_length = 0.02f;

// The weapon and attachment arrays are indexed together, so the loops stop at the shorter of the
// two and at 24 slots at most.
std::size_t slots(const veh_class& v)
{
  return std::min({static_cast<std::size_t>(console_weapon_slots), v.wpn.size(), v.wpna.size()});
}

bool shown(const wpn_class& w) { return w.exists != 0 && w.fired == 0; }

float att_x(const veh_class& v, std::size_t i) { return v.wpna[i].v10_att_x_acf_prt_now; }
float att_z(const veh_class& v, std::size_t i) { return v.wpna[i].v10_att_z_acf_prt_now; }

struct screen_rect {
  int x, y, w, h;  // pixels of the current viewport's framebuffer
};

// The console rectangle, points from the instrument's origin, in pixels
// through the panel's current projection.
bool to_pixels(float l, float b, float r, float t, screen_rect* out)
{
  float mv[16], pr[16];
  int vp[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, z = 0;
  if (!gluProjectf(wins.org_x + l, wins.org_y + b, 0, mv, pr, vp, &x1, &y1, &z)) return false;
  if (!gluProjectf(wins.org_x + r, wins.org_y + t, 0, mv, pr, vp, &x2, &y2, &z)) return false;
  const int X1 = static_cast<int>(std::lround(std::min(x1, x2))), X2 = static_cast<int>(std::lround(std::max(x1, x2)));
  const int Y1 = static_cast<int>(std::lround(std::min(y1, y2))), Y2 = static_cast<int>(std::lround(std::max(y1, y2)));
  // A rectangle that rounds to nothing is refused, which also keeps the division by px.w in
  // draw_console from meeting a zero.
  if (X2 <= X1 || Y2 <= Y1) return false;
  *out = {X1, Y1, X2 - X1, Y2 - Y1};
  return true;
}

void quad(float x1, float y1, float x2, float y2, float z)
{
  glBegin(GL_QUADS);
  glVertex3f(x1, y1, z);
  glVertex3f(x1, y2, z);
  glVertex3f(x2, y2, z);
  glVertex3f(x2, y1, z);
  glEnd();
}

void draw_console(const veh_class& v, const flt_class& f, const console_view& view, const screen_rect& px)
{
  const float d = view.d;
  int saved_vp[4];
  glGetIntegerv(GL_VIEWPORT, saved_vp);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The half width is a tenth of the near distance, so at the weapons' distance d the view reaches
  // 0.1 * d to each side: 10 units for d = 100. weapon_console_pick relies on this ratio, so the
  // two must change together.
  const float n = 0.1f * d, side = 0.1f * n, aspect = static_cast<float>(px.h) / static_cast<float>(px.w);
  glFrustum(-side, side, -side * aspect, side * aspect, n, 10.0f * d);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glViewport(px.x, px.y, px.w, px.h);
  OGL_setstate(1, 0, 1, 0, 0, 0);
  OGL_set_two_sided(1);

  // GL_ALWAYS keeps depth left by earlier drawing from rejecting the background, which lies behind
  // the weapons at 5 * d, still inside the far plane.
  glDepthFunc(GL_ALWAYS);
  OGL_setcolor(col_background, 1.0f);
  quad(-5.0f * d, -5.0f * d, 5.0f * d, 5.0f * d, -5.0f * d);
  glDepthFunc(GL_LEQUAL);

  const float hw = marker_half_width * d, hl = marker_half_length * d;
  for (std::size_t i = 0; i < slots(v); ++i) {
    if (!shown(v.wpn[i])) continue;
    glPushMatrix();
    // Smaller z is higher on the screen. Only z is centred; x stays measured from 0.
    glTranslatef(att_x(v, i), -(att_z(v, i) - view.zc), -d);
    OGL_setcolor(static_cast<int>(i) == f.wpn_sel_console ? col_selected : col_weapon, 1.0f);
    // Points the model's y axis at the eye and its z axis down the screen, matching the negated z
    // of the translation.
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    glVertex3f(-hw, 0.0f, -hl);
    glVertex3f(hw, 0.0f, -hl);
    glVertex3f(hw, 0.0f, hl);
    glVertex3f(-hw, 0.0f, hl);
    glEnd();
    veh[0].wpn[i].plot_wpn(0, static_cast<int>(i), 0);
    glPopMatrix();
  }

  OGL_set_two_sided(0);
  glViewport(saved_vp[0], saved_vp[1], saved_vp[2], saved_vp[3]);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  OGL_setstate(1, 1, 1, 1, 1, 1);
}

}  // namespace

console_view weapon_console_view()
{
  console_view out;
  if (veh.empty()) return out;
  const veh_class& v = veh[0];
  float x1 = 0, x2 = 0, z1 = 0, z2 = 0;
  for (std::size_t i = 0; i < slots(v); ++i) {
    // Fired weapons still count here while they exist, so the scale does not jump when one leaves.
    if (v.wpn[i].exists == 0) continue;
    x1 = std::min(x1, att_x(v, i));
    x2 = std::max(x2, att_x(v, i));
    z1 = std::min(z1, att_z(v, i));
    z2 = std::max(z2, att_z(v, i));
  }
  const float diagonal = std::hypot(x2 - x1, z2 - z1);
  // The extents start at 0, so the box includes the origin. Attachments spanning x -3 to 3 and z 0
  // to 8 have a diagonal of 10, giving d = 100 and zc = 4 unless the size term is larger; that
  // term keeps d positive when everything sits at the origin.
  out.d = 10.0f * std::max(0.05f * v.acf_size_tot, diagonal);
  out.zc = 0.5f * (z1 + z2);
  return out;
}

int weapon_console_pick(const console_view& view, float mx, float my, float width)
{
  if (veh.empty() || width <= 0.0f) return -1;
  const veh_class& v = veh[0];
  // Aircraft units per point at distance d: d = 100 on a console 200 points wide gives 0.1, so a
  // click 50 points right of the origin means x = 5.
  const float k = view.d / (width * 0.5f * 10.0f);
  int best = -1;
  float best_d2 = pick_far;
  for (std::size_t i = 0; i < slots(v); ++i) {
    if (!shown(v.wpn[i])) continue;
    const float ex = mx * k - att_x(v, i), ez = -my * k - (att_z(v, i) - view.zc);
    const float d2 = ex * ex + ez * ez;
    // Strictly less, so of two equally near weapons the lower slot wins.
    if (d2 < best_d2) {
      best_d2 = d2;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void update_weapon_console()
{
  if (inst.draw_lit == 0 || flt.empty() || veh.empty()) return;
  const veh_class& v = veh[0];
  flt_class& f = flt[0];
  const auto t = static_cast<std::size_t>(inst.ins_type);
  const float s = inst.ins_size;
  const float l = s * cus_dat_1[t], b = s * cus_dat_2[t], r = s * cus_dat_3[t], top = s * cus_dat_4[t];
  const console_view view = weapon_console_view();
  if (view.d <= 0.0f) return;
  screen_rect px{};
  if (to_pixels(l, b, r, top, &px)) draw_console(v, f, view, px);
  if (mnw.mouse_went_down == 0 || !in_ins_box(cus_dat_1[t], cus_dat_2[t], cus_dat_3[t], cus_dat_4[t])) return;
  const float mx = mnw.mouse_x - wins.org_x, my = mnw.mouse_y - wins.org_y;
  const int pick = weapon_console_pick(view, mx, my, r - l);
  if (pick < 0) return;
  // A second click on the selected weapon clears the selection; the stored 26 lies past the last
  // slot, 23, so no weapon is drawn as selected.
  f.wpn_sel_console = pick == f.wpn_sel_console ? console_no_weapon : pick;
}
