#include "plugins/zvpm_menu_hooks.h"

#include <cstdint>

zvpm_menu_hook_f zvpmMenuHook = nullptr;
zvpm_check_menu_hook_f zvpmCheckMenuHook = nullptr;
zvpm_menu_item_enabled_f zvpmMenuItemEnabled = nullptr;

namespace {

// The manager names menus by an opaque handle; the host's handle is the slot.
void* menu_handle(int menu) { return reinterpret_cast<void*>(static_cast<intptr_t>(menu)); }

}  // namespace

int ZVPHandleMenu(int id) { return zvpmMenuHook ? zvpmMenuHook(id) : 1; }

int ZVPMenuItemEnabled(int menu, int item)
{
  return zvpmMenuItemEnabled ? zvpmMenuItemEnabled(menu_handle(menu), item) : 1;
}

int ZVPCheckMenu(int menu, int item, int* check)
{
  return zvpmCheckMenuHook ? zvpmCheckMenuHook(menu_handle(menu), item, check) : 1;
}
