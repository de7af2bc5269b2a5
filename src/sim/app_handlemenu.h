#pragma once
// The menu dispatcher: runs the action of a menu item identifier, however
// it arrived (the menu bar, the "MENU" network message, the map window's
// buttons, the automatic view change, the situation loader). Each program
// defines its own.
void APP_handlemenu(int id);

// The identifier APP_handlemenu was given last, 0 before any.
extern int g_last_menu_id;
