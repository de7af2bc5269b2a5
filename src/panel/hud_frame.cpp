/*
 * Draws the HUD from the panel records of the first aircraft, first the combiner glass as it
 * slides in or out, then the symbology on it. HUD_reg_plot moves the shared deployment ratio, then
 * decides from the view, the layer and the HUD's condition which of the two passes runs. The
 * symbology pass fills hud_now once, and for a record it draws it makes the element current,
 * places its origin and dispatches by type. The order matters because hud_h and hud_v read both
 * hud_now and the current element's size. Both passes borrow wins.org_x and wins.org_y as the
 * drawing origin and put them back.
 */
#include "panel/hud_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "acdraw/panel_paths.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_scissors.h"
#include "panel/hud_radar.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/panel_records.h"
#include "panel/phud.h"
#include "panel/update_hsi_glass.h"
#include "shell/alerts.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

hud_projection hud_now;

namespace {

// The last nine panel records are kept apart: the ordinary passes stop before them, and the HUD
// view draws the first three of them.
constexpr int reserved_records = 9;
constexpr int fail_lites_HUD_index = 131;
constexpr float deploy_rate_per_s = 10.0f;
// The deployment ratio closes on 1 by a fraction of what remains, so it is compared with a value
// just short of 1 and not with 1 itself.
constexpr float deployed_above = 0.999f;
constexpr float open_scissor = 9999.0f;
constexpr float deg = 3.14159265358979f / 180.0f;

float round_away(float v) { return v < 0.0f ? -std::round(-v) : std::round(v); }

bool hud_failed()
{
  return !flt.empty() && flt[0].broken(1, fail_lites_HUD_index, 0) != 0;
}

float pixel_scale() { return wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f; }
float window_w() { return static_cast<float>(wins.draw_dx > 0 ? wins.draw_dx : wins.win_dx); }
float window_h() { return static_cast<float>(wins.draw_dy > 0 ? wins.draw_dy : wins.win_dy); }

bool panel_view(int view) { return view >= 0 && view < hud_view_forward_hud; }
bool cockpit_view(int view) { return view == hud_view_3d_look || view == hud_view_3d_mouse; }

// Where element origins hang: the panel's corner in the panel views, the
// window's centre everywhere else.
void element_base(float* x0, float* y0)
{
  // This reads wins.org_x and wins.org_y as the panel's corner, so it has to run before place()
  // overwrites them with an element's origin.
  if (panel_view(zoom.view_type) || cockpit_view(zoom.view_type)) {
    *x0 = wins.org_x - zoom.pan_x + std::max(wins.x_center_off, 0.0f);
    *y0 = wins.org_y - zoom.pan_y;
  } else {
    *x0 = window_w() / 2.0f / pixel_scale();
    *y0 = window_h() / 2.0f / pixel_scale();
  }
}

void place(const veh_panl_class& rec, float x0, float y0)
{
  wins.org_x = round_away(x0 + rec.ins_x);
  wins.org_y = round_away(y0 + rec.ins_y);
}

// Whether record j lies inside group i: its chain of parents leads there.
// The chain is walked at most once round the panel, so a parent loop in a
// damaged aircraft file ends.
bool inside_group(const std::vector<veh_panl_class>& panl, int j, int i)
{
  // Parents are stored one-based: parent 5 means record 4, and parent 0 becomes -1 here, which
  // ends the walk.
  int p = panl[static_cast<std::size_t>(j)].parent - 1;
  for (std::size_t steps = 0; p >= 0 && steps < panl.size(); ++steps) {
    if (p == i) return true;
    if (static_cast<std::size_t>(p) >= panl.size()) return false;
    p = panl[static_cast<std::size_t>(p)].parent - 1;
  }
  return false;
}

// The index after the members of a hidden group i.
int skip_group(const std::vector<veh_panl_class>& panl, int i, int end)
{
  // Members are expected to follow their group directly, nested ones included. With group 4
  // holding 5 and 6, and 7 inside 6, this returns 8. The callers then set their index to 7, so
  // that the loop's own increment lands on 8.
  int j = i + 1;
  while (j < end && inside_group(panl, j, i)) ++j;
  return j;
}

float hud_centre_y_px(const veh_class& v)
{
  const float s = pixel_scale();
  if (panel_view(zoom.view_type)) {
    int k = zoom.return_cockpit_array();
    // View slot 9 and any slot outside the array take the vanishing point of slot 0, which keeps
    // the index below in range.
    if (k == 9 || k < 0 || k >= veh_view_slots) k = 0;
    return (v.acf_cockpit_planned_vanish_y[k] - zoom.pan_y) * s;
  }
  if (cockpit_view(zoom.view_type)) return (v.acf_cockpit_planned_vanish_y[0] - zoom.pan_y) * s;
  return window_h() / 2.0f;
}

void set_clip_box(const veh_class& v)
{
  hud_glass_box_px(v, &inst.clip_l, &inst.clip_b, &inst.clip_r, &inst.clip_t);
  inst.clip_on = 1;
}

void projection(const flt_class& f)
{
  const float s = pixel_scale(), w = window_w(), h = window_h();
  const float zf = zoom.zoom_rat_now > 0.0 ? static_cast<float>(zoom.zoom_rat_now) : 1.0f;
  const float fov_h = static_cast<float>(zoom.FOVx);
  // The aspect ratio applies to the tangents, not to the angles: 90 degrees across a 1600 by 1200
  // window gives 2 * atan(0.75), about 73.7 degrees, up and down.
  const float fov_v = 2.0f * std::atan(std::tan(fov_h * deg / 2.0f) * h / w) / deg;
  hud_now.half_w = w / 2.0f / s;
  hud_now.half_h = h / 2.0f / s;
  // Zoom divides the angle before the tangent is taken. At 90 degrees and zoom 2 this is
  // tan(22.5), about 0.414, not half of tan(45).
  hud_now.tan_hx = std::tan(fov_h / 2.0f / zf * deg);
  hud_now.tan_vy = std::tan(fov_v / 2.0f / zf * deg);
  hud_now.vz = f.vz_acf_axis;
  // The nose points along negative z, hence the sign change: 5 m/s sideways at 100 m/s forward is
  // about 2.9 degrees. At this point fx and fy hold degrees; element_pass turns them into offsets
  // for the element being drawn.
  hud_now.fx = std::atan2(f.vx_acf_axis, -f.vz_acf_axis) / deg;
  hud_now.fy = std::atan2(f.vy_acf_axis, -f.vz_acf_axis) / deg;
}

void glass_pass(const veh_class& v, int which, float rat)
{
  const auto& panl = v.panl;
  const int end = static_cast<int>(panl.size()) - reserved_records;
  float x0 = 0.0f, y0 = 0.0f;
  element_base(&x0, &y0);
  const float ox = wins.org_x, oy = wins.org_y;
  for (int i = 0; i < end; ++i) {
    if (!use_this_ins(i, which)) continue;
    const veh_panl_class& rec = panl[static_cast<std::size_t>(i)];
    if (rec.ins_type == inst_ins_group) {
      if (!group_vis(i)) i = skip_group(panl, i, end) - 1;
      continue;
    }
    if (rec.ins_type != inst_HUD_glass) continue;
    OGL_setstate(1, 1, 1, 1, 1, 1);
    inst.set_ins(i);
    place(rec, x0, y0);
    const float w = inst.slot_w[0], h = inst.slot_h[0];
    // The top edge stays at h / 2 while the bottom edge follows the ratio: no height at 0, the
    // upper half at 0.5, and the full slot from -h / 2 at 1.
    ins_quad(0, 1.0f, -w / 2.0f, (0.5f - rat) * h, 0.0f, 0.0f, w / 2.0f, h / 2.0f, 1.0f, 1.0f, 0);
    wins.org_x = ox;
    wins.org_y = oy;
  }
}

// The combat elements; false for any other type.
bool combat_element(int type)
{
  switch (type) {
    case inst_HUD_radar_nav: hud_radar(true); return true;
    case inst_HUD_radar_traffic: hud_radar(false); return true;
    case inst_HUD_wpn_sel: hud_wpn_sel(); return true;
    default: return false;
  }
}

// Types are tried in turn, and hud_readout and combat_element return false for a type they do not
// draw. What nobody claims raises the alert, with an empty path if the type lies outside the path
// table.
void dispatch(const veh_class& v, int type)
{
  if (type == inst_HUD_horizon) {
    hud_horizon();
    return;
  }
  if (type == inst_HUD_hsi_semiround || type == inst_HUD_hsi_tape) {
    update_glass_HSI();
    return;
  }
  if (type == inst_HUD_asi_trend) {
    update_glass_ASI_trend();
    return;
  }
  if (hud_readout(type) || combat_element(type)) return;
  const std::string path = type >= 0 && type < ins_enum_count ? ins_path[static_cast<std::size_t>(type)] : "";
  __MACIBM_alert(0, "Bad HUD element type!", path, v.acf_path_rel, "", t_warn, "OOPS_cpp/pHUD", __LINE__);
}

// The glass is left out because glass_pass has drawn it already.
bool listed_element(int type) { return type != inst_HUD_glass && inst_is_hud_element(type); }

void element_pass(const veh_class& v, int which)
{
  const auto& panl = v.panl;
  const int count = static_cast<int>(panl.size());
  OGL_setstate(1, 1, 1, 1, 1, 1);
  projection(flt[0]);
  const float ox = wins.org_x, oy = wins.org_y;
  float x0 = 0.0f, y0 = 0.0f;
  element_base(&x0, &y0);
  const bool hud_view = zoom.view_type == hud_view_forward_hud;
  if (!hud_view) set_clip_box(v);
  // With 40 records the HUD view covers 31 to 33 and the other views cover 0 to 30.
  const int first = hud_view ? count - reserved_records : 0;
  const int end = hud_view ? count - reserved_records + 3 : count - reserved_records;
  for (int i = std::max(first, 0); i < end; ++i) {
    if (!hud_view && !use_this_ins(i, which)) continue;
    const veh_panl_class& rec = panl[static_cast<std::size_t>(i)];
    if (rec.ins_type == inst_ins_group) {
      if (!group_vis(i)) i = skip_group(panl, i, end) - 1;
      continue;
    }
    // The HUD view's records are the HUD's own: whatever stands there is
    // dispatched, so a foreign type is reported rather than passed over.
    if (!hud_view && !listed_element(rec.ins_type)) continue;
    inst.set_ins(i);
    inst.set_lit_col(2);
    place(rec, x0, y0);
    const float size = inst.ins_size;
    const float fx = hud_now.fx, fy = hud_now.fy;
    // The conversion divides by the size of the current element, so it must follow set_ins. The
    // degrees are kept in fx and fy and restored after the dispatch; otherwise the next record
    // would convert an offset as if it were an angle.
    hud_now.fx = hud_h(fx);
    hud_now.fy = hud_v(fy);
    // The scissor is opened wide again for each element, since the horizon narrows it to its own
    // window and would otherwise cut off whatever is drawn next.
    OGL_scissors(-open_scissor * size, -open_scissor * size, 2.0f * open_scissor * size, 2.0f * open_scissor * size);
    // In this design the elements ride along with the flight path. The horizon stays put because
    // its ladder must match the outside world and it adds the flight-path offset to its own
    // marker. The offsets are in element units, so the size brings them back to panel units.
    if (v.acf_hud_tapes_track_vector != 0 && rec.ins_type != inst_HUD_horizon) {
      wins.org_x += hud_now.fx * size;
      wins.org_y += hud_now.fy * size;
    }
    dispatch(v, rec.ins_type);
    hud_now.fx = fx;
    hud_now.fy = fy;
  }
  wins.org_x = ox;
  wins.org_y = oy;
  OGL_scissors_end();
  inst.clip_on = 0;
  inst.set_ins(-1);
}

}  // namespace

