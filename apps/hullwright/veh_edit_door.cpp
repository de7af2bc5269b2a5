// The speedbrake panel editor: type, hinge, angles and texture ratios, and
// a flat view in which the panel's four corners are dragged.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hwr_edit_fields.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_frame.h"
#include "ui/btn_mouse.h"
#include "ui/btn_window.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int section = 16, chart = 18;
constexpr int grid_col = 73, panel_col = 56;
constexpr float view_w = 240.0f, view_h = 138.0f;
constexpr int last = door_rows - 1;

// The corner being dragged, in whichever of the four editors holds it.
int d_sel = -1, i_sel = -1, j_sel = -1;

// Just these four points can be dragged; set_door_geo derives the rest of the grid from them.
bool is_corner(int i, int j) { return (i == 0 || i == last) && (j == 0 || j == last); }

}  // namespace

void veh_class::edit_door(int index, veh_door_class& door)
{
  // Places the editors two by two: index 0 at 10,362, index 1 at 515,362, index 2 at 10,10 and
  // index 3 at 515,10.
  const float x0 = 10.0f + 505.0f * static_cast<float>(index % 2);
  const float y0 = 362.0f - 352.0f * static_cast<float>((index % 4) / 2);
  BTN_subwin(0, section, x0, y0, 495, 342, "", nullptr, nullptr);
  // Taken before the first field is drawn. A different count further down means a field of this
  // door was edited in this pass.
  const int edits = HWR_edit_count();
  HWR_textlist(x0 + 50, y0 + 315, &door.type, "{This is the speedbrake type.", "none-body mounted");
  bool moved = false;
  if (door.type != 0) {
    const char* centre = "{center of the top of the speedbrake";
    HWR_xyz(x0 + 50, y0 + 275, &door.xyz[2], 1, std::string("arms") + centre, 'z', 5, 2);
    HWR_xyz(x0 + 120, y0 + 275, &door.xyz[0], 1, centre, 'x', 5, 2);
    HWR_xyz(x0 + 190, y0 + 275, &door.xyz[1], 1, std::string("|(--)") + centre, 'y', 5, 2);
    // Not a member of the door: this one size sets the scale and the limits in each door's view.
    HWR_xyz(x0 + 90, y0 + 175, &acf_speedbrake_size, 1,
            "speedbrake max size, (--){This is the max allowable speedbrake size for these screens.", '-', 4, 1);
    HWR_flt(x0 + 160, y0 + 225, &door.axi_rot, 3, 0, 1,
            "axis of rotation|(degrees roll of the hinge){This is the HEADING of the axis about which the door "
            "rotates, and the ROLL of the axis about which the speedbrakes rotate.");
    HWR_flt(x0 + 170, y0 + 175, &door.ext_ang, 2, 0, 0,
            "|(max extension, degrees){This is the angle of the speedbrake when extended.");
    HWR_flt_range(x0 + 365, y0 + 300, &door.out_t2, 4, 3, 0, 1, "texture top|(ratio, outside of door)");
    HWR_flt_range(x0 + 335, y0 + 250, &door.out_s1, 4, 3, 0, 1, "left");
    HWR_flt_range(x0 + 395, y0 + 250, &door.out_s2, 4, 3, 0, 1, "|right (ratio)");
    HWR_flt_range(x0 + 365, y0 + 200, &door.out_t1, 4, 3, 0, 1, "texture bot|(ratio, outside of door)");
    HWR_flt_range(x0 + 365, y0 + 125, &door.inn_t2, 4, 3, 0, 1, "texture top|(ratio, inside of door)");
    HWR_flt_range(x0 + 335, y0 + 75, &door.inn_s1, 4, 3, 0, 1, "left");
    HWR_flt_range(x0 + 395, y0 + 75, &door.inn_s2, 4, 3, 0, 1, "|right (ratio)");
    HWR_flt_range(x0 + 365, y0 + 25, &door.inn_t1, 4, 3, 0, 1, "texture bot|(ratio, inside of door)");

    const float X = x0 + 10.0f, Y = y0 + 10.0f;
    BTN_frame2(chart, X - 6, Y - 6, view_w + 12, view_h + 12, "", 1.0f);
    const float size = acf_speedbrake_size;
    // Pixels per foot, chosen so that the view's height spans the maximum size: a size of 6 gives
    // 138 / 6 = 23. A size of 0 gives scale 0, which the later divisions test for.
    const float s = size != 0.0f ? view_h / size : 0.0f;
    const float mx = BTN_mouse_x(), my = BTN_mouse_y();
    // The selection is shared by the editors, so it is dropped as soon as the button is up, before
    // any of them could use it.
    if (!BTN_mouse_down()) d_sel = i_sel = j_sel = -1;
    for (int k = 0; k <= 10; ++k) {
      OGL_line(grid_col, 0.5f, X + 24.0f * k, Y, X + 24.0f * k, Y + view_h);
      OGL_line(grid_col, 0.5f, X, Y + 13.8f * k, X + view_w, Y + 13.8f * k);
    }
    // The door's origin sits at the middle of the view's top edge, with y negative downward. At 23
    // pixels per foot the point 2,-3 lands at X + 166, Y + 69.
    const auto sx = [&](const float* p) { return X + 120.0f + s * p[0]; };
    const auto sy = [&](const float* p) { return Y + view_h + s * p[1]; };
    const bool in_view = mx >= X && mx <= X + view_w && my >= Y && my <= Y + view_h;
    float nearest = 9.9e9f;
    for (int i = 0; i < door_rows; ++i)
      for (int j = 0; j < door_rows; ++j) {
        const float* p = door.geo[i][j];
        // On the last row or column the neighbor index stops at the point itself, which gives a
        // line of no length instead of a read past the grid.
        const float* down = door.geo[std::min(i + 1, last)][j];
        const float* right = door.geo[i][std::min(j + 1, last)];
        if (is_corner(i, j)) OGL_framerect(panel_col, 1.0f, sx(p) - 2, sy(p) - 2, 5, 5);
        OGL_line(panel_col, j == 0 || j == last ? 1.0f : 0.2f, sx(p), sy(p), sx(down), sy(down));
        OGL_line(panel_col, i == 0 || i == last ? 1.0f : 0.2f, sx(p), sy(p), sx(right), sy(right));
        // The press must fall inside this view, so an editor elsewhere on the screen doesn't claim
        // it. There is no distance limit: the nearest corner is taken from anywhere in the view,
        // and on a tie the first one found stays.
        if (is_corner(i, j) && BTN_mouse_clicked() && in_view) {
          const float dist = std::hypot(mx - sx(p), my - sy(p));
          if (dist < nearest) nearest = dist, d_sel = index, i_sel = i, j_sel = j;
        }
      }
    // The margin of 10 pixels keeps a drag going when the mouse slips just past the edge; the
    // clamp below brings the corner back inside.
    const bool near_view = mx >= X - 10 && mx <= X + view_w + 10 && my >= Y - 10 && my <= Y + view_h + 10;
    if (BTN_mouse_down() && near_view && d_sel == index && i_sel >= 0 && j_sel >= 0 && s != 0.0f) {
      float* p = door.geo[i_sel][j_sel];
      // The inverse of sx and sy, which must change together with them: a mouse at X + 166 and a
      // scale of 23 give 46 / 23 = 2 feet.
      p[0] = (mx - (X + 120.0f)) / s;
      p[1] = (my - (Y + view_h)) / s;
      moved = true;
    }
    char area[64];
    // The translated text serves as the format, so each translation must keep exactly one
    // floating-point conversion. The area shown is the one from before this frame's change, as
    // set_door_geo runs later.
    std::snprintf(area, sizeof area, UTL_translate_string("area=%1.1f square feet").c_str(), door.area);
    OGL_string(panel_col, X + 5, Y + 5, area, 0.0f, charset_prop, just_left);

    // The panel keeps inside the view and retracts flat, once the user has
    // changed it.
    if (moved || HWR_edit_count() != edits) {
      // Half the view's width in feet: 120 / 23 is about 5.2 for a size of 6, so x stays within
      // 5.2 either side and y between -6 and 0. With scale 0, x collapses to 0.
      const float reach_x = s != 0.0f ? 120.0f / s : 0.0f;
      for (auto& row : door.geo)
        for (auto& p : row) {
          // The fabs calls keep the lower limit from exceeding the upper one if the size is
          // negative, which std::clamp requires.
          p[0] = std::clamp(p[0], -std::fabs(reach_x), std::fabs(reach_x));
          p[1] = std::clamp(p[1], -std::fabs(size), 0.0f);
        }
      door.ret_ang = 0.0f;
    }
  }
  // Stands outside the type test, so that a change of type alone, even to none, also rebuilds the
  // geometry.
  if (moved || HWR_edit_count() != edits) {
    // The inner points, the normals and the area follow the corners.
    door.set_door_geo(door.geo[0][0], door.geo[0][last], door.geo[last][last], door.geo[last][0]);
    HWR_mark_changed();
  }
}
