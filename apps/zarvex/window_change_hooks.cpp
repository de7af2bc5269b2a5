#include "ui/wins_app_hooks.h"

// The simulator's own window actions are those of the shared start.
void APP_win_changing(int, int) {}

// Every window stands in the middle of the screen.
bool APP_win_at_left_edge(int, float, float) { return false; }