void hud_glass_box_px(const veh_class& v, float* left, float* bottom, float* right, float* top)
{
  const float s = pixel_scale(), cy = hud_centre_y_px(v), cx = window_w() / 2.0f;
  *left = cx - v.acf_HUD_del_x * s;
  *right = cx + v.acf_HUD_del_x * s;
  *bottom = cy - v.acf_HUD_del_y * s;
  *top = cy + v.acf_HUD_del_y * s;
}

float hud_offset(float a_deg, float half, float tan_half_fov, float size)
{
  // The tangent runs away at 90 degrees and changes sign beyond it, so the angle is held short of
  // that. With half 512, a half-field tangent of 1 and size 1, 45 degrees gives 512, the window's
  // edge; at size 2 it gives 256 element units, the same place on the screen.
  const float a = std::clamp(a_deg, -hud_angle_limit_deg, hud_angle_limit_deg);
  if (tan_half_fov == 0.0f || size == 0.0f) return 0.0f;
  return half * std::tan(a * deg) / tan_half_fov / size;
}

float hud_h(float a_deg) { return hud_offset(a_deg, hud_now.half_w, hud_now.tan_hx, inst.ins_size); }
float hud_v(float a_deg) { return hud_offset(a_deg, hud_now.half_h, hud_now.tan_vy, inst.ins_size); }

