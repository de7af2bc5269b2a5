/*
 * Binds the editor's numbered commands to their press, hold and release actions. A press does
 * one-time work such as undo, save, smoothing and toggles, while a hold pans, zooms or turns by an
 * amount scaled with cmnd.hold_step. The current window number decides the target: the panel
 * editor, the section view, the texture view or the 3D view. HWR_register_command_actions must
 * have filled the table before HWR_run_command_once can reach these actions through cmnd.
 */
#include "hwr_command_actions.h"

#include <algorithm>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "hwr_acf_io.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// Numbers 24 to 29 are used by the preset views further down. The smoothing range holds ten
// commands, five groups in two modes, and the hide range holds 24, matching hide_obj indices 0 to
// 23.
enum : int {
  c_quit = 3,
  c_left = 4, c_right = 5, c_up = 6, c_down = 7,
  c_zoom_in = 10, c_zoom_out = 11,
  c_left_fast = 12, c_right_fast = 13, c_up_fast = 14, c_down_fast = 15,
  c_zoom_in_fast = 18, c_zoom_out_fast = 19,
  c_heading_down = 20, c_heading_up = 21, c_roll_down = 22, c_roll_up = 23,
  c_undo = 30, c_redo = 31, c_save = 32,
  c_wire = 33, c_night = 34, c_reload_tex = 35, c_reload_cockpit = 36,
  c_smooth_first = 37, c_smooth_last = 46,
  c_hide_first = 47, c_hide_last = 70,
  c_count = 96,
};

constexpr float zoom_lo = 1.0f, zoom_hi = 100.0f;

bool in_panel_screen() { return wins.cur_win == 602 || wins.cur_win == 603; }
bool in_section_screen() { return (wins.cur_win >= 612 && wins.cur_win <= 616) || wins.cur_win == 909; }
bool in_texture_screen() { return wins.cur_win == 911; }

// The whole draw type is compared and replaced, so the wire and night modes exclude each other:
// choosing one while the other is on switches over, and choosing it again returns to normal.
void toggle_draw(int bit)
{
  const int with = hwr_draw_normal | bit;
  hwr_stg.draw_type = hwr_stg.draw_type == with ? hwr_draw_normal : with;
}

// The smoothing commands: five groups of bodies, the ellipse step first,
// then the total step.
void smooth_group(int k)
{
  struct range {
    int first, last;
  };
  // The index is k % 5, and k of 5 or more selects mode 1. So k = 7 smooths parts 57 to 76 in mode
  // 1. The -1 entry stands for the body of the weapon being edited.
  constexpr range groups[] = {{56, 56}, {77, 84}, {57, 76}, {85, 94}, {-1, -1}};
  const int mode = k >= 5 ? 1 : 0;
  const range g = groups[k % 5];
  veh_class& design = veh[0];
  if (g.first < 0) {
    design.wpn[hwr_edited_weapon].body.smoothit(mode);
    return;
  }
  for (int i = g.first; i <= g.last; ++i)
    if (design.part[static_cast<std::size_t>(i)].part_specs_eq != 0) design.part[static_cast<std::size_t>(i)].smoothit(mode);
}

// Undo, redo, save, smoothing and quit work in every screen. In the panel screens
// PANEL_handle_cmnd_once also receives the number, while hiding, draw modes and reloads are left
// out.
void press(int c)
{
  if (c == c_undo) UNDO_Undo();
  if (c == c_redo) UNDO_Redo();
  if (c == c_save) write_acf(0);
  if (c >= c_smooth_first && c <= c_smooth_last) smooth_group(c - c_smooth_first);
  // The panel editor takes every other command in its screens.
  if (in_panel_screen()) PANEL_handle_cmnd_once(c);
  if (!in_panel_screen()) {
    if (c >= c_hide_first && c <= c_hide_last) {
      int& hidden = hwr_stg.hide_obj[c - c_hide_first];
      hidden = hidden == 0 ? 1 : 0;
    }
    if (c == c_wire) toggle_draw(hwr_draw_wire_bit);
    if (c == c_night) toggle_draw(hwr_draw_night_bit);
    if (c == c_reload_tex) {
      veh[0].build_veh_geo(1, 0, 0);
      // Reloading also leaves wire or night drawing.
      hwr_stg.draw_type = hwr_draw_normal;
    }
    if (c == c_reload_cockpit) veh[0].IO_coc();
  }
  if (c == c_quit) app_done = 1;
}

// The result lies from 0 to 360 with both ends possible: -30 becomes 330, 405 becomes 45, and
// exactly 360 stays.
float wrap_degrees(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}

struct move_rule {
  int command;
  float section_x, section_y, texture_x, texture_y, view_x, view_y;  // per unit of hold step
};
// The fast commands move the section and texture ten times as far as the slow ones, and the view
// 25 times as far.
constexpr move_rule moves[] = {
    {c_left, 5, 0, 100, 0, -0.02f, 0},        {c_right, -5, 0, -100, 0, 0.02f, 0},
    {c_up, 0, -5, 0, -100, 0, 0.02f},         {c_down, 0, 5, 0, 100, 0, -0.02f},
    {c_left_fast, 50, 0, 1000, 0, -0.5f, 0},  {c_right_fast, -50, 0, -1000, 0, 0.5f, 0},
    {c_up_fast, 0, -50, 0, -1000, 0, 0.5f},   {c_down_fast, 0, 50, 0, 1000, 0, -0.5f},
};

