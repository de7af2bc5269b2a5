/*
 * Draws and runs a vertical and a horizontal slider, one call per slider and frame: the call
 * paints the parts, reads the mouse and writes the caller's value. lerp_map converts both ways,
 * from value to screen position and from mouse position back to value. The vertical slider keeps
 * its held thumb in slider_grabbed between frames, so a drag goes on when the mouse strays
 * sideways. The horizontal one keeps no state and follows the mouse only near its track.
 */
#include "ui/btn_slider.h"

#include <algorithm>
#include <cmath>

#include "ogl/ogl_string.h"
#include "shell/alerts.h"
#include "shell/mouse_help.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"

namespace {

constexpr int slider_slots = 4;
int slider_grabbed[slider_slots] = {};

constexpr int track_style = 6;
constexpr float grab_reach = 11.0f;
constexpr float arrow_reach = 20.0f;
constexpr int page_step = 10;
constexpr int col_held = 56;
constexpr float part_half_w = 9.0f;
constexpr float part_u = 92.0f;
constexpr float up_v = 277.0f, thumb_v = 252.0f, down_v = 227.0f;
constexpr float arrow_half_h = 11.0f, thumb_half_h = 12.0f;

constexpr int horz_track_style = 7;
constexpr int horz_fill_style = 8;
constexpr int no_fill = 85;
constexpr float min_span = 0.01f;
constexpr int col_value_text = 52;
constexpr float knob_u = 272.0f, knob_v = 278.0f, knob_half_w = 9.0f, knob_half_h = 11.0f;

// from_lo and from_hi must differ, or this divides by zero. The result is not clamped, and either
// range may run downwards.
float lerp_map(float v, float from_lo, float from_hi, float to_lo, float to_hi)
{
  return to_lo + (v - from_lo) * (to_hi - to_lo) / (from_hi - from_lo);
}

}  // namespace

int BTN_vert_slider(int slot, float x, float y_bottom, float y_top, int lo, int hi, int* value)
{
  BTN_frame0(track_style, x, std::round((y_bottom + y_top) * 0.5f), y_top - y_bottom);
  // An empty range shows the bare track, leaves *value alone and never reaches the division in
  // lerp_map.
  if (hi <= lo) return 0;
  if (slot < 0 || slot >= slider_slots) {
    MACIBM_alert(0, "Too many sliders!", "", "", "", t_crash);
    return 0;
  }
  // With y_bottom 100, y_top 300 and values 0 to 100, the thumb sits at 290 for 0, 199.5 for 50
  // and 109 for 100.
  const float top_y = y_top - 10.0f, bottom_y = y_bottom + 9.0f;
  const auto thumb_of = [&](int v) {
    return std::clamp(lerp_map(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi), top_y, bottom_y),
                      bottom_y, top_y);
  };
  const float thumb = thumb_of(*value);
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  int v = *value;
  int& grabbed = slider_grabbed[slot];
  if (!BTN_mouse_down()) grabbed = 0;
  if (BTN_mouse_down() && std::fabs(mx - x) <= grab_reach && std::fabs(my - thumb) <= grab_reach) grabbed = 1;
  if (grabbed) {
    // On that same track my 200 gives (200 - 289) * 100 / (111 - 289) = 50. The cast below drops
    // the fraction, so 100 needs the mouse at 111 or lower.
    const float f = lerp_map(my, y_top - grab_reach, y_bottom + grab_reach, static_cast<float>(lo),
                             static_cast<float>(hi));
    v = static_cast<int>(std::clamp(f, static_cast<float>(lo), static_cast<float>(hi)));
  } else {
    const bool step = BTN_mouse_clicked() || (BTN_mouse_held_long() && BTN_tick_0_2());
    if (step && std::fabs(mx - x) <= grab_reach) {
      // y grows upwards and the arrows lie outside the track's ends. A press on the track pages
      // towards the mouse, so below the thumb the value rises.
      if (my >= y_top && my <= y_top + arrow_reach)
        v -= 1;
      else if (my >= y_bottom - arrow_reach && my <= y_bottom)
        v += 1;
      else if (my > y_bottom && my < y_top)
        v += my < thumb ? page_step : -page_step;
    }
  }
  v = std::clamp(v, lo, hi);
  *value = v;

  const int col = grabbed ? col_held : col_element;
  BTN_util_element(x, y_top + 8.0f, part_u, up_v, part_half_w, arrow_half_h, col);
  BTN_util_element(x, thumb_of(v), part_u, thumb_v, part_half_w, thumb_half_h, col);
  BTN_util_element(x, y_bottom - 10.0f, part_u, down_v, part_half_w, arrow_half_h, col);
  return grabbed;
}

int BTN_horz_slider(float x, float y, float width, int fill_col, float lo, float hi, float* value, int editable,
                    const std::string& label, const std::string& value_text)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  // Ends this close are spread before lerp_map divides by their distance; equal ends 5 and 5
  // become lo 5.01 and hi 5.
  if (std::fabs(hi - lo) < min_span) {
    if (hi <= lo)
      lo = hi + min_span;
    else
      hi = lo + min_span;
  }
  BTN_frame1(horz_track_style, x + width * 0.5f, y, width, col_element);
  BTN_util_draw_label(x - 8.0f, y, label_right, left, 0);
  BTN_util_draw_label(x + width + 8.0f, y, label_left, right, 0);
  if (BTN_hit_box(x, y - 7.0f, x + width, y + 7.0f).over) help.text = help_text;
  OGL_string(col_value_text, x + width * 0.5f, y + 15.0f, value_text, 0.0f, charset_prop, just_center);

  const float fill = std::clamp(lerp_map(*value, lo, hi, 0.0f, width), 0.0f, width);
  int result = 0;
  // The box extends 20 units past the track so the mouse can overshoot an end; the clamp sorts lo
  // and hi because they may be reversed.
  if (editable && BTN_mouse_down() && BTN_hit_box(x - 20.0f, y - 20.0f, x + width + 20.0f, y + 20.0f).over) {
    const float v = lerp_map(BTN_mouse_x(), x, x + width, lo, hi);
    *value = std::clamp(v, std::min(lo, hi), std::max(lo, hi));
    result = 1;
  }
  if (fill_col != no_fill && fill > 0.0f) {
    // Makes the length an even whole number so that its half is whole too: 37.6 is cut to 37 and
    // becomes 38, centred 19 from x. A length under 1 gives 0 and draws nothing.
    const float f = 2.0f * std::round(std::trunc(fill) * 0.5f);
    if (f > 0.0f) BTN_frame1(horz_fill_style, x + f * 0.5f, y + 4.0f, f, fill_col);
  }
  if (editable) {
    const float kx = std::clamp(lerp_map(*value, lo, hi, x, x + width), x, x + width);
    BTN_util_element(kx, y + 2.0f, knob_u, knob_v, knob_half_w, knob_half_h, col_element);
  }
  return result;
}
