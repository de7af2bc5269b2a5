/*
 * Draws the mouse-over help box and settles which pointer the frame shows: the system's, a
 * plug-in's, none, or a sprite. mouse_help_per_wind starts from mnw.cursor_kind and lets the idle
 * timeout, the dialog windows and the plug-in hook override it, in that order, so the plug-in has
 * the last word. The system pointer is hidden by defining a blank X cursor on the windows.
 * OS_mouse_showing holds the last state, so show_system_pointer talks to the X server only on a
 * change.
 */
#include "shell/mouse_help.h"

#include <X11/Xlib.h>

#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "plugins/zvpm_input_hooks.h"
#include "shell/cons.h"
#include "shell/mouse_help_layout.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "sim/xtim.h"
#include "ui/btn_frame.h"
#include "ui/wins.h"

help_class help;

namespace {

constexpr float help_rest_seconds = 1.0f;
constexpr float idle_hide_seconds = 10.0f;
constexpr int help_frame_style = 17;
// The layout reserves 400 units for the text, so 420 leaves the 10-unit margin on both sides.
constexpr float help_frame_width = 420.0f;
constexpr float help_frame_margin = 10.0f;
constexpr int help_text_col = 56;
// The text starts 3 units inside the 400-unit box, so 394 leaves 3 units on the right as well.
constexpr float help_wrap_width = 394.0f;
constexpr int interface_tex = 1020;
constexpr int sprite_col = 61;
constexpr float texels = 512.0f;
constexpr int first_dialog_win = 992;
constexpr int last_dialog_win = 999;

// The plug-in's answers, and the kinds they ask for.
constexpr int plugin_wants_hidden = 1;
constexpr int plugin_wants_arrow = 2;
constexpr int plugin_wants_own = 3;

// Kept for the life of the process: the windows start without a cursor of
// their own, and each blank cursor is made once.
int OS_mouse_showing = 1;
Cursor dot0 = 0;
Cursor dot1 = 0;
int mouse_was_plugin = 0;

void draw_help_box(const std::string& text)
{
  const help_box box =
      MOUSE_help_box(text.size(), mnw.mouse_x, mnw.mouse_y, wins.org_x, wins.org_y, wins.draw_dx, wins.draw_dy);
  BTN_frame2(help_frame_style, box.x - help_frame_margin, box.y - help_frame_margin, help_frame_width,
             box.h + 2.0f * help_frame_margin, "", 1.0f);
  OGL_string(help_text_col, box.x + 3.0f, box.y + box.h - 11.0f, text, help_wrap_width, charset_prop, just_left);
}

void undefine_cursors()
{
  if (!cons.display) return;
  if (cons.window[0]) XUndefineCursor(cons.display, cons.window[0]);
  if (cons.window[1]) XUndefineCursor(cons.display, cons.window[1]);
  XFlush(cons.display);
}

void define_blank(Window w, Cursor& dot)
{
  if (!w) return;
  if (!dot) dot = LIN_create_null_cursor(cons.display, w);
  XDefineCursor(cons.display, w, dot);
}

void show_system_pointer(bool show)
{
  if (show == (OS_mouse_showing != 0)) return;
  OS_mouse_showing = show ? 1 : 0;
  if (show) {
    undefine_cursors();
    return;
  }
  if (!cons.display) return;
  define_blank(cons.window[0], dot0);
  define_blank(cons.window[1], dot1);
  XFlush(cons.display);
}

void draw_sprite(int kind)
{
  const cursor_sprite s = MOUSE_cursor_sprite(kind, mnw.mouse_is_down != 0);
  // The offset is subtracted: a dx of 6 moves the sprite 6 units to the left of the pointer.
  const float x = mnw.mouse_x - static_cast<float>(s.dx);
  const float y = mnw.mouse_y - static_cast<float>(s.dy);
  // Halves are rounded down and the rest goes to the right and top, so odd sizes keep their full
  // extent: a width of 31 spans x - 15 to x + 16.
  const float half_w = std::floor(static_cast<float>(s.w) / 2.0f);
  const float half_h = std::floor(static_cast<float>(s.h) / 2.0f);
  const float left = x - half_w;
  const float right = (static_cast<float>(s.w) - half_w) + x;
  const float bottom = y - half_h;
  const float top = (static_cast<float>(s.h) - half_h) + y;
  const float s1 = static_cast<float>(s.s1) / texels, s2 = static_cast<float>(s.s2) / texels;
  const float t1 = static_cast<float>(s.t1) / texels, t2 = static_cast<float>(s.t2) / texels;
  OGL_2dquad(interface_tex, sprite_col, 1.0f, left, bottom, s1, t1, left, top, s1, t2, right, top, s2, t2, right,
             bottom, s2, t1, 1, 1, 0);
}

}  // namespace

int MOUSE_os_pointer_showing() { return OS_mouse_showing; }

void help_class::mouse_help_per_wind(int win)
{
  const float rested = xtim.real_elapsed_time - mnw.mouse_move_time;
  if (!text.empty() && rested > help_rest_seconds) draw_help_box(text);
  // Emptied whether or not it was drawn, so a widget has to set it again each time; otherwise the
  // help would outlive the pointer's stay over it.
  text.clear();

  if (rested > idle_hide_seconds && wins.cur_win == 0) mnw.cursor_kind = cursor_hidden;
  if (win >= first_dialog_win && win <= last_dialog_win) mnw.cursor_kind = cursor_system;

  switch (ZVPCursorHook(static_cast<int>(mnw.mouse_x), static_cast<int>(mnw.mouse_y))) {
    case plugin_wants_arrow:
      mnw.cursor_kind = cursor_system;
      break;
    case plugin_wants_own:
      mnw.cursor_kind = cursor_plugin;
      break;
    case plugin_wants_hidden:
      mnw.cursor_kind = cursor_hidden;
      break;
    // Any other answer keeps the kind chosen so far.
    default:
      break;
  }

  // A plug-in's own pointer is taken off before the frame's pointer is
  // settled, so a blank cursor asked for now stays defined.
  if (mouse_was_plugin && mnw.cursor_kind != cursor_plugin) {
    mouse_was_plugin = 0;
    undefine_cursors();
    // Undefining the cursors brings the system pointer back, so the flag must say so; if the new
    // kind needs it hidden, the call below then sees a change and defines the blank cursors again.
    OS_mouse_showing = 1;
  }
  // Kinds 0 and 1 leave the X pointer visible. Kind 2 and the sprite kinds blank it, as a sprite
  // is drawn in its place and both would show otherwise.
  show_system_pointer(mnw.cursor_kind < cursor_hidden);
  if (mnw.cursor_kind == cursor_plugin) {
    mouse_was_plugin = 1;
    return;
  }

  if (mnw.cursor_kind < first_sprite_kind) return;
  draw_sprite(mnw.cursor_kind);
}
