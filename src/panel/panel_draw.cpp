/*
 * Draws the panel of aircraft slot 0 in two phases, first the background and then the instruments,
 * and a plug-in hook ahead of each can suppress it. Both phases steer their drawing through the
 * shared origin in wins. For each instrument the loop makes its record current, writes its
 * position to that origin and dispatches its type. The pointer in mnw is rerouted before the
 * instruments run and put back afterwards, together with the origin. The light level and colour
 * mask set for a pass are restored at the very end, so a new early return must not skip those
 * steps.
 */
#include "panel/panel_draw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_set>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_descrip.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/panel_dispatch.h"
#include "panel/panel_records.h"
#include "plugins/zvpm_draw_hook.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "systems/navi.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"
#include "world/cockpit_pass.h"

namespace {

// The last nine records of the list take no part in the drawing loops: with 12 records they visit
// indices 0 to 2, and with nine or fewer none.
constexpr int reserved_records = 9;
constexpr float off_panel = -9999.0f;
// The squared diagonal a box must stay under to offer its help: 600 by 800 gives 1,000,000 and
// passes, 800 by 800 gives 1,280,000 and does not.
constexpr float help_bound_start = 1024.0f * 1024.0f;
constexpr float cull_margin = 30.0f;
constexpr int wiper_count = 4;
constexpr float yaw_string_len = 50.0f;
constexpr int yaw_string_col = 1;
constexpr float deg_to_rad = 0.017453294f;

// Plug-in drawing phases around the background and the instruments.
constexpr int phase_before_background = 14;
constexpr int phase_after_background = 15;
constexpr int phase_before_instruments = 16;
constexpr int phase_after_instruments = 17;

// "sim/graphics/view/panel_render_type" of each draw type.
constexpr int published_render_type[] = {0, 2, 1};

constexpr int view_kind_outside = 4;
constexpr int first_external_view = 16;
constexpr int last_external_view = 24;

// The screen panel's own drawing state of one call, restored at its end.
struct saved_pointer {
  float x, y;
  int down;
  float org_x, org_y;
};

float round_away(float v) { return std::round(v); }

float panel_shift() { return wins.x_center_off; }

void set_origin(float x, float y)
{
  wins.org_x = x;
  wins.org_y = y;
}

// The offset of panel point (x, y) from the drawing origin.
float panel_dx(float x) { return x - zoom.pan_x + panel_shift(); }
float panel_dy(float y) { return y - zoom.pan_y; }

void yaw_string(const veh_class& v, float org_x, float org_y)
{
  if (flt.empty() || v.acf_yawstring_x <= 0.0f || v.acf_yawstring_y <= 0.0f) return;
  set_origin(org_x + round_away(panel_dx(v.acf_yawstring_x)), org_y + round_away(panel_dy(v.acf_yawstring_y)));
  const flt_class& f = flt[0];
  // The airflow factor of the string is not in the flight state yet: a
  // string in the airflow lines up with the sideslip.
  constexpr float airflow = 1.0f;
  const float beta = f.beta;
  // With the factor at 1 the angle is beta itself, while a factor of 0 would give 180. The min and
  // max keep the clamp's bounds in order on whichever side of 180 beta lies.
  const float a = std::clamp(180.0f + (beta - 180.0f) * airflow, std::min(beta, 180.0f), std::max(beta, 180.0f));
  OGL_line(yaw_string_col, 1.0f, 0.0f, 0.0f, yaw_string_len * std::sin(a * deg_to_rad),
           yaw_string_len * std::cos(a * deg_to_rad));
}

void wipers(const veh_class& v, int panel3d, float org_x, float org_y)
{
  const int n = static_cast<int>(v.panl.size());
  if (n <= reserved_records || flt.empty()) return;
  int w = 0;
  for (int i = 0; i < n - reserved_records; ++i) {
    const veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
    if (!use_this_ins(i, panel3d) || (rec.ins_type != inst_wiper_left && rec.ins_type != inst_wiper_right)) continue;
    inst.set_ins(i);
    set_origin(org_x + round_away(panel_dx(rec.ins_x)), org_y + round_away(panel_dy(rec.ins_y)));
    plot_ins_overlay(0.0f, 0.0f, flt[0].wiper_angle_deg[w], 0.0f, 1.0f, 0, 1, 0);
    // The angle index counts wipers drawn, not records, and wraps after four, so a fifth wiper
    // shows the first angle again.
    w = (w + 1) % wiper_count;
  }
}

void background(const veh_class& v, int panel3d)
{
  const float org_x = wins.org_x, org_y = wins.org_y;
  yaw_string(v, org_x, org_y);
  OGL_setstate(1, 1, 1, 1, 1, 1);
  wipers(v, panel3d, org_x, org_y);
  // The string and the wipers have moved the origin, so it goes back before the picture is
  // plotted.
  set_origin(org_x, org_y);
  if (panel_draws_background_picture()) OGL_plot_back_tex(0);
}

// The 3-D cockpit takes the pointer in this view kind: the outside views
// through the outside object, the others through the inside one, which an
// aircraft without its own inside object lacks.
bool cockpit_takes_pointer(const veh_class& v, int kind)
{
  // The range test has to come first because kind indexes the array.
  if (kind < 0 || kind >= veh_view_kinds || v.acf_new_plot_ZV3D_cock[kind] == 0) return false;
  if (plg.disable_cockpit_object != 0) return false;
  if (kind == view_kind_outside) return v.cockpit_obj_out.get() != nullptr;
  return v.cockpit_obj_inn.get() != nullptr;
}

// Which pointer position the instruments see.
void route_pointer(const veh_class& v, panel_draw_type draw)
{
  const int view = zoom.view_type;
  if (cockpit_takes_pointer(v, veh_view_type(view))) {
    if (draw == panel_pass_lit_tex) {
      // The lit pass gets no pointer, so a click reaches the instruments in one of the two texture
      // passes and not in both.
      mnw.mouse_x = mnw.mouse_y = off_panel;
    } else {
      // Turns panel pixels into drawing offsets: a click at 500 with a pan of 100 and a shift of
      // 50 gives 450.
      mnw.mouse_x = static_cast<float>(mnw.click_3d_x_pixels) - zoom.pan_x + panel_shift();
      mnw.mouse_y = static_cast<float>(mnw.click_3d_y_pixels) - zoom.pan_y;
    }
  }
  const bool sees_pointer = view == 0 || view == 14 || view == 15;
  const bool on_screen = mnw.mouse_x >= 0.0f && mnw.mouse_x < wins.log_r && mnw.mouse_y >= 0.0f && mnw.mouse_y < wins.log_t;
  // This also applies to a pointer rerouted above, and the upper limits are exclusive.
  if (!sees_pointer || !on_screen) mnw.mouse_x = mnw.mouse_y = off_panel;
}

// The record's box, grown by the margin and moved onto the screen, lies
// wholly outside the visible panel.
bool off_screen(const veh_panl_class& rec)
{
  // With a pan of 100, no shift and a left edge of 0, a box ending at 60 lands at -10 with its
  // margin and is culled; one ending at 80 lands at 10 and is kept.
  const float l = panel_dx(rec.box_l - cull_margin), r = panel_dx(rec.box_r + cull_margin);
  const float b = panel_dy(rec.box_b - cull_margin), t = panel_dy(rec.box_t + cull_margin);
  return t < wins.log_b || b > wins.log_t || r < wins.log_l || l > wins.log_r;
}

// Record j lies inside group record i, however deeply nested.
bool in_group(const std::vector<veh_panl_class>& panl, int j, int i)
{
  const int n = static_cast<int>(panl.size());
  // Parents are stored one higher than the record index, so 3 means record 2 and 0 means no
  // parent.
  int k = panl[static_cast<std::size_t>(j)].parent - 1;
  // The step count ends the walk even if the parent links form a ring.
  for (int steps = 0; k >= 0 && k < n && steps < n; ++steps) {
    if (k == i) return true;
    k = panl[static_cast<std::size_t>(k)].parent - 1;
  }
  return false;
}

struct help_search {
  bool on = false;
  float bound = help_bound_start;
  float px = 0.0f, py = 0.0f;  // the pointer on the panel

