/*
 * Gives the small controls their sizes, pictures and reactions to the mouse. Most pictures are
 * sheets of equal rows, one for each state, so minimum_size divides the picture height by the row
 * count and draw picks a row; the two must agree on that count. Values are changed through
 * pointers the controls were given, and draw reads them again each time, so there is no separate
 * copy to keep in step. A command button also shares the hold time and held counts in cmnd, which
 * its down, drag and up handlers must keep paired.
 */
#include "panel_editor/zav_panel_controls.h"

#include <algorithm>
#include <cstdio>

#include "cmnd/cmnd.h"
#include "input/keys.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/translate.h"

namespace {

constexpr float k_label_height = 17.0f;

float centre_x(const float* b) { return (b[0] + b[2]) / 2.0f; }
float centre_y(const float* b) { return (b[1] + b[3]) / 2.0f; }

// drop lowers the text from the middle of the bounds, and inset narrows the width it may take.
void text_centred(int colour, const float* b, const std::string& t, float drop, float inset)
{
  pnl_set_color(colour);
  OGL_string(pnl_text_slot, centre_x(b), centre_y(b) - drop, t, b[2] - b[0] - inset, charset_prop, just_center);
}

}  // namespace

bool pnl_mouse_over(const float* b)
{
  return mnw.mouse_x >= b[0] && mnw.mouse_x <= b[2] && mnw.mouse_y >= b[1] && mnw.mouse_y <= b[3];
}

// ---- label

pnl_label::pnl_label(const std::string& t, const std::string& img, bkgnd_mode_t m, pnl_widget* p)
    : pnl_control(p), text(t), image(img), mode(m)
{
}

void pnl_label::minimum_size(float& w, float& h)
{
  w = h = 0.0f;
  if (!image.empty() && (mode == bkgnd_horizontal || mode == bkgnd_vertical || mode == bkgnd_frame)) {
    w = pnl_resource_x(image);
    h = pnl_resource_y(image);
  }
  if (!text.empty()) {
    h = std::max(h, k_label_height);
    // In vertical mode the text does not widen the label, so its width comes from the picture
    // alone, or is 0 without one.
    if (mode != bkgnd_vertical) w = std::max(w, OGL_measure_string(text));
  }
}

void pnl_label::draw(const float* b, const float*)
{
  if (!image.empty()) pnl_plot_bkgnd(image, mode, b[0], b[1], b[2], b[3]);
  if (!text.empty()) text_centred(pnl_col_text, b, text, 3.0f, 3.0f);
}

// ---- command button

pnl_command_button::pnl_command_button(int id, const std::string& img, pnl_widget* p, const std::string& help)
    : pnl_control(p), cmnd_id(id), image(img), help_text(help)
{
}

void pnl_command_button::minimum_size(float& w, float& h)
{
  // A button without a picture still takes up 10 by 10, which leaves an area to click although
  // draw shows nothing there.
  if (image.empty()) {
    w = h = 10.0f;
    return;
  }
  w = pnl_resource_x(image);
  h = pnl_resource_y(image) / 4.0f;
}

// An unavailable command refuses the click, so nothing is pressed or counted. held_count is
// indexed by command id, hence the range test; click_up takes the count back under the same test.
int pnl_command_button::click_down(const float*, float, float, int)
{
  if (!panel_is_cmnd_avail(cmnd_id)) return 0;
  cmnd.hold_seconds = 0.0f;
  if (cmnd_id >= 0 && cmnd_id < cmnd.count()) ++cmnd.held_count[cmnd_id];
  cmnd.app_press_one(cmnd_id);
  pressed = 1;
  return 1;
}

// Repeats the command while the mouse stays on the button. Off the button the hold time stands
// still, and it carries on from there if the mouse returns.
void pnl_command_button::click_drag(const float* b, float, float, int)
{
  pressed = pnl_mouse_over(b) ? 1 : 0;
  if (!pressed) return;
  cmnd.hold_seconds += xtim.frame_period;
  // The step speeds up with the hold: the factor is 1 for the first second, 1 + 3 * 0.5 = 2.5 at
  // 1.5 seconds, and 4 from 2 seconds on.
  cmnd.hold_step = xtim.frame_period * std::clamp(1.0f + 3.0f * (cmnd.hold_seconds - 1.0f), 1.0f, 4.0f);
  cmnd.app_press_always(cmnd_id);
}

