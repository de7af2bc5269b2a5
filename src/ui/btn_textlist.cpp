/*
 * Shows a closed choice list and hands over to the shared pop-up while it is open. The items are
 * split and measured anew in each call. Opening writes this list's identifier to mbar.popup_owner;
 * a choice comes back through mbar.popup_answer and is stored when the list with the matching
 * identifier is next drawn.
 */
#include "ui/btn_textlist.h"

#include <algorithm>
#include <vector>

#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "shell/alerts.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/btn_app_hooks.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"
#include "ui/mbar.h"
#include "ui/popup_list.h"
#include "ui/wins.h"

namespace {

constexpr int max_separators = 299;
constexpr int box_style = 10;
constexpr float min_width = 20.0f;
constexpr float reach = 15.0f;

float language_scale(int lang)
{
  if (lang == 1 || lang == 4 || lang == 5) return 0.95f;
  if (lang == 2 || lang == 3) return 0.9f;
  return 1.0f;
}

}  // namespace

int BTN_textlist(float x, float y, int* selection, const std::string& label, const std::string& items,
                 char separator)
{
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  // Starting with one empty item means that empty input still gives item 0, and "a||b" gives three
  // items with an empty middle one.
  std::vector<std::string> texts(1);
  for (char c : items) {
    if (c != separator) {
      texts.back() += c;
      continue;
    }
    // Checked before an item is added, so 300 items pass and the separator that would start
    // another one raises the alert, with *selection untouched.
    if (static_cast<int>(texts.size()) > max_separators) {
      MACIBM_alert(0, "BTN_text_list overflow!", items, "", label, t_crash);
      return 0;
    }
    texts.emplace_back();
  }
  const int n = static_cast<int>(texts.size()) - 1;
  *selection = std::clamp(*selection, 0, n);

  float W = min_width;
  for (const std::string& t : texts) W = std::max(W, OGL_measure_string(t));
  // Only the frame and labels use the scaled width w; the hit box and the pop-up use the measured
  // W. For W 100 and scale 0.9, the frame is 118 wide.
  const float w = std::max(min_width, W * language_scale(mnw.language));
  BTN_frame1(box_style, x + 10.0f, y + 5.0f, w + 28.0f, col_element);
  BTN_util_draw_label(x - w * 0.5f - 5.0f, y, label_right, left, 0);
  BTN_util_draw_label(x + w * 0.5f + 30.0f, y, label_left, right, 0);

  // The position is the identity, so the list must be drawn at the same place from opening until
  // its answer arrives: x 50, y 100 gives 102450.
  const int id = static_cast<int>(y * 1024.0f + x);
  const btn_hit box = BTN_hit_box(x + 10.0f - W * 0.5f - reach, y - 2.0f, x + 10.0f + W * 0.5f + reach, y + 8.0f);
  if (box.clicked && mbar.popup_owner != id) {
    mnw.click_time = xtim.real_elapsed_time;
    mnw.click_x = BTN_mouse_x();
    mnw.click_y = BTN_mouse_y();
    BTN_consume_click();
    mbar.popup_owner = id;
  }
  int result = 0;
  if (mbar.popup_answer_owner == id) {
    *selection = std::clamp(mbar.popup_answer, 0, n);
    // Cleared so that the answer is taken once. The clamp above covers an item list that has
    // become shorter since the choice.
    mbar.popup_answer_owner = 0;
    result = 1;
  }
  if (mbar.popup_owner == id) {
    BTN_check_popup(x, y, W, n, texts.data(), selection);
  } else {
    OGL_string(APP_textlist_item_colour(wins.cur_win, *selection), x, y, texts[static_cast<std::size_t>(*selection)],
               0.0f, charset_prop, just_center);
    if (BTN_hit_box(x + 10.0f - W * 0.5f - reach, y - 2.0f, x + 10.0f + W * 0.5f + reach, y + 8.0f).over)
      help.text = help_text;
  }
  return result;
}
