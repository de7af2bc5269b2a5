/*
 * Picks at most one box a frame, in the order checklist, ATC menu, spoken text, and reports
 * whether one was drawn so that the data output can stay out of its way. The two halves share
 * aitc.menu_shown: a replay or a drawn checklist clears it, and while it is set the data output
 * stays off. Boxes must be drawn before the data output, which needs this frame's answer.
 */
#include "world/world_overlay_boxes.h"

#include <cstddef>

#include "atc/aitc.h"
#include "atc/atc_text_window.h"
#include "net/dout.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "sim/chec_draw.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "ui/btn_mouse.h"
#include "ui/wins.h"

namespace {

constexpr int col_text = 56;
constexpr float plate_alpha = 0.5f;
constexpr float box_l = 3.0f, box_r = 1021.0f, box_t = 746.0f;
constexpr float menu_b = 439.0f, spoken_b = 678.0f;
constexpr float spoken_x = 5.0f, spoken_y = 734.0f, spoken_wrap = 974.0f;
constexpr int dout_mode_screen_label = 7, dout_mode_screen_value = 6;

bool atc_menu(float left, float bottom)
{
  const float l = left + box_l, b = bottom + menu_b, r = left + box_r, t = bottom + box_t;
  aitc.area_left = left;
  aitc.area_bottom = bottom;
  if (BTN_hit_box(l, b, r, t).clicked) aitc.aitc_options(1);
  // Read after the click is handled: if that closed the menu, no plate is drawn and the caller
  // goes on to the spoken text.
  if (!aitc.menu_shown) return false;
  OGL_grayrect(l, b, r, t, plate_alpha);
  aitc.aitc_options(0);
  return true;
}

bool spoken_text(float left, float bottom)
{
  if (soun.text_out == 0) return false;
  const float now = xtim.network_time_sec;
  // Radio text wins while both time limits are still running.
  if (now < stls.atc_until) {
    DrawATCRadio();
    return true;
  }
  if (now >= stls.spoken_until) return false;
  OGL_grayrect(left + box_l, bottom + spoken_b, left + box_r, bottom + box_t, plate_alpha);
  OGL_string(col_text, left + spoken_x, bottom + spoken_y, stls.spoken_text, spoken_wrap, charset_prop, just_left);
  return true;
}

}  // namespace

bool OVL_draw_boxes(float left, float bottom)
{
  if (mnw.replay_state != 0) {
    aitc.menu_shown = 0;
    return false;
  }
  if (CHEC_draw_2d(left, bottom)) {
    aitc.menu_shown = 0;
    return true;
  }
  if (aitc.menu_shown && atc_menu(left, bottom)) return true;
  return spoken_text(left, bottom);
}

void OVL_data_output(bool box_drawn)
{
  if (box_drawn || aitc.menu_shown || mnw.replay_state != 0) return;
  // Counts only selected groups, so no gaps appear: groups 3 and 7 alone take rows 0 and 1.
  int row = 0;
  for (int group = 0; group < dout_groups; ++group) {
    if (!dout.data_to_screen[static_cast<std::size_t>(group)]) continue;
    dout.io_data(dout_mode_screen_label, group, row);
    dout.io_data(dout_mode_screen_value, group, row);
    ++row;
  }
  // Passed by address, so a part page can move y on for the next one.
  float y = 735.0f + wins.y_above_768;
  for (int kind = 0; kind < dout_part_switches; ++kind)
    if (dout.dump_parts_props[static_cast<std::size_t>(kind)]) dout.io_part(kind, &y);
}
