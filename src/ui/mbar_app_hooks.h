#pragma once
// How each program's menu bar differs.

// The menu file in the language's folder of the menus, e.g. "Zarvex.txt".
const char* APP_menu_file_name();

// True when the bar shows only while the pointer is near the window's top
// (the simulator's, over the world); false for a bar that stays up while no
// window is open (the editors').
bool APP_menu_bar_hides();
