#pragma once
// Each program keeps its key bindings in a file of its own, or in none,
// and lays out its key window and dispatches Return in its own way.

struct app_key_file {
  const char* name;    // in the preferences folder; null: no file is read or written
  bool adds_commands;  // a line naming an unknown non-"sim/" path makes a command
};

// Defined by each program.
const app_key_file& APP_key_file();

struct app_key_window {
  const char* new_binding_cmnd;  // the command a binding added in the key window starts on
  float slider_top;              // top of the binding list's scroll slider
  float custom_path_x;           // centre of the field for commands outside the lists
  bool return_closes_floats;     // Return and Enter close an open floating window first
};

// Defined by each program.
const app_key_window& APP_key_window();
