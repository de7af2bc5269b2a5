/*
 * Keeps the menus as a flat list of slots and works out window boxes as menus and items are added,
 * so that drawing and hit tests only have to read them. Creating a menu places its title, after
 * the previous one on the bar or over the parent's item; appending an item, or renaming it through
 * append, then lays out that menu's items again. Slot 0 restarts the bar, so it has to be created
 * before the other bar menus. y grows upward.
 */
#include "ui/mbar.h"

#include <algorithm>
#include <cstdint>

#include "ogl/ogl_text_measure.h"
#include "shell/alerts.h"
#include "ui/wins.h"

mbar_class mbar;

namespace {

constexpr std::size_t max_title_bytes = 40;
constexpr int title_padding = 30;
constexpr int min_menu_width = 40;
constexpr int item_padding = 40;
constexpr int item_height = 12;
constexpr int separator_height = 2;
constexpr int item_gap = 2;
// A plug-in manager menu that takes no room of its own in the bar.
constexpr const char* plugins_title = "Plugins";

bool is_separator(const std::string& text) { return !text.empty() && text[0] == '-'; }

}  // namespace

int menu_get_unused_id()
{
  // Slots past the present end of the list are not offered, so the list must have been sized
  // first, as mbar_nuke_menus(1) does.
  const int n = std::min(static_cast<int>(mbar.menus.size()), mbar_slot_count);
  for (int i = mbar_file_slots; i < n; ++i)
    if (mbar.menus[i].title.empty()) return i;
  return -1;
}

void mbar_class::mbar_nuke_menu(int index)
{
  if (index < 0 || index >= static_cast<int>(menus.size())) return;
  menus[index] = menu_struct{};
}

void mbar_class::mbar_nuke_menus(int kind)
{
  int first = 0, last = 0;
  switch (kind) {
    case 1:
      menus.assign(mbar_slot_count, menu_struct{});
      open_menu = -1;
      popup_id = 0;
      return;
    case 2:
      first = 0;
      last = mbar_file_slots;
      break;
    case 3:
      first = mbar_region_first;
      last = mbar_file_slots;
      break;
    default:
      return;
  }
  last = std::min(last, static_cast<int>(menus.size()));
  for (int i = first; i < last; ++i) menus[i] = menu_struct{};
}

int16_t mbar_coord(double v)
{
  // NaN is the one value unequal to itself; clamp would pass it on and the cast would be
  // undefined. Otherwise 40000 becomes 32767 and 12.9 becomes 12.
  if (!(v == v)) return 0;
  return static_cast<int16_t>(std::clamp(v, static_cast<double>(INT16_MIN), static_cast<double>(INT16_MAX)));
}

void mbar_class::mbar_create_menu(int index, int code, const std::string& title)
{
  if (index >= mbar_slot_count) MACIBM_alert(0, "Menu index out of range in create_menu!", "", "", "", t_crash);
  if (index < 0) return;
  if (static_cast<int>(menus.size()) <= index) menus.resize(index + 1);
  menu_struct& m = menus[index];
  m = menu_struct{};
  m.title = title.substr(0, max_title_bytes);
  if (code == 0) {
    if (index == 0) next_left_ = wins.x_center_off;
    const float width = OGL_measure_string(m.title);
    m.parent = -1;
    m.left = mbar_coord(next_left_);
    // With the left edge at 100 and a title 50 wide, right is 100 + 50 + 30 = 180, where the next
    // title then begins.
    m.right = mbar_coord(next_left_ + width + title_padding);
    m.bottom = mbar_coord(wins.draw_dy - mbar_bar_height);
    m.top = mbar_coord(wins.draw_dy);
    if (m.title != plugins_title) next_left_ = m.right;
    return;
  }
  // Code 905 means item 5 of menu 3. The box is copied from that item as it stands now, so the
  // parent's items must be laid out first; without such an item the box stays zero.
  m.parent = code / mbar_items_per_menu;
  const int item = code % mbar_items_per_menu;
  if (m.parent >= 0 && m.parent < static_cast<int>(menus.size()) && item >= 0 &&
      item < static_cast<int>(menus[m.parent].items.size())) {
    const item_struct& from = menus[m.parent].items[item];
    m.left = from.left;
    m.bottom = from.bottom;
    m.right = from.right;
    m.top = from.top;
  }
}

