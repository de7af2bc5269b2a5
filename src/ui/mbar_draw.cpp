/*
 * Paints the bar and the open menu from the boxes already stored in the slots, changing none of
 * them. The menu is built up in layers: first the panel around all items with text, then the
 * highlights, the column lines, and finally the texts with their keys, check boxes and submenu
 * arrows, so that later layers lie on top. Check states and enabling are asked for again at each
 * draw.
 */
#include "ui/mbar.h"

#include <algorithm>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "plugins/zvpm_menu_hooks.h"
#include "shell/shell_globals.h"
#include "ui/btn_frame.h"
#include "ui/mbar_app_hooks.h"
#include "ui/wins.h"

namespace {

constexpr int col_etch_dark = 44;
constexpr int col_highlight = 45;
constexpr int col_etch_light = 46;
constexpr int col_text = 47;
constexpr int col_disabled = 48;
constexpr int col_tint = 61;
constexpr float highlight_alpha = 0.25f;
constexpr int bar_style = 0;
constexpr int panel_style = 20;
constexpr float no_wrap = 9999.0f;
constexpr float mark_half = 4.5f;  // half-size of the check box and submenu mark
constexpr float key_gap = 10.0f;

bool is_hoverable(const std::string& text) { return !text.empty() && text[0] != '-' && text[0] != '='; }

// The check box: an outline, filled when checked.
void draw_check(float cx, float cy, int check)
{
  OGL_framerect(col_tint, 1.0f, cx - mark_half, cy - mark_half, 2 * mark_half, 2 * mark_half);
  // The fill is inset by 2 on each side, so a 5 by 5 square sits inside the 9 by 9 outline.
  if (check != 0) OGL_fillrect(col_text, 1.0f, cx - mark_half + 2, cy - mark_half + 2, 2 * mark_half - 4, 2 * mark_half - 4);
}

// A small arrow pointing right: the item opens a submenu.
void draw_submenu_mark(float cx, float cy)
{
  OGL_filltri(col_tint, 1.0f, cx - mark_half, cy - mark_half, cx - mark_half, cy + mark_half, cx + mark_half, cy);
}

}  // namespace

void mbar_class::mbar_draw_menu_bar()
{
  // In a window 768 high, a bar that hides appears once mouse_y is above 768 - 18 = 750.
  const bool near_top =
      wins.cur_win == 0 && (!APP_menu_bar_hides() || mnw.mouse_y > static_cast<float>(wins.draw_dy - mbar_bar_height));
  // An open bar menu or submenu keeps the bar up wherever the mouse is; an open pop-up list does
  // not.
  const bool menu_open = open_menu != -1 && open_menu != mbar_popup_slot;
  if (!near_top && !menu_open) return;
  const auto scr_w = static_cast<float>(wins.draw_dx);
  BTN_frame1(bar_style, scr_w * 0.5f, static_cast<float>(wins.draw_dy) - mbar_bar_height * 0.5f, scr_w, col_tint);
  for (const menu_struct& m : menus)
    if (!m.title.empty() && m.parent == -1)
      OGL_string(col_text, m.left + 10.0f, m.bottom + 5.0f, m.title, no_wrap, charset_prop, just_left);
}

