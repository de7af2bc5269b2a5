#include "plugins/zvpm_menu_hooks.h"

#include <cstdint>

#include "plugins/zvpm_bridge.h"

namespace {

// The manager names menus by an opaque handle; the host's handle is the slot.
void* menu_handle(int menu) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(menu)); }

}  // namespace

int ZVPHandleMenu(int id) { return zvpmMenuHook ? zvpmMenuHook(id) : 1; }

int ZVPMenuItemEnabled(int menu, int item)
{
  return zvpmMenuItemEnabledHook ? zvpmMenuItemEnabledHook(menu_handle(menu), item) : 1;
}

int ZVPCheckMenu(int menu, int item, int* check)
{
  return zvpmCheckMenuHook ? zvpmCheckMenuHook(menu_handle(menu), item, check) : 1;
}
