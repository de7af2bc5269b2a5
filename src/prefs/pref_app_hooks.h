#pragma once
// Which preference files a program keeps differs per program; each program
// defines these (apps/<program>/pref_hooks.cpp). The screen-resolution file
// is shared: a program keeps its window in its own group there and writes
// every other value back as it read it, and no program writes another
// program's files.

// The group of the screen-resolution file (an index of res_tags) that holds
// this program's window.
int APP_window_res_tag();

// Writes this program's preference files, at an orderly shut-down.
void APP_save_preferences();
