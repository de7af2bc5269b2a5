/*
 * Turns mouse presses and releases into opened menus and chosen items, using the boxes stored in
 * the slots. Titles are tested before items, and only while wins.cur_win is 0; if no title is hit,
 * the item under the mouse goes to the plug-in hook and from there to its receiver. A press that
 * hits neither closes the open menu, while a release that hits neither leaves it open.
 */
#include "ui/mbar.h"

#include <algorithm>

#include "plugins/zvpm_menu_hooks.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/xtim.h"
#include "ui/wins.h"

namespace {

bool holds(int left, int bottom, int right, int top, float x, float y)
{
  return left <= x && x <= right && bottom <= y && y <= top;
}

bool choosable(const std::string& text) { return !text.empty() && text[0] != '-' && text[0] != '='; }

}  // namespace

int mbar_class::title_under_mouse() const
{
  const int n = std::min(static_cast<int>(menus.size()), mbar_popup_slot);
  for (int i = 0; i < n; ++i) {
    const menu_struct& m = menus[i];
    // Submenus of the open menu count as titles: their box is that of the parent's item, so a
    // press there opens the submenu instead of choosing the item.
    if (m.title.empty() || (m.parent != -1 && m.parent != open_menu)) continue;
    if (holds(m.left, m.bottom, m.right, m.top, mnw.mouse_x, mnw.mouse_y)) return i;
  }
  return -1;
}

int mbar_class::item_to_choose() const
{
  if (open_menu < 0 || open_menu >= static_cast<int>(menus.size())) return -1;
  const std::vector<item_struct>& items = menus[open_menu].items;
  // Neighbouring items share an edge and both edges count, so a mouse exactly on it gets the upper
  // item, which comes first.
  for (std::size_t k = 0; k < items.size(); ++k) {
    const item_struct& it = items[k];
    if (choosable(it.text) && holds(it.left, it.bottom, it.right, it.top, mnw.mouse_x, mnw.mouse_y))
      return static_cast<int>(k);
  }
  return -1;
}

void mbar_class::mbar_select_an_item_click()
{
  if (wins.cur_win == 0) {
    const int slot = title_under_mouse();
    if (slot >= 0) {
      open_menu = slot == open_menu ? -1 : slot;
      mnw.click_x = mnw.mouse_x;
      mnw.click_y = mnw.mouse_y;
      mnw.click_time = xtim.real_elapsed_time;
      mnw.mouse_went_down = 0;
      return;
    }
  }
  if (!mbar_select_an_item()) open_menu = -1;
}

void mbar_class::mbar_select_an_item_release()
{
  if (wins.cur_win == 0) {
    const int slot = title_under_mouse();
    if (slot >= 0) {
      if (slot == open_menu) open_menu = -1;
      return;
    }
  }
  mbar_select_an_item();
}

int mbar_class::mbar_select_an_item()
{
  const int k = item_to_choose();
  if (k < 0) return 0;
  const int menu = open_menu;
  const int id = menus[menu].items[k].id;
  // A hook result of 0 keeps the choice from the program, yet the menu still closes. A pop-up list
  // answers with the item's index, not its id.
  if (ZVPHandleMenu(id) != 0) {
    if (menu == mbar_popup_slot) {
      popup_answer_owner = popup_owner;
      popup_owner = 0;
      popup_answer = k;
    } else {
      APP_handlemenu(id);
    }
  }
  open_menu = -1;
  mnw.mouse_went_down = 0;
  return 1;
}

int mbar_class::mbar_in_any_menu()
{
  if (open_menu == -1) return 0;
  const int n = std::min(static_cast<int>(menus.size()), mbar_popup_slot);
  for (int i = 0; i < n; ++i) {
    const menu_struct& m = menus[i];
    if (i == open_menu || m.parent != -1 || m.title.empty()) continue;
    if (holds(m.left, m.bottom, m.right, m.top, mnw.mouse_x, mnw.mouse_y)) return 1;
  }
  return 0;
}

bool mbar_class::mbar_check_point(int x, int y)
{
  if (open_menu < 0 || open_menu >= static_cast<int>(menus.size())) return false;
  // The bounds start from the first item with text; starting from the zeros would stretch the box
  // to the origin. Separators count as inside.
  bool any = false;
  int L = 0, R = 0, B = 0, T = 0;
  for (const item_struct& it : menus[open_menu].items) {
    if (it.text.empty()) continue;
    L = any ? std::min<int>(L, it.left) : it.left;
    R = any ? std::max<int>(R, it.right) : it.right;
    B = any ? std::min<int>(B, it.bottom) : it.bottom;
    T = any ? std::max<int>(T, it.top) : it.top;
    any = true;
  }
  return any && L <= x && x <= R && B <= y && y <= T;
}
