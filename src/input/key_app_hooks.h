#pragma once
// Each program keeps its key bindings in a file of its own, or in none.

struct app_key_file {
  const char* name;    // in the preferences folder; null: no file is read or written
  bool adds_commands;  // a line naming an unknown non-"sim/" path makes a command
};

// Defined by each program.
const app_key_file& APP_key_file();