float hud_deploy_step(float rat, bool on, float frame_period)
{
  // At 0.02 s a frame k is 0.2, so the ratio goes 0, 0.2, 0.36, 0.488 and passes 0.999 after 31
  // calls.
  const float k = deploy_rate_per_s * frame_period;
  return on ? k + (1.0f - k) * rat : (1.0f - k) * rat;
}

bool hud_symbology_drawn(int view_type, float rat, bool on, bool failed, bool lit_pass)
{
  if (view_type == hud_view_forward_hud) return true;
  if (view_type != hud_view_forward_panel && !cockpit_view(view_type)) return false;
  // Testing the switch as well as the ratio hides the symbols at once when the HUD is turned off,
  // while the glass is still retracting.
  return rat > deployed_above && on && !failed && lit_pass;
}

int hud_side()
{
  // An index outside the panel, such as the -1 that element_pass leaves behind, counts as the
  // pilot's side.
  if (veh.empty() || inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size()) return 0;
  return veh[0].panl[static_cast<std::size_t>(inst.ins_num)].ins_specs >= 2 ? 1 : 0;
}

void phud_class::HUD_reg_plot(int which)
{
  static float HUD_deploy_rat = 0.0f;
  if (veh.empty() || flt.empty()) return;
  const bool on = flt[0].HUD_on != 0;
  // The step comes before the view is looked at, so the glass keeps moving while a view that does
  // not show it is in use.
  HUD_deploy_rat = hud_deploy_step(HUD_deploy_rat, on, xtim.frame_period);
  const veh_class& v = veh[0];
  const int view = zoom.view_type;
  const bool draw = hud_symbology_drawn(view, HUD_deploy_rat, on, hud_failed(), inst.draw_lit == 1);
  const bool glass = (view == hud_view_forward_panel || cockpit_view(view)) && inst.draw_base == 1;
  // With exactly nine records there is no ordinary record that could be glass, but the HUD view
  // still has its reserved ones to draw. Fewer than nine would make the start index negative.
  if (glass && v.panl.size() > static_cast<std::size_t>(reserved_records)) glass_pass(v, which, HUD_deploy_rat);
  if (draw && v.panl.size() >= static_cast<std::size_t>(reserved_records)) element_pass(v, which);
}
