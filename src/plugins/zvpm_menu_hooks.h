#pragma once
// The plug-ins' say over the menus: whether an item is enabled, its check
// mark, and whether a chosen item goes on to the program. Each manager
// entry point is null until a manager binds it; the hooks then answer as if
// no plug-in cared.
#include "plugins/zvpm_types.h"

extern zvpm_menu_hook_f zvpmMenuHook;
extern zvpm_check_menu_hook_f zvpmCheckMenuHook;
extern zvpm_menu_item_enabled_f zvpmMenuItemEnabled;

// 0 when a plug-in took the choice of menu identifier id, else nonzero.
int ZVPHandleMenu(int id);
// Whether item of menu slot menu is enabled.
int ZVPMenuItemEnabled(int menu, int item);
// Lets a plug-in change the item's check state; nonzero as a rule.
int ZVPCheckMenu(int menu, int item, int* check);
