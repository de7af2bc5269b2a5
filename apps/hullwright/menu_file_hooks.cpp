/*
 * Names the editor's menu file and keeps its menu bar shown.
 */
#include "ui/mbar_app_hooks.h"

const char* APP_menu_file_name() { return "Hullwright.txt"; }

bool APP_menu_bar_hides() { return false; }