// Stacks the items downward in one column, wide enough for the longest text plus key. Under a bar
// menu with bottom 700, an item, a separator and an item span 698 to 686, 686 to 684 and 684 to
// 672.
void mbar_class::lay_out_items(int menu)
{
  menu_struct& m = menus[menu];
  int width = min_menu_width;
  for (std::size_t k = 0; k < m.items.size(); ++k) {
    item_struct& it = m.items[k];
    const int height = is_separator(it.text) ? separator_height : item_height;
    if (k == 0) {
      if (m.parent == -1) {
        it.bottom = mbar_coord(m.bottom - height - item_gap);
        it.top = mbar_coord(m.bottom - item_gap);
      } else {
        // A submenu starts level with the item it hangs from, 2 lower, and its first item takes
        // that box's height.
        it.bottom = mbar_coord(m.bottom - item_gap);
        it.top = mbar_coord(m.top - item_gap);
      }
    } else {
      it.top = m.items[k - 1].bottom;
      it.bottom = mbar_coord(it.top - height);
    }
    int check = -1;
    std::string key;
    mbar_get_check_cmnd(menu, static_cast<int>(k), &check, &key);
    width = std::max(width, static_cast<int>(OGL_measure_string(it.text) + OGL_measure_string(key)) + item_padding);
  }
  for (item_struct& it : m.items) {
    it.left = m.left;
    it.right = mbar_coord(m.left + width);
  }
}

void mbar_class::mbar_append_menu_item(int menu, int item, int id, const std::string& text)
{
  if (menu >= mbar_slot_count) MACIBM_alert(0, "Menu index out of range in append_menu!", "", "", "", t_crash);
  if (item >= mbar_items_per_menu) MACIBM_alert(0, "Item index out of range in append_menu!", "", "", "", t_crash);
  if (menu < 0 || item < 0) return;
  if (static_cast<int>(menus.size()) <= menu) menus.resize(menu + 1);
  menu_struct& m = menus[menu];
  // Positions skipped over become items with empty text, which drawing and choosing pass by
  // although they take up height.
  if (static_cast<int>(m.items.size()) <= item) m.items.resize(item + 1);
  m.items[item].text = text;
  m.items[item].id = id;
  lay_out_items(menu);
}

void mbar_class::mbar_rename_menu_item(int menu, int item, const std::string& text)
{
  // Plug-ins pass any numbers: a slot or item that does not exist is left alone.
  if (menu < 0 || menu >= static_cast<int>(menus.size()) || item < 0 ||
      item >= static_cast<int>(menus[menu].items.size()))
    return;
  mbar_append_menu_item(menu, item, menus[menu].items[item].id, text);
}

void mbar_class::mbar_remove_menu_item(int menu, int item)
{
  if (menu >= mbar_slot_count) MACIBM_alert(0, "Menu index out of range in append_menu!", "", "", "", t_crash);
  if (item >= mbar_items_per_menu) MACIBM_alert(0, "Item index out of range in append_menu!", "", "", "", t_crash);
  if (menu < 0 || item < 0 || menu >= static_cast<int>(menus.size())) return;
  std::vector<item_struct>& items = menus[menu].items;
  if (item >= static_cast<int>(items.size())) return;
  // Later items move up by the removed height: without a separator at 686 to 684, the item at 684
  // to 672 goes to 686 to 674. The width stays as it was.
  const int h = items[item].top - items[item].bottom;
  items.erase(items.begin() + item);
  for (std::size_t k = item; k < items.size(); ++k) {
    items[k].bottom = mbar_coord(items[k].bottom + h);
    items[k].top = mbar_coord(items[k].top + h);
  }
}

void mbar_class::mbar_clear_popup()
{
  if (static_cast<int>(menus.size()) < mbar_slot_count) return;
  menu_struct& p = menus[mbar_popup_slot];
  p.left = p.bottom = p.right = p.top = -1;
}

void mbar_class::mbar_shift_menu_bar(float dy)
{
  auto shift = [dy](int16_t& v) { v = mbar_coord(v + dy); };
  for (menu_struct& m : menus) {
    shift(m.bottom);
    shift(m.top);
    // Item boxes are window coordinates, not offsets from their menu, so they need the same shift.
    for (item_struct& it : m.items) {
      shift(it.bottom);
      shift(it.top);
    }
  }
}
