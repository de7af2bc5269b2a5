#pragma once
// The built-in command table: record i describes command i.
#include <cstdint>

struct default_command_rec {
  const char* name;         // symbolic name, unique
  const char* path;         // e.g. "sim/operation/quit", unique
  const char* description;  // one line shown to users
  int32_t flags;            // bit 0: offered for joystick buttons; bit 1: always set
  int32_t key;              // default virtual key, 0 for none
  int32_t modifiers;        // default modifiers: 1 Shift, 2 Alt, 4 Control
};

// Constant-initialised, so the registry may read it from any static
// initialiser.
extern const default_command_rec default_commands[];
extern const int default_command_count;