void mbar_class::mbar_draw_menus()
{
  if (open_menu < 0 || open_menu >= static_cast<int>(menus.size())) return;
  const int mi = open_menu;
  const menu_struct& m = menus[mi];
  const bool popup = mi == mbar_popup_slot;

  int L = 0, R = 0, B = 0, T = 0;
  bool first = true;
  for (const item_struct& it : m.items) {
    if (it.text.empty()) continue;
    L = first ? it.left : std::min<int>(L, it.left);
    R = first ? it.right : std::max<int>(R, it.right);
    B = first ? it.bottom : std::min<int>(B, it.bottom);
    T = first ? it.top : std::max<int>(T, it.top);
    first = false;
  }
  if (!first) B -= 2;

  // Rows share edges, so the test stops 1 short of the top. With rows 698 to 686 and 686 to 684, y
  // = 686 lights only the upper one, the same row item_to_choose picks; otherwise the later match
  // would win.
  int hovered = -1;
  for (std::size_t k = 0; k < m.items.size(); ++k) {
    const item_struct& it = m.items[k];
    if (!is_hoverable(it.text) || !ZVPMenuItemEnabled(mi, static_cast<int>(k))) continue;
    if (it.left <= mnw.mouse_x && mnw.mouse_x <= it.right && it.bottom <= mnw.mouse_y && mnw.mouse_y <= it.top - 1)
      hovered = static_cast<int>(k);
  }

  BTN_frame2(panel_style, static_cast<float>(L), static_cast<float>(B), static_cast<float>(R - L),
             static_cast<float>(T - B), "", 1.0f);
  // Only a bar menu lights its title box. A submenu's box is its parent's item, and a pop-up list
  // has no title in the bar.
  if (m.parent == -1 && !popup)
    OGL_fillrect(col_highlight, highlight_alpha, m.left, m.bottom, m.right - m.left, m.top - m.bottom);
  if (hovered >= 0) {
    const item_struct& h = m.items[hovered];
    OGL_fillrect(col_highlight, highlight_alpha, h.left, h.bottom, h.right - h.left, h.top - h.bottom);
  }

  for (std::size_t k = 1; k < m.items.size(); ++k) {
    const item_struct& it = m.items[k];
    // A changed left edge marks the start of a new column. lay_out_items gives a menu's items one
    // common left edge, so such menus get no line.
    if (it.text.empty() || it.left == m.items[k - 1].left) continue;
    OGL_line(col_etch_dark, 1.0f, it.left - 1.0f, B - 1.0f, it.left - 1.0f, static_cast<float>(T));
    OGL_line(col_etch_light, 1.0f, it.left, B - 1.0f, it.left, static_cast<float>(T));
  }

  for (std::size_t k = 0; k < m.items.size(); ++k) {
    const item_struct& it = m.items[k];
    if (it.text.empty()) continue;
    if (it.text[0] == '-') {
      OGL_line(col_etch_dark, 1.0f, it.left, it.bottom + 1.0f, it.right - 1.0f, it.bottom + 1.0f);
      OGL_line(col_etch_light, 1.0f, it.left, it.bottom, it.right - 1.0f, it.bottom);
      continue;
    }
    const int item = static_cast<int>(k);
    int check = -1;
    std::string key;
    mbar_get_check_cmnd(mi, item, &check, &key);
    const int col = ZVPMenuItemEnabled(mi, item) ? col_text : col_disabled;
    // The check box is centred 8 in and reaches from 3.5 to 12.5, so text starts at 18 to clear
    // it. Pop-up lists draw no check boxes and need only 3.
    const float text_x = it.left + (popup ? 3.0f : 18.0f);
    OGL_string(col, text_x, it.bottom + 2.0f, it.text, no_wrap, charset_prop, just_left);
    if (!key.empty()) {
      const std::string shortcut = "[" + key + "]";
      // Keys are aligned on the right: with right at 200 and a shortcut 30 wide, it starts at 200
      // - 10 - 30 = 160.
      OGL_string(col, it.right - key_gap - OGL_measure_string(shortcut), it.bottom + 2.0f, shortcut, no_wrap,
                 charset_prop, just_left);
    }
    // The hook receives the state the program's table has already set, so it has the last word. If
    // check is still -1 afterwards, no box is drawn.
    ZVPCheckMenu(mi, item, &check);
    if (!popup && check != -1) draw_check(it.left + 8.0f, it.bottom + 6.0f, check);
  }

  // sub.bottom was copied from the parent's item, so adding 6 centres the arrow on a row 12 high.
  for (const menu_struct& sub : menus)
    if (sub.parent == mi && !sub.title.empty()) draw_submenu_mark(R - 8.0f, sub.bottom + 6.0f);
}
