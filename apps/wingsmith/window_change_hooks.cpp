#include "ui/wins_app_hooks.h"

// The airfoil editor's boxes need nothing when they change.
void APP_win_changing(int, int) {}

// Its boxes stand in the middle of the screen.
bool APP_win_at_left_edge(int, float, float) { return false; }
