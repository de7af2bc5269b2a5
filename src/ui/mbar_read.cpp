#include "ui/mbar.h"

#include <algorithm>
#include <string>

#include "shell/shell_globals.h"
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
    // Item codes hold 300 items per menu; the rest of a longer menu is left
    // out rather than ending the program.
    const std::size_t items = std::min(m.items.size(), static_cast<std::size_t>(mbar_items_per_menu));
    if (items < m.items.size())
      xer_write("Menu " + m.title + " has more than " + std::to_string(mbar_items_per_menu) +
                " items; the rest are left out.\n");
    for (std::size_t k = 0; k < items; ++k)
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
    m.left = mbar_coord(m.left + dx);
    m.right = mbar_coord(m.right + dx);
    for (item_struct& it : m.items) {
      it.left = mbar_coord(it.left + dx);
      it.right = mbar_coord(it.right + dx);
    }
  }
}
