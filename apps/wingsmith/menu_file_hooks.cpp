/*
 * Names the menu text file and keeps the menu bar shown.
 */
#include "ui/mbar_app_hooks.h"

const char* APP_menu_file_name() { return "Wingsmith.txt"; }

bool APP_menu_bar_hides() { return false; }
