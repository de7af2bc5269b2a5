#pragma once
// Which preference files a program keeps differs per program; each program
// defines these (apps/<program>/pref_hooks.cpp). The screen-resolution file
// is shared: a program keeps its window in its own group there and writes
// every other value back as it read it, and no program writes another
// program's files.

#include "prefs/pref_table.h"

// The program's own text preference file (kind 11): its name in the
// preferences folder and its key table, and whether "_save_preferences"
// may stop its writing.
struct app_own_pref_file {
  const char* name;
  pref_table (*keys)();
  bool write_gate;
};
const app_own_pref_file& APP_own_pref_file();

// The group of the screen-resolution file (an index of res_tags) that holds
// this program's window.
int APP_window_res_tag();

// Writes this program's preference files, at an orderly shut-down.
void APP_save_preferences();
