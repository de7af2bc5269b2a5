#include "ui/mbar.h"

#include <algorithm>

#include "ui/menu_file.h"

void mbar_class::mbar_read_menus(const std::string& folder, const std::string& file)
{
  mbar_nuke_menus(2);
  MENU_read_file(folder, file);

  int widest_right = 0;
  const int count = std::min(static_cast<int>(g_file_menus.size()), mbar_file_slots);
  for (int slot = 0; slot < count; ++slot) {
    const menu_file_menu& m = g_file_menus[slot];
    mbar_create_menu(slot, m.code, m.title);
    for (std::size_t k = 0; k < m.items.size(); ++k)
      mbar_append_menu_item(slot, static_cast<int>(k), m.items[k].id, m.items[k].text);
    widest_right = std::max(widest_right, static_cast<int>(menus[slot].right));
  }

  // Plug-in menus stay where they are in the model but move along the bar
  // so that they start where the new file menus end.
  if (static_cast<int>(menus.size()) <= mbar_file_slots) return;
  const int dx = widest_right - menus[mbar_file_slots].left;
  if (dx == 0) return;
  for (std::size_t i = mbar_file_slots; i < menus.size(); ++i) {
    menu_struct& m = menus[i];
    if (m.title.empty()) continue;
    m.left = static_cast<int16_t>(m.left + dx);
    m.right = static_cast<int16_t>(m.right + dx);
    for (item_struct& it : m.items) {
      it.left = static_cast<int16_t>(it.left + dx);
      it.right = static_cast<int16_t>(it.right + dx);
    }
  }
}