// Releases the command wherever the mouse is by now, so a press that slid off the button still
// ends.
void pnl_command_button::click_up(const float*, float, float, int)
{
  cmnd.hold_seconds = 0.0f;
  if (cmnd_id >= 0 && cmnd_id < cmnd.count() && cmnd.held_count[cmnd_id] > 0) --cmnd.held_count[cmnd_id];
  cmnd.app_release_one(cmnd_id);
  pressed = 0;
}

void pnl_command_button::draw(const float* b, const float*)
{
  const bool over = pnl_mouse_over(b);
  if (over && !help_text.empty()) {
    help.text = help_text;
    const std::string key = keys.get_key_for_cmnd(cmnd_id);
    if (!key.empty()) help.text += "\n" + UTL_translate_string("Keyboard shortcut:") + key;
  }
  if (image.empty()) return;
  // Rows are unavailable, normal, hover and pressed, from 0 to 3. Being unavailable outranks the
  // mouse state.
  const int row = !panel_is_cmnd_avail(cmnd_id) ? 0 : pressed ? 3 : over ? 2 : 1;
  pnl_plot_resource(image, b[0], b[1], b[2], b[3], 0, row, 1, 4, pos_center, pos_center);
}

// ---- toggle button

pnl_toggle_button::pnl_toggle_button(int* v, const std::string& l, const std::string& img, pnl_widget* p,
                                     const std::string& help)
    : pnl_control(p), value(v), label(l), image(img), help_text(help)
{
}

void pnl_toggle_button::minimum_size(float& w, float& h)
{
  if (image.empty()) {
    w = OGL_measure_string(label) + 10.0f;
    h = 15.0f;
    return;
  }
  w = pnl_resource_x(image);
  // A picture without a label has three rows, off, hover and on; with a label it has two, off and
  // on. draw uses the same counts.
  h = pnl_resource_y(image) / (label.empty() ? 3.0f : 2.0f);
}

int pnl_toggle_button::click_down(const float*, float, float, int)
{
  // Flips between 0 and 1, so the variable must hold one of those; a 2 would become -1. A null
  // value makes a button that takes clicks but changes nothing.
  if (value != nullptr) *value = 1 - *value;
  return 1;
}

void pnl_toggle_button::draw(const float* b, const float*)
{
  const int rows = label.empty() ? 3 : 2;
  const bool hover = rows == 3 && pnl_mouse_over(b);
  const bool on = value != nullptr && *value != 0;
  if (hover && !help_text.empty()) help.text = help_text;
  if (!image.empty())
    pnl_plot_resource(image, b[0], b[1], b[2], b[3], 0, on ? rows - 1 : hover ? 1 : 0, 1, rows, pos_center,
                      pos_center);
  if (!label.empty()) text_centred(on ? pnl_col_text_on : pnl_col_text, b, label, 7.0f, 6.0f);
}

// ---- tab button

pnl_tab_button::pnl_tab_button(const std::string& l, const std::string& img, int* sel, int v, pnl_message_t m,
                               pnl_widget* p, const std::string& help)
    : pnl_control(p), label(l), image(img), tab_value(v), message(m), selector(sel), help_text(help)
{
}

void pnl_tab_button::minimum_size(float& w, float& h)
{
  w = OGL_measure_string(label) + 10.0f;
  h = pnl_resource_y(image) / 3.0f;
}

int pnl_tab_button::click_down(const float*, float, float, int)
{
  // Clicking the tab that is already selected sends no message. For a new tab the message goes out
  // before the selector changes, so a receiver that runs at once still reads the old tab.
  if (*selector != tab_value) {
    pnl_send_notification(message);
    *selector = tab_value;
  }
  return 1;
}

