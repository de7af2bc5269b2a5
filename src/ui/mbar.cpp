#include "ui/mbar.h"

mbar_class mbar;

void mbar_class::mbar_shift_menu_bar(float dy) { top_shift += dy; }
