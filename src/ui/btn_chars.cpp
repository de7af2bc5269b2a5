/*
 * Draws and edits a fixed-length row of characters in the caller's buffer, by typing or by the
 * small arrows above and below each cell. One key queue and one cell cursor serve all the fields
 * drawn through here, so the focus id decides which field the keys reach. In each call focus is
 * settled first, then queued keys change the buffer, then the field is drawn. The arrows are
 * tested last, so a step made by the mouse shows in the next frame's text.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "ui/btn_cells.h"
#include "ui/btn_element.h"
#include "ui/btn_frame.h"
#include "ui/btn_label.h"
#include "ui/btn_mouse.h"
#include "ui/btn_text_field.h"
#include "ui/focus_ring.h"

namespace {

using namespace btn_cells;

constexpr int chars_accept = 0x1F0;
// The characters the cell arrows step through, in order.
constexpr char cell_ring[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
// The terminating null is left out, which gives 38 characters.
constexpr int ring_size = sizeof(cell_ring) - 1;

key_queue chars_keys;
int hot_digit = 0;

int ring_index(char c)
{
  for (int i = 0; i < ring_size; ++i)
    if (cell_ring[i] == c) return i;
  return 1;  // outside the ring counts as "0"
}

// Adding ring_size keeps the remainder from going negative: one step back from the space is (0 - 1
// + 38) % 38 = 37, the hyphen.
char ring_step(char c, int by) { return cell_ring[(ring_index(c) + by + ring_size) % ring_size]; }

int wrap(int i, int count) { return i < 0 ? count - 1 : (i >= count ? 0 : i); }

}  // namespace

void BTN_chars(float x, float y, char* buffer, int count, const std::string& label)
{
  // Past this point count - 1 is a valid index, which the clamp and the key handling rely on.
  if (count <= 0) return;
  std::string left, right, help_text;
  BTN_expand_label(label, left, right, help_text);
  const int id = BTN_focus_id(x, y);
  const float right_edge = x + cell_w * static_cast<float>(count);
  const bool menu = BTN_menu_open() != 0;
  const bool take = !menu && BTN_hit_box(x, y - 2.0f, right_edge, y + 8.0f).clicked;
  if (take) hot_digit = static_cast<int>(std::lround((BTN_mouse_x() - x) / cell_w));
  const bool focused = BTN_register_focus(id, chars_keys, chars_accept, take ? 1 : 0) != 0;
  // The cursor may come from a longer field, and a click can round past the end: 38 units into
  // four cells gives 4, clamped to 3.
  if (focused) hot_digit = std::clamp(hot_digit, 0, count - 1);

  BTN_take_queued_keys(chars_keys, id, [&](int ch, int vkey, int) {
    char& cell = buffer[hot_digit];
    if (vkey == vk_left)
      hot_digit = wrap(hot_digit - 1, count);
    else if (vkey == vk_right)
      hot_digit = wrap(hot_digit + 1, count);
    else if (vkey == vk_up)
      cell = ring_step(cell, -1);
    else if (vkey == vk_down)
      cell = ring_step(cell, 1);
    else if ((ch >= 0 && ch < 128 && std::isalnum(ch)) || ch == '-' || ch == ' ') {
      cell = static_cast<char>(std::toupper(ch));
      hot_digit = wrap(hot_digit + 1, count);
    }
  });

  BTN_frame1(field_style, x + 5.0f * static_cast<float>(count) + 1.0f, y + 3.0f,
             cell_w * static_cast<float>(count) + 11.0f, col_element);
  for (int i = 0; i < count; ++i) {
    const float cx = x + cell_w * static_cast<float>(i) + 6.0f;
    BTN_util_element(cx, y - 10.0f, arrow_u, arrow_down_v, arrow_half_w, arrow_half_h, col_element);
    BTN_util_element(cx, y + 18.0f, arrow_u, arrow_up_v, arrow_half_w, arrow_half_h, col_element);
  }
  BTN_util_draw_label(x - 6.0f, y, label_right, left, 0);
  if (focused) OGL_fillrect(col_hot, 1.0f, x + cell_w * static_cast<float>(hot_digit) + 2.0f, y - 2.0f, 9.0f, 11.0f);
  // The explicit length means the buffer needs no terminating null.
  OGL_string(col_digits, x + 3.0f, y - 1.0f, std::string(buffer, static_cast<std::size_t>(count)), 0.0f,
             charset_mono10, just_left);

  for (int i = 0; i < count; ++i) {
    const float l = x + cell_w * static_cast<float>(i);
    if (BTN_hit_box(l, y - 2.0f, l + cell_w, y + 8.0f).over) help.text = help_text;
    // A click on the text also lies in the taller column box; without the take test it would step
    // the character as well as place the cursor.
    if (menu || take) continue;
    const btn_hit column = BTN_hit_box(l, y - 18.0f, l + cell_w, y + 24.0f);
    if (!column.over) continue;
    const bool above = BTN_mouse_y() > y + 3.0f;
    mnw.cursor_kind = above ? cursor_up : cursor_down;
    if (column.clicked) buffer[i] = ring_step(buffer[i], above ? -1 : 1);
  }
}
