// The texture region window: the parts of one group, the paint image in a
// view that zooms and pans, and the selected part's rectangle of the image,
// whose edges the mouse drags; wings show their outline in each rectangle.
#include <algorithm>
#include <cmath>
#include <string>

#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "tex/tex_obj.h"
#include "ui/btn_frame.h"
#include "ui/btn_mouse.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int box_style = 16;
constexpr int view_frame_style = 18;
constexpr int image_colour = 61;
constexpr int selected_colour = 95;
constexpr int outline_colour = 12;
constexpr float view_x = 330, view_y = 20, view_side = 675;
constexpr int first_paint = 0, second_paint = 2;  // the day images of the two paint pairs

enum part_kind { propeller, wing, body, speed_brake, gear };

struct group {
  int first, last;
  part_kind kind;
};

group group_of(int tab)
{
  switch (tab) {
    case 1:
      return {8, 19, wing};
    case 2:
      return {20, 39, wing};
    case 3:
      return {40, 55, wing};
    case 4:
      return {56, 56, body};
    case 5:
      return {57, 76, body};
    case 6:
      return {77, 84, body};
    case 7:
      return {85, 94, body};
    case 8:
      return {0, veh_sbrks - 1, speed_brake};
    case 9:
      return {0, veh_gears + 1, gear};
    case 0:
      return {0, 7, propeller};
    default:
      return {0, 0, propeller};
  }
}

// The row selected, the side edited and the edge the mouse drags (0 none,
// 1 s1, 2 s2, 3 t1, 4 t2); they keep their values for the whole run.
int en = 0;
int top = 0;
int drag_type = 0;

// Pointers straight into the design's own fields, so writing through them edits the design at
// once. They hold only while the lists they point into are not resized, so a region is fetched
// again for each use.
struct region {
  float *s1 = nullptr, *s2 = nullptr, *t1 = nullptr, *t2 = nullptr;
  bool valid() const { return s1 != nullptr; }
};

// Leaves out rows 8, 10, 12, 14 and 16 of the first wing group; 17 to 19 stay whether odd or even.
bool is_left_wing(const group& g, int i) { return g.first == 8 && i < 17 && i % 2 == 0; }

// Whether row i of the group is listed, every index checked against the
// design's lists.
bool listed(const veh_class& a, const group& g, int i)
{
  switch (g.kind) {
    case propeller:
      return i < a.acf_num_prop && static_cast<size_t>(i) < a.part.size();
    case wing:
      // The wing list is checked as well as the part list because wing_outline is later given
      // a.wing at the same index.
      return !is_left_wing(g, i) && static_cast<size_t>(i) < a.part.size() && static_cast<size_t>(i) < a.wing.size() &&
             a.part[static_cast<size_t>(i)].part_specs_eq != 0;
    case body:
      return static_cast<size_t>(i) < a.part.size() && a.part[static_cast<size_t>(i)].part_specs_eq != 0;
    case speed_brake:
      return static_cast<size_t>(i) < a.sbrk.size() && a.sbrk[static_cast<size_t>(i)].type != 0;
    // Rows 0 and 1 are always listed; row 2 is a.gear[0], hence the offset of two.
    case gear:
      return i < 2 || (static_cast<size_t>(i - 2) < a.gear.size() && a.gear[static_cast<size_t>(i - 2)].gear_type != 0);
  }
  return false;
}

// Indexes the lists without checking, so call it only for a row that listed() has accepted.
region region_of(veh_class& a, const group& g, int i, int side)
{
  switch (g.kind) {
    case propeller:
    case wing:
    case body: {
      veh_part_class& p = a.part[static_cast<size_t>(i)];
      return side == 0 ? region{&p.top_s1, &p.top_s2, &p.top_t1, &p.top_t2}
                       : region{&p.bot_s1, &p.bot_s2, &p.bot_t1, &p.bot_t2};
    }
    case speed_brake: {
      veh_door_class& d = a.sbrk[static_cast<size_t>(i)];
      return side == 0 ? region{&d.out_s1, &d.out_s2, &d.out_t1, &d.out_t2}
                       : region{&d.inn_s1, &d.inn_s2, &d.inn_t1, &d.inn_t2};
    }
    // Gear has one region per row and ignores side: both sides give the same pointers.
    case gear: {
      if (i < 2)
        return {&a.acf_wheel_tire_s1[i], &a.acf_wheel_tire_s2[i], &a.acf_wheel_tire_t1[i], &a.acf_wheel_tire_t2[i]};
      veh_gear_class& r = a.gear[static_cast<size_t>(i - 2)];
      return {&r.strut_s1, &r.strut_s2, &r.strut_t1, &r.strut_t2};
    }
  }
  return {};
}