  // Indexes ins_descrip by type without a range test, so offer types that passed
  // panel_dispatch_has_entry, as instrument_loop does.
  void offer(const veh_panl_class& rec)
  {
    if (!on || px < rec.box_l || px > rec.box_r || py < rec.box_b || py > rec.box_t) return;
    const float w = rec.box_r - rec.box_l, h = rec.box_t - rec.box_b;
    const float d = w * w + h * h;
    if (d >= bound) return;
    // The bound shrinks to the smallest box found so far, so a small gauge on top of a large one
    // wins in either drawing order; between equal boxes the earlier one stays.
    bound = d;
    if (!rec.tooltip.empty())
      help.text = rec.tooltip;
    else if (const char* text = ins_descrip[static_cast<std::size_t>(rec.ins_type)]; text[0] != '\0')
      help.text = text;
  }
};

// A type the table cannot draw, from an aircraft file or a plug-in, is
// skipped; it is reported once per type so the log does not fill up.
void report_unknown_type(const veh_class& v, int i, int type)
{
  static std::unordered_set<int> reported;
  if (!reported.insert(type).second) return;
  xer_write("Panel: skipped instrument " + std::to_string(i) + " of unknown type " + std::to_string(type) + " in " +
            v.acf_path_rel + "\n");
}

void instrument_loop(veh_class& v, int panel3d, float base_x, float base_y, help_search& hs, panel_cursors& cursors)
{
  for (int i = 0; i < static_cast<int>(v.panl.size()) - reserved_records; ++i) {
    if (!use_this_ins(i, panel3d)) continue;
    const int type = v.panl[static_cast<std::size_t>(i)].ins_type;
    if (type == -1) continue;
    if (type == inst_ins_group) {
      if (group_vis(i)) continue;
      // A hidden group takes its members with it, which relies on them following it directly in
      // the list. For a group at 4 with members 5 to 7, j stops at 8, i becomes 7 and the loop's
      // own step moves on to 8.
      int j = i + 1;
      while (j < static_cast<int>(v.panl.size()) && in_group(v.panl, j, i)) ++j;
      i = j - 1;
      continue;
    }
    if (!panel_dispatch_has_entry(type)) {
      report_unknown_type(v, i, type);
      continue;
    }
    if (!inst_is_generic(type) && off_screen(v.panl[static_cast<std::size_t>(i)])) continue;
    inst.set_ins(i);
    const veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
    set_origin(base_x + rec.ins_x, base_y + rec.ins_y);
    num_instruments_drawn.value += 1.0f;
    hs.offer(rec);
    panel_dispatch(type, cursors);
  }
}

void instrument_phase(veh_class& v, panel_draw_type draw, int panel3d)
{
  panel_cursors cursors;
  panel_cursors_reset(cursors);
  // Taken before route_pointer overwrites the pointer and before the loop moves the origin.
  const saved_pointer saved{mnw.mouse_x, mnw.mouse_y, mnw.mouse_is_down, wins.org_x, wins.org_y};
  route_pointer(v, draw);

  help_search hs;
  const int view = zoom.view_type;
  hs.on = stg.show_descrips != 0 && !(view >= first_external_view && view <= last_external_view);
  // Undoes the shift and pan of the routed pointer, because the record boxes are in panel pixels:
  // 450 goes back to 500 with a pan of 100 and a shift of 50.
  hs.px = mnw.mouse_x + zoom.pan_x - panel_shift();
  hs.py = mnw.mouse_y + zoom.pan_y;

  UTL_stat::reset_stats(stat_per_panel);
  // Computed once, before the loop changes the origin: with origin 0, pan 200 and shift 40 the
  // base is -160, and an instrument at 500 is drawn at 340.
  const float base_x = panel_dx(wins.org_x), base_y = panel_dy(wins.org_y);
  OGL_setstate(1, 1, 1, 1, 1, 1);
  if (!flt.empty()) flt[0].wepn.wpn_reset_panel();

  if (g_kill_insts.value == 0.0f && static_cast<int>(v.panl.size()) > reserved_records)
    instrument_loop(v, panel3d, base_x, base_y, hs, cursors);

  OGL_nrml_colors();
  set_origin(saved.org_x, saved.org_y);
  mnw.mouse_x = saved.x;
  mnw.mouse_y = saved.y;
  mnw.mouse_is_down = saved.down;
  inst.set_ins(-1);
  // Read after the instruments, so a zoom step changed during this draw counts at once; a negative
  // result leaves the range as it was.
  const float range = panel_map_range(navi.map_zoom_type, navi.efis_map_range);
  if (range >= 0.0f) navi.map_range_nm = range;
}

}  // namespace

