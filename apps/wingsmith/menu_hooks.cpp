#include <string>

#include "sim/app_handlemenu.h"
#include "ui/mbar.h"

// The menu actions come with the dispatcher; until then a choice is only
// recorded.
void APP_handlemenu(int id) { g_last_menu_id = id; }

// No item shows a check mark or a shortcut yet: both stay as the caller set them.
void mbar_class::mbar_get_check_cmnd(int, int, int*, std::string*) {}