void pnl_tab_button::draw(const float* b, const float*)
{
  const bool selected = *selector == tab_value;
  pnl_plot_resource(image, b[0], b[1], b[2], b[3], 0, selected ? 2 : 1, 1, 3, pos_fill, pos_center);
  text_centred(selected ? pnl_col_text_hilite : pnl_col_text, b, label, 3.0f, 3.0f);
}

// ---- check box

pnl_checkbox::pnl_checkbox(const std::string& l, const std::string& img, int* v, pnl_widget* p,
                           const std::string& help)
    : pnl_control(p), label(l), image(img), value(v), help_text(help)
{
}

void pnl_checkbox::minimum_size(float& w, float& h)
{
  w = pnl_resource_x(image) + OGL_measure_string(label) + 3.0f;
  h = pnl_resource_y(image) / 2.0f;
}

// The variable must hold 0 or 1 for this flip to work, and value must not be null.
int pnl_checkbox::click_down(const float*, float, float, int)
{
  *value = 1 - *value;
  return 1;
}

void pnl_checkbox::draw(const float* b, const float*)
{
  if (pnl_mouse_over(b) && !help_text.empty()) help.text = help_text;
  pnl_plot_resource(image, b[0], b[1], b[2], b[3], 0, *value != 0 ? 1 : 0, 1, 2, pos_min, pos_center);
  pnl_set_color(pnl_col_text);
  OGL_string(pnl_text_slot, b[0] + pnl_resource_x(image) + 3.0f, centre_y(b) - 3.0f, label, b[2] - b[0] - 3.0f,
             charset_prop, just_left);
}

// ---- slider

pnl_slider::pnl_slider(const std::string& img, float* v, float track, float tw, pnl_widget* p)
    : pnl_control(p), image(img), value(v), min_track(track), text_width(tw)
{
}

void pnl_slider::minimum_size(float& w, float& h)
{
  w = std::max(min_track, pnl_resource_x(image)) + text_width;
  h = pnl_resource_y(image) / 2.0f;
}

// Refuses the click when the range is empty, as there is nothing to choose. The value itself is
// set in click_drag.
int pnl_slider::click_down(const float*, float, float, int) { return lo != hi ? 1 : 0; }

// Puts the middle of the thumb under the mouse. With a picture 30 wide, bounds from 0 to 160 and
// text_width 50, the thumb is 10 wide and 100 units are usable, so x 55 gives (55 - 5) / 100,
// halfway from lo to hi. Clamping between the smaller and larger limit lets lo exceed hi.
void pnl_slider::click_drag(const float* b, float x, float, int)
{
  const float k = pnl_resource_x(image) / 3.0f;
  const float usable = (b[2] - b[0]) - k - text_width;
  // A slider too narrow for thumb and text has no travel, and dividing by it would make no sense.
  if (usable <= 0.0f) return;
  *value = std::clamp(lo + (hi - lo) * (x - b[0] - k / 2.0f) / usable, std::min(lo, hi), std::max(lo, hi));
}

void pnl_slider::draw(const float* b, const float*)
{
  const float k = pnl_resource_x(image) / 3.0f;
  const float usable = (b[2] - b[0]) - k - text_width;
  pnl_plot_resource(image, b[0], b[1], b[2] - text_width, b[3], 0, 0, 1, 2, pos_fill, pos_center);
  // The thumb position divides by hi - lo, so an empty range shows the track alone.
  if (lo == hi) return;
  // The inner max keeps the upper bound of clamp from falling below 0, which std::clamp does not
  // allow.
  const float left = b[0] + std::clamp(usable * (*value - lo) / (hi - lo), 0.0f, std::max(0.0f, usable));
  pnl_plot_resource(image, left, b[1], left + k, b[3], 1, 1, 3, 2, pos_center, pos_center);
  if (text_width > 0.0f) {
    char text[32];
    // The size limit matters: a float near its maximum has 39 digits before the point, more than
    // text can hold.
    std::snprintf(text, sizeof text, "%.2f", *value);
    pnl_set_color(pnl_col_text);
    OGL_string(pnl_text_slot, b[2] - text_width + 5.0f, centre_y(b) - 3.0f, text, text_width - 5.0f, charset_prop,
               just_left);
  }
}
