#pragma once
// Takes the program down in a fixed order: saves what the user would lose,
// releases everything that holds outside resources, closes "Log.txt" last
// so every step before can still log. Does not end the process.
//
// `orderly` 1 is the normal shut-down; 0 is the emergency form of the fatal
// alerts, which skips the rendering release, the plug-in notice, saving
// preferences and key bindings, and the thread-layer shut-down.
void MACIBM_finishup(int orderly);
