/*
 * Draws a scrolling list over items the caller owns and handles its keys, wheel and clicks.
 * *scroll names the item on the centre row, and H rows show on either side of it. Keys, slider and
 * wheel change the position first; it is then clamped, a click is turned into an item relative to
 * it, and the rows are drawn from the result. The key queue and the type-ahead text are shared by
 * all lists, with the focus id telling them apart.
 */
#include "ui/btn_list.h"

#include <algorithm>
#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/btn_cells.h"
#include "ui/btn_double_click.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_mouse.h"
#include "ui/btn_slider.h"
#include "ui/btn_text_field.h"
#include "ui/focus_ring.h"

namespace {

constexpr int list_accept = 0x1F0;  // arrows and page keys, letters, digits, '+' '-', printable
constexpr float default_w = 290.0f, default_h = 220.0f;
constexpr float row_h = 10.0f;
constexpr int box_style = 19;
constexpr int col_text = 54;
constexpr int col_bar = 85;
constexpr float bar_alpha = 0.25f;
constexpr float type_ahead_pause_s = 1.0f;
constexpr float text_dx = 20.0f, second_dx = 242.0f, icon_dx = 10.0f;
constexpr float search_dx = 35.0f, search_dy = -131.0f, search_w = 252.0f;
constexpr int search_max = 36;

struct icon_cell {
  int kind;
  float u0;
};
// Row icons of the interface texture, 12 by 12 texels from row 82.
constexpr icon_cell icon_cells[] = {{1, 34}, {3, 48}, {4, 62}, {5, 90}, {7, 146}, {9, 104}, {10, 118}, {11, 132}};
constexpr float icon_v0 = 82.0f, icon_size = 12.0f;

key_queue list_keys;
std::string type_ahead;
float last_type_ahead = -1.0e9f;
int current_list_id = 0;

float round_half_away(float v) { return std::round(v); }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_nocase(const std::string& s, const std::string& prefix)
{
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(s[i]) != lower(prefix[i])) return false;
  return true;
}

void draw_icon(int kind, float cx, float cy)
{
  // A kind that is not in the table leaves the row without an icon.
  for (const icon_cell& c : icon_cells)
    if (c.kind == kind) BTN_element_at(cx, cy, c.u0, icon_v0, icon_size, icon_size, col_element);
}

}  // namespace

int BTN_list_and_search(int slider, float x, float y, float width, float height, int* scroll, int* selection,
                        int first, int last, std::string* search, const std::string& search_label,
                        list_text_fn text, const void* text_context, list_text_fn second,
                        const void* second_context, list_kind_fn kind, const void* kind_context)
{
  // Rounding comes before the focus id is made, so the id and the drawing use the same whole
  // position.
  x = round_half_away(x);
  y = round_half_away(y);
  if (width <= 0.0f) width = default_w;
  if (height <= 0.0f) height = default_h;
  // A height of 220 gives H = 10, so 21 rows of 10 units fill 210 of it. A height from 20 up to 40
  // gives 0, the centre row alone.
  const int H = static_cast<int>(std::trunc(height / 20.0f)) - 1;
  const float bottom = y - height * 0.5f, top = y + height * 0.5f;

  const btn_hit hit = BTN_hit_box(x, bottom, x + width, top);
  const int id = BTN_focus_id(x, y);
  const bool focused = BTN_register_focus(id, list_keys, list_accept, !BTN_menu_open() && hit.clicked) != 0;
  // Text typed in one list must not continue as the prefix in another.
  if (focused && id != current_list_id) {
    type_ahead.clear();
    current_list_id = id;
  }

  // The handler may step the selection past either end; the clamp further down brings it back into
  // range before the rows are drawn.
  BTN_take_queued_keys(list_keys, id, [&](int ch, int vkey, int) {
    using btn_cells::vk_down;
    using btn_cells::vk_up;
    if (vkey == vk_down) {
      ++*selection;
      // Scrolls just far enough to put the selection on the bottom row: with H = 10 and scroll 10,
      // selecting 21 makes scroll 11.
      if (*selection > *scroll + H) *scroll = *selection - H;
    } else if (vkey == vk_up) {
      --*selection;
      if (*selection < *scroll - H) *scroll = *selection + H;
    } else if (ch >= ' ') {
      const float now = xtim.real_elapsed_time;
      // After a pause of over a second the next key starts a new prefix; quicker keys extend it,
      // so "B" then "O" looks for "BO".
      if (now - last_type_ahead > type_ahead_pause_s) type_ahead.clear();
      last_type_ahead = now;
      type_ahead += static_cast<char>(ch);
      // Each key searches again from the first item, and without a match the selection stays where
      // it is.
      for (int i = first; i <= last; ++i) {
        if (!starts_with_nocase(text(i, text_context), type_ahead)) continue;
        *selection = i;
        if (i > *scroll + H) *scroll = i - H;
        if (i < *scroll - H) *scroll = i + H;
        break;
      }
    }
  });

  // Comes before the empty-list return so the search field remains usable when there are no items.
  if (search != nullptr)
    BTN_enterstring(x + search_dx, y + search_dy, search, search_max, search_label, search_w, 1);

  // The clamps below need first <= last, and the callbacks must not be asked for items that do not
  // exist.
  if (last < first) return 0;

  BTN_frame2(box_style, x, bottom, width, height, "", 1.0f);
  if (first < last) BTN_vert_slider(slider, x + width + 16.0f, bottom, top, first, last, scroll);

  // The wheel count is spent here so no widget drawn later scrolls too.
  if (hit.over) {
    *scroll -= mnw.wheel_count;
    mnw.wheel_count = 0;
  }
  *scroll = std::clamp(*scroll, first, last);

  int double_clicked = 0;
  // Rows run downwards, hence the minus: a click 24 units below the centre gives round(-2.4) = -2
  // and picks scroll + 2. The clamp after it turns a click on a blank row into the nearest end
  // item.
  if (hit.clicked) {
    *selection = *scroll - static_cast<int>(round_half_away((BTN_mouse_y() - y) / row_h));
    double_clicked = BTN_double_clicked();
  }
  *selection = std::clamp(*selection, first, last);

  for (int k = -H; k <= H; ++k) {
    const int i = *scroll + k;
    // Near either end of the list the rows beyond it stay blank.
    if (i < first || i > last) continue;
    const float line = y - row_h * static_cast<float>(k);
    OGL_string(col_text, x + text_dx, line - 4.0f, text(i, text_context), 0.0f, charset_prop, just_left);
    if (second != nullptr)
      OGL_string(col_text, x + second_dx, line - 4.0f, second(i, second_context), 0.0f, charset_prop, just_left);
    if (kind != nullptr) draw_icon(kind(i, kind_context), x + icon_dx, line);
    // Drawn over the text, which shows through at a quarter opacity.
    if (i == *selection) OGL_fillrect(col_bar, bar_alpha, x + 18.0f, line - 5.0f, width - 22.0f, row_h);
  }

  if (focused) OGL_framerect(col_text, 1.0f, x, bottom, width, height);
  return double_clicked;
}
