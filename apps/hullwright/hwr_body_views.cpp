/*
 * Shows a body as wireframe panes, either top, side and bottom or front and back, and lets its
 * vertices be dragged in them. BODY_pane gives a pane's place and scale, point_of maps a vertex to
 * the screen with it, and drag applies the inverse, so the two must change together.
 * BODY_plan_views draws and picks over all panes before it drags in any. The picked vertex
 * persists between frames and bodies, so it is checked against the present counts before use.
 */
#include "hwr_body_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hwr_body_radius.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "ui/btn_double_click.h"
#include "ui/btn_frame.h"
#include "ui/btn_mouse.h"
#include "ui/btn_push.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh_part.h"

namespace {

constexpr int col_wire = 56;
enum pane_kind { pane_top = 1, pane_side = 2, pane_bottom = 3, pane_front = 4, pane_back = 5 };

// The last picked station, point and pane. The station also serves the button that resets one
// section after the drag has ended.
struct pick_state {
  int s_sel = 0, r_sel = 0, v_sel = 0;
  bool did_drag = false;
};
pick_state pick;

std::string tr(const char* t) { return UTL_translate_string(t); }

// View 1 uses panes 1 to 3 as they are; view 2 turns panes 1 and 2 into kinds 4 and 5.
int kind_of(int view, int pane) { return view == 1 ? pane : pane_front + pane - 1; }

// Limits a pane to the vertices on the side facing the viewer, for drawing and picking alike. With
// 16 points the top shows 0 to 4 and 12 to 15, the side 8 to 15 and the bottom 4 to 12. Front and
// back split the stations instead and share the middle one.
bool shows(const veh_part_class& b, int kind, int s, int r)
{
  const int n = b.r_dim;
  if (kind == pane_top) return r <= n / 4 || r >= 3 * n / 4;
  if (kind == pane_side) return r >= n / 2;
  if (kind == pane_bottom) return r >= n / 4 && r <= 3 * n / 4;
  if (kind == pane_front) return s <= b.s_dim / 2;
  return s >= b.s_dim / 2;
}

void point_of(const veh_part_class& b, const body_pane& p, int kind, int s, int r, float& px, float& py)
{
  const float x = b.geo_xyz[s][r][0], y = b.geo_xyz[s][r][1], z = b.geo_xyz[s][r][2];
  // Lengthwise positions are measured from zmin so that the foremost or rearmost end at that value
  // falls on the pane's left edge. The bottom pane flips x because it is seen from below.
  const float u = kind >= pane_front ? x : z - p.zmin;
  const float v = kind == pane_top ? x : kind == pane_bottom ? -x : y;
  px = std::trunc(p.left + hwr_stg.sect_pan_x + u * p.k);
  py = std::trunc(p.centre + hwr_stg.sect_pan_y + v * p.k);
}

// Gives each point of the chosen stations the lengthwise position of point 0. The range is cut to
// the stations that exist, since the picked station may come from a longer body.
void reset_vertical(veh_part_class& b, int first, int last, const char* name)
{
  UNDO_BeginCommand(name);
  for (int s = std::max(first, 0); s <= last && s < b.s_dim; ++s)
    for (int r = 1; r < b.r_dim; ++r) b.geo_xyz[s][r][2] = b.geo_xyz[s][0][2];
  UNDO_CompleteCommand();
}

void draw_pane(const veh_part_class& b, const body_pane& p, int kind, const char* title)
{
  BTN_frame2(18, p.left - 10.0f, p.centre - p.h - 10.0f, p.w + 20.0f, 2.0f * p.h + 20.0f, tr(title), 1.0f);
  OGL_scissors(p.left, p.centre - p.h, p.w, 2.0f * p.h);
  for (int s = 0; s < b.s_dim; ++s)
    for (int r = 0; r < b.r_dim; ++r) {
      if (!shows(b, kind, s, r)) continue;
      float x, y, x2, y2;
      point_of(b, p, kind, s, r, x, y);
      // The remainder joins the last point back to point 0 and closes the ring.
      point_of(b, p, kind, s, (r + 1) % b.r_dim, x2, y2);
      OGL_line(col_wire, 1.0f, x, y, x2, y2);
      // At the last station the next one is itself, so this line has no length and nothing past
      // the end is read.
      point_of(b, p, kind, std::min(s + 1, b.s_dim - 1), r, x2, y2);
      OGL_line(col_wire, 1.0f, x, y, x2, y2);
      if (b.locked[s][r] != 0)
        OGL_fillrect(col_wire, 1.0f, x - 2.0f, y - 2.0f, 5.0f, 5.0f);
      else
        OGL_framerect(col_wire, 1.0f, x - 2.0f, y - 2.0f, 5.0f, 5.0f);
    }
  OGL_scissors_end();
}

void pick_nearest(const veh_part_class& b, const body_pane& p, int kind, int pane, float& best)
{
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  for (int s = 0; s < b.s_dim; ++s)
    for (int r = 0; r < b.r_dim; ++r) {
      if (!shows(b, kind, s, r)) continue;
      float x, y;
      point_of(b, p, kind, s, r, x, y);
      const float d = std::hypot(mx - x, my - y);
      // best is shared by all panes of the frame, so the closest vertex of any pane wins and sets
      // the pane that will drag it.
      if (d < best) {
        best = d;
        pick = {s, r, pane, pick.did_drag};
      }
    }
}

void drag(veh_part_class& b, const body_pane& p, int kind, int pane, bool pressed)
{
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  const bool inside = mx >= p.left && mx <= p.left + p.w && my >= p.centre - p.h && my <= p.centre + p.h;
  // Movement pauses while the mouse is outside the pane, but the undo command stays open until the
  // button is released.
  if (BTN_mouse_down() == 0 || pick.v_sel != pane || !inside) return;
  const int n = b.r_dim, s = pick.s_sel, r = pick.r_sel;
  if (s >= b.s_dim || r >= n) return;
  if (pressed) {
    pick.did_drag = true;
    UNDO_BeginCommand("Edit vertex.");
    if (BTN_double_clicked()) b.locked[s][r] = b.locked[s][r] != 0 ? 0 : 1;
  }
  float u = (mx - p.left - hwr_stg.sect_pan_x) / p.k;
  // Puts back the zmin that point_of took off; front and back panes have no lengthwise axis.
  if (kind < pane_front) u += p.zmin;
  const float v = (my - p.centre - hwr_stg.sect_pan_y) / p.k;
  float* node = b.geo_xyz[s][r];
  if (kind == pane_top) node[2] = u, node[0] = v;
  if (kind == pane_side) node[2] = u, node[1] = v;
  if (kind == pane_bottom) node[2] = u, node[0] = -v;
  if (kind >= pane_front) node[0] = u, node[1] = v;
  // Top and bottom points stay on the centreline. With 18 points these are 0 and 17 at one end and
  // 8 and 9 at the other.
  if (r == 0 || r == n - 1 || r == n / 2 || r == n / 2 - 1) node[0] = 0.0f;
  // The opposite vertex follows at once with x negated, so the body stays symmetric whichever side
  // is dragged.
  float* twin = b.geo_xyz[s][n - 1 - r];
  twin[0] = -node[0];
  twin[1] = node[1];
  twin[2] = node[2];
  b.locked[s][n - 1 - r] = b.locked[s][r];
}

}  // namespace