bool panel_draws_background_picture()
{
  return !veh.empty() && g_kill_panel.value == 0.0f && wins.cur_win == 0 && tman.tex_loaded(back_tile_first_slot);
}

float panel_map_range(int zoom_type, int step)
{
  constexpr float far_range[] = {10.0f, 20.0f, 40.0f, 80.0f, 160.0f, 320.0f, 640.0f};
  constexpr float close_range[] = {1.0f, 4.0f, 10.0f, 20.0f, 40.0f, 80.0f, 160.0f};
  // Steps outside 1 to 6 fall back to the first entry: step 3 gives 80 or 20 miles, step 7 gives
  // 10 or 1.
  const auto k = static_cast<std::size_t>(step >= 1 && step <= 6 ? step : 0);
  if (zoom_type == inst_but_map_zoom) return far_range[k];
  if (zoom_type == inst_but_map_zoom_close) return close_range[k];
  return -1.0f;
}

void APP_update_panel(panel_draw_type draw, int panel3d)
{
  if (veh.empty()) return;
  veh_class& v = veh[0];

  inst.draw_base = 1;
  inst.draw_lit = draw == panel_pass_day_tex ? 0 : 1;
  inst.pass = draw;
  // The range test guards the table index.
  if (draw >= panel_pass_panel && draw <= panel_pass_day_tex) plg.panel_render_type = published_render_type[draw];
  float saved_light[3];
  std::copy(colr.cockpit_light_level, colr.cockpit_light_level + 3, saved_light);
  const bool texture_pass = draw == panel_pass_lit_tex || draw == panel_pass_day_tex;
  // The lit texture is drawn with the cockpit light at 0 and the day texture with it at 1.
  if (texture_pass) std::fill(colr.cockpit_light_level, colr.cockpit_light_level + 3, draw == panel_pass_lit_tex ? 0.0f : 1.0f);

  const bool own_background = ZVPDoDrawingHook(phase_before_background) != 0;
  // The lit texture gets no background, although the hook has already run for it.
  if (draw != panel_pass_lit_tex && own_background && g_kill_panel.value == 0.0f) background(v, panel3d);
  ZVPDoDrawingHook(phase_after_background);

  // Without separate blend equations the instruments would write their
  // alpha into a panel texture; keep the background's.
  const bool alpha_kept = glExt.sblende_avail == 0;
  if (alpha_kept) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  // A zero from the hook skips the whole phase, including the map range update at its end.
  if (ZVPDoDrawingHook(phase_before_instruments) != 0) instrument_phase(v, draw, panel3d);
  ZVPDoDrawingHook(phase_after_instruments);

  if (texture_pass) std::copy(saved_light, saved_light + 3, colr.cockpit_light_level);
  if (alpha_kept) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