std::string row_label(const group& g, int i)
{
  if (g.kind == speed_brake) return hwr_tr("Speedbrake");
  if (g.kind == gear) return hwr_tr(i == 0 ? "Wheels" : i == 1 ? "Tires" : "Strut");
  return partname(i);
}

// The view: its top-right corner and the mapping from the image to it.
struct view {
  float R = view_x + view_side, T = view_y + view_side;
  // Zoom scales from the image's s = 0 corner and pan is added in screen units. With zoom 2, no
  // pan and R at 1005, s = 0.5 lands on 330 + 2 * 675 * 0.5 = 1005, the right edge of the view.
  float x(float s) const { return view_x + hwr_stg.tex_pan_x + hwr_stg.tex_zoom * (R - view_x) * s; }
  float y(float t) const { return view_y + hwr_stg.tex_pan_y + hwr_stg.tex_zoom * (T - view_y) * t; }
};

// Shrinks the shorter side so the image keeps its proportions: a 2048 by 1024 image keeps R at
// 1005 and gets T = trunc(20 + 675 * 0.5) = 357. Without a loaded image both sizes are 0, neither
// division runs and the view stays square.
view view_for(const TEX_obj* image)
{
  view v;
  const bool loaded = image != nullptr && image->vram > 0;
  const int w = loaded ? image->dx_vis : 0, h = loaded ? image->dy_vis : 0;
  if (w > h) v.T = std::trunc(view_y + view_side * static_cast<float>(h) / static_cast<float>(w));
  if (h > w) v.R = std::trunc(view_x + view_side * static_cast<float>(w) / static_cast<float>(h));
  return v;
}

// The inverse of view::x and view::y, given where 0 and 1 fall on screen. The result is not
// clamped, so a mouse beyond the image gives a value below 0 or above 1.
float coordinate(float mouse, float at0, float at1) { return at1 == at0 ? 0.5f : (mouse - at0) / (at1 - at0); }

void drag_edges(const view& v, const group& g, const region& r)
{
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  if (!BTN_mouse_down() || mx < 320 || mx > v.R + 10 || my < 10 || my > v.T + 10) return;
  // A click picks the edge whose midpoint is nearest on screen, the earlier one on a tie. The
  // choice stays in drag_type, so the same edge follows the mouse while the button is held, even
  // when another comes nearer.
  if (BTN_mouse_clicked()) {
    const float s_mid = (*r.s1 + *r.s2) * 0.5f, t_mid = (*r.t1 + *r.t2) * 0.5f;
    const float mids[4][2] = {
        {v.x(*r.s1), v.y(t_mid)}, {v.x(*r.s2), v.y(t_mid)}, {v.x(s_mid), v.y(*r.t1)}, {v.x(s_mid), v.y(*r.t2)}};
    float best = 1000.0f;
    for (int e = 0; e < 4; ++e) {
      const float d = std::hypot(mx - mids[e][0], my - mids[e][1]);
      if (d < best) best = d, drag_type = e + 1;
    }
  }
  const float s = coordinate(mx, v.x(0), v.x(1)), t = coordinate(my, v.y(0), v.y(1));
  if (drag_type == 1) *r.s1 = s;
  if (drag_type == 2) *r.s2 = s;
  if (drag_type == 3) *r.t1 = t;
  if (drag_type == 4) *r.t2 = t;
  // Body, speed-brake and gear regions are never reversed.
  if (g.kind == body || g.kind == speed_brake || g.kind == gear) {
    *r.s2 = std::max(*r.s2, *r.s1);
    *r.t2 = std::max(*r.t2, *r.t1);
  }
}

// The wing's leading and trailing edges inside its region: chord along s,
// span along t from the root at t1 to the tip at t2.
void wing_outline(const view& v, const veh_wing_class& w, const region& r, int colour)
{
  // Keeps the tip index inside the rib array; with 0 elements root and tip are the same rib.
  const int n = std::clamp(w.els, 0, wing_ribs - 1);
  const float root = w.crib_z_arm[0], tip = w.crib_z_arm[n];
  // The arms are taken as quarter-chord positions: a quarter of the chord lies before them and
  // three quarters behind. The order is root leading, tip leading, root trailing, tip trailing.
  float z[4] = {root - 0.25f * w.Croot, tip - 0.25f * w.Ctip, root + 0.75f * w.Croot, tip + 0.75f * w.Ctip};
  const float z_min = std::min(z[0], z[1]), z_max = std::max(z[2], z[3]);
  // std::clamp needs its bounds in order, and a wing's s1 may exceed s2, which mirrors the
  // outline. For arms 0 and 2, chords 4 and 2, z is -1, 1.5, 3, 3.5; with s1 = 0 and s2 = 0.9
  // these become 0, 0.5, 0.8, 0.9.
  const float lo = std::min(*r.s1, *r.s2), hi = std::max(*r.s1, *r.s2);
  for (float& e : z)
    e = z_max == z_min ? (*r.s1 + *r.s2) * 0.5f
                       : std::clamp(*r.s1 + (e - z_min) * (*r.s2 - *r.s1) / (z_max - z_min), lo, hi);
  OGL_line(colour, 1, v.x(z[0]), v.y(*r.t1), v.x(z[1]), v.y(*r.t2));
  OGL_line(colour, 1, v.x(z[2]), v.y(*r.t1), v.x(z[3]), v.y(*r.t2));
}

}  // namespace

