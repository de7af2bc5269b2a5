#pragma once
// The window code calls hooks that each program defines; the tests link
// the simulator's forms. Including this header makes sure they are linked.

void app_window_hooks_anchor();
inline const int app_window_hooks_linked = (app_window_hooks_anchor(), 1);
