#include "ui/mbar.h"

mbar_class mbar;

void mbar_class::mbar_shift_menu_bar(float dy) { top_shift += dy; }

// The menus are not read yet: there is no bar to be over and nothing to draw.
int mbar_class::mbar_in_any_menu() { return 0; }

void mbar_class::mbar_draw_menu_bar() {}

void mbar_class::mbar_draw_menus() {}

void mbar_class::mbar_nuke_menus(int) { popup_id = 0; }