body_pane BODY_pane(const veh_part_class& b, int view, int pane, float tab_dy)
{
  const float W = wins.box_dx, H = wins.box_dy, R = HWR_body_radius(b);
  // Starting both at 0 keeps the body's origin within the range shown.
  float zmin = 0.0f, zmax = 0.0f;
  for (int s = 0; s < b.s_dim; ++s)
    for (int r = 0; r < b.r_dim; ++r) {
      zmin = std::min(zmin, b.geo_xyz[s][r][2]);
      zmax = std::max(zmax, b.geo_xyz[s][r][2]);
    }
  body_pane p{};
  p.zmin = zmin;
  if (view == 1) {
    p.w = W - 40.0f;
    p.h = (H - (tab_dy + 32.0f) - 140.0f) / 6.0f;
    // The smaller scale wins so that both length and radius fit at zoom 1. A width of 984 over 30
    // ft gives 32.8 and a half height of 100 over a 4 ft radius gives 25, so 25 is used. The 0.01
    // guards against a body without length.
    p.k = std::min(p.w / std::max(zmax - zmin, 0.01f), p.h / R) * hwr_stg.sect_zoom;
    p.left = 20.0f;
    // The panes are stacked with the top view uppermost, their centres 2h + 30 apart: for h = 100
    // they lie at 600, 370 and 140.
    const float centres[3] = {5.0f * p.h + 100.0f, 3.0f * p.h + 70.0f, p.h + 40.0f};
    p.centre = centres[std::clamp(pane - 1, 0, 2)];
  } else {
    p.w = (W - 70.0f) / 2.0f;
    p.h = (H - (tab_dy + 32.0f) - 58.0f) / 2.0f;
    p.k = p.h / R * hwr_stg.sect_zoom;
    p.left = pane == 1 ? 20.0f : p.w + 50.0f;
    p.centre = p.h + 20.0f;
  }
  return p;
}

void BODY_plan_views(veh_part_class& b, int view, float tab_dy, float top)
{
  if (BTN_action(728.0f, top - 32.0f, 0.0f, 0, 1, tr("RESET THIS SECTION TO VERTICAL"), "-"))
    reset_vertical(b, pick.s_sel, pick.s_sel, "Reset one station offsets.");
  if (BTN_action(922.0f, top - 32.0f, 0.0f, 0, 1, tr("RESET ALL SECTIONS TO VERTICAL"), "-"))
    reset_vertical(b, 0, b.s_dim - 1, "Reset all stations.");
  // An empty body has nothing to pick, and a zero r_dim would break the remainder in draw_pane.
  if (b.r_dim <= 0 || b.s_dim <= 0) return;
  const char* titles[2][3] = {{"TOP", "SIDE", "BOTTOM"}, {"FRONT", "BACK", nullptr}};
  const int panes = view == 1 ? 3 : 2;
  const bool pressed = BTN_mouse_clicked() != 0;
  float best = 9999.0f;
  for (int pane = 1; pane <= panes; ++pane) {
    const body_pane p = BODY_pane(b, view, pane, tab_dy);
    const int kind = kind_of(view, pane);
    draw_pane(b, p, kind, titles[view - 1][pane - 1]);
    if (pressed) pick_nearest(b, p, kind, pane, best);
  }
  // A second loop, because the pick is settled only after the last pane has been searched. The
  // pane is computed again since a moved vertex can change the length and so the scale.
  for (int pane = 1; pane <= panes; ++pane) drag(b, BODY_pane(b, view, pane, tab_dy), kind_of(view, pane), pane, pressed);
  if (pick.did_drag && BTN_mouse_down() == 0) {
    pick.did_drag = false;
    UNDO_CompleteCommand();
  }
}