void hwr_tex_region_screen(veh_class& a)
{
  // At about full size the pan is dropped, so the image sits exactly in the view again.
  if (hwr_stg.tex_zoom < 1.01f) hwr_stg.tex_pan_x = hwr_stg.tex_pan_y = 0;
  float wx1 = 0, wy1 = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, 300, 692, hwr_tr("Part to Edit: Arrows and +/- to Zoom"), &wx1, &wy1);
  BTN_frame2(view_frame_style, 320, 10, 695, 695, "", 1.0f);

  const group g = group_of(hwr_tab(911));
  // The selection outlives a change of tab, so one outside the new group falls back to its first
  // row. Row 8 is never listed, hence the step to 9.
  if (en < g.first || en > g.last) en = g.first;
  if (g.first == 8 && en == 8) en = 9;
  const bool parts_kind = g.kind == propeller || g.kind == wing || g.kind == body;

  float y = 640;
  if (g.kind != gear) {
    BTN_is_int(160, 640, &top, 0, hwr_tr("-edit top side of wing|-edit right side of body"));
    BTN_is_int(160, 620, &top, 1, hwr_tr("-edit bottom side of wing|-edit left side of body"));
    y = 560;
  }
  for (int i = g.first; i <= g.last; ++i) {
    if (!listed(a, g, i)) continue;
    BTN_is_int(130, y, &en, i, row_label(g, i));
    if (parts_kind) BTN_bool(160, y, &a.part[static_cast<size_t>(i)].part_tex, hwr_tr("|-use second texture"), 0);
    y -= 20;
  }

  // The index is tested again because the selected row may be one that is not listed.
  const bool second =
      parts_kind && static_cast<size_t>(en) < a.part.size() && a.part[static_cast<size_t>(en)].part_tex == 1;
  const TEX_obj* image = a.paint_tex[second ? second_paint : first_paint].get();
  const view v = view_for(image);
  // Clips the zoomed image and outlines to the view; it must be ended before the button below is
  // drawn.
  OGL_scissors(view_x, view_y, v.R - view_x, v.T - view_y);
  // A livery without this image has a stand-in that shows nothing useful.
  if (image != nullptr && image->vram > 0) {
    OGL_2dquad(image->slot, image_colour, 1, v.x(0), v.y(0), 0, 0, v.x(0), v.y(1), 0, 1, v.x(1), v.y(1), 1, 1, v.x(1),
               v.y(0), 1, 0, 1, 0, 0);
  }
  // The first pass handles the drag, the selected frame and every wing outline; the second redraws
  // only the selected outline, so that no neighbour covers it.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = g.first; i <= g.last; ++i) {
      if (!listed(a, g, i)) continue;
      for (int side = 0; side < 2; ++side) {
        const region r = region_of(a, g, i, side);
        const bool selected = i == en && side == top;
        if (pass == 0 && selected) {
          // Dragging comes before drawing, so the frame and outline show the new edges in the same
          // frame.
          drag_edges(v, g, r);
          OGL_framerect(selected_colour, 1, v.x(*r.s1), v.y(*r.t1), v.x(*r.s2) - v.x(*r.s1), v.y(*r.t2) - v.y(*r.t1));
        }
        if (g.kind == wing && (pass == 0 || selected))
          wing_outline(v, a.wing[static_cast<size_t>(i)], r, pass == 0 ? outline_colour : selected_colour);
      }
    }
  OGL_scissors_end();

  // The kind is tested first so that the button appears only for wings and bodies; the index test
  // guards the copy.
  if ((g.kind == wing || g.kind == body) &&
      BTN_action(wx1 * 0.5f, 670, 0, 0, 1, hwr_tr("RESET BOTTOM/LEFT TO SAME AS TOP/RIGHT TEXTURE"), "-") &&
      static_cast<size_t>(en) < a.part.size()) {
    veh_part_class& p = a.part[static_cast<size_t>(en)];
    p.bot_s1 = p.top_s1, p.bot_s2 = p.top_s2, p.bot_t1 = p.top_t1, p.bot_t2 = p.top_t2;
  }
}
