#pragma once
// The plug-ins' say over the menus: whether an item is enabled, its check
// mark, and whether a chosen item goes on to the program. Without a manager
// hook each answers as if no plug-in cared.
#include "plugins/zvpm_bridge.h"

// 0 when a plug-in took the choice of menu item id, else nonzero.
int ZVPHandleMenu(int id);
// 0 greys the item of menu slot menu.
int ZVPMenuItemEnabled(int menu, int item);
// Lets a plug-in change the item's check state.
int ZVPCheckMenu(int menu, int item, int* check);