struct zoom_rule {
  int command;
  bool fast, in;
};
constexpr zoom_rule zooms[] = {
    {c_zoom_in, false, true}, {c_zoom_out, false, false}, {c_zoom_in_fast, true, true}, {c_zoom_out_fast, true, false}};

// The preset views: heading and roll with the view centred and level.
struct preset_rule {
  int command;
  float psi, phi;
};
constexpr preset_rule presets[] = {{24, 270, -90}, {25, 270, 90}, {26, 270, 0}, {27, 90, 0}, {28, 180, 0}, {29, 0, 0}};

// Runs for as long as a command is held. A number found in none of the tables changes nothing
// beyond the final clamping.
void hold(int c)
{
  if (in_panel_screen()) {
    PANEL_handle_cmnd_always(c);
    return;
  }
  const float m = cmnd.hold_step;
  flt_class& view = flt[0];
  const bool section = in_section_screen(), texture = in_texture_screen();
  for (const move_rule& r : moves) {
    if (r.command != c) continue;
    if (section) {
      hwr_stg.sect_pan_x += r.section_x * m;
      hwr_stg.sect_pan_y += r.section_y * m;
    } else if (texture) {
      hwr_stg.tex_pan_x += r.texture_x * m;
      hwr_stg.tex_pan_y += r.texture_y * m;
    } else {
      // Scaling by local_z makes the shift grow with viewing distance: with local_z 100 and a hold
      // step of 0.5, c_right adds 0.02 * 100 * 0.5 = 1.
      view.local_x += r.view_x * view.local_z * m;
      view.local_y += r.view_y * view.local_z * m;
    }
  }
  for (const zoom_rule& r : zooms) {
    if (r.command != c) continue;
    // A hold step of 0.2 gives a factor of 1.2 when fast and 1.02 when slow. Zooming out divides
    // by the same factor, so equal steps in and out cancel.
    const float f = r.fast ? 1.0f + m : 1.0f + 0.1f * m;
    float& target = section ? hwr_stg.sect_zoom : hwr_stg.tex_zoom;
    if (section || texture)
      target = r.in ? target * f : target / f;
    else
      zoom.zoom_rat = r.in ? zoom.zoom_rat * f : zoom.zoom_rat / f;
  }
  if (c == c_heading_down) view.psi = wrap_degrees(view.psi + 45.0f * m);
  if (c == c_heading_up) view.psi = wrap_degrees(view.psi - 45.0f * m);
  if (c == c_roll_down) view.phi = wrap_degrees(view.phi + 45.0f * m);
  if (c == c_roll_up) view.phi = wrap_degrees(view.phi - 45.0f * m);
  for (const preset_rule& p : presets) {
    if (p.command != c) continue;
    view.local_x = view.local_y = 0.0;
    view.theta = 0.0f;
    view.psi = p.psi;
    view.phi = p.phi;
  }
  // All three zooms are limited on each call, whichever command is held, so a value set out of
  // range elsewhere is pulled back too.
  hwr_stg.sect_zoom = std::clamp(hwr_stg.sect_zoom, zoom_lo, zoom_hi);
  hwr_stg.tex_zoom = std::clamp(hwr_stg.tex_zoom, zoom_lo, zoom_hi);
  zoom.zoom_rat = std::clamp(zoom.zoom_rat, 1.0, 100.0);
}

}  // namespace

void HWR_register_command_actions()
{
  // Each action captures its number by value, since it runs long after the loop variable is gone.
  // Release matters only to the panel editor.
  for (int c = 0; c < c_count; ++c)
    cmnd.set_actions(c, {[c] { press(c); }, [c] { hold(c); }, [c] {
                           if (in_panel_screen()) PANEL_handle_cmnd_release(c);
                         }});
}

// The order imitates a real key: the count marks the command as held, the press sees zero hold
// time, and the hold step is worked out after one frame's time is added. Clearing hold_seconds
// afterwards keeps the next hold from starting with leftover time.
void HWR_run_command_once(int command)
{
  // A negative number turns into a huge index here and so fails the bounds checks on held_count.
  const auto idx = static_cast<std::size_t>(command);
  cmnd.hold_seconds = 0.0f;
  if (idx < cmnd.held_count.size()) ++cmnd.held_count[idx];
  cmnd.app_press_one(command);
  cmnd.hold_seconds += xtim.smoothed_frame_period;
  cmnd.hold_step = xtim.smoothed_frame_period * CMND_hold_multiplier(cmnd.hold_seconds);
  cmnd.app_press_always(command);
  cmnd.hold_seconds = 0.0f;
  // Checked again because the actions run in between may have changed the count.
  if (idx < cmnd.held_count.size() && cmnd.held_count[idx] > 0) --cmnd.held_count[idx];
  cmnd.app_release_one(command);
}
