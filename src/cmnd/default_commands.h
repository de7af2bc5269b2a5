#pragma once
// The built-in command table: record i describes command i.
#include <cstdint>

struct default_command_rec {
  const char* name;         // symbolic name, unique
  const char* path;         // e.g. "sim/operation/quit", unique
  const char* description;  // one line shown to users
  int32_t flags;            // see the cmnd_flag_ bits
  int32_t key;              // default virtual key, 0 for none
  int32_t modifiers;        // default modifiers, the cmnd_mod_ bits
};

inline constexpr int default_command_count = 933;

// Offered in the joystick-button assignment list.
inline constexpr int32_t cmnd_flag_joystick = 1;
// Set on every command, built-in or added.
inline constexpr int32_t cmnd_flag_always = 2;

inline constexpr int32_t cmnd_mod_shift = 1;
inline constexpr int32_t cmnd_mod_alt = 2;
inline constexpr int32_t cmnd_mod_control = 4;

// Constant-initialised, so the registry may read it from any static
// initialiser.
extern const default_command_rec default_commands[];
