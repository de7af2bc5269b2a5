#pragma once
// Each program has its own table of built-in commands: the simulator its
// 933 with the old names that still reach them, the editors their own.
#include "cmnd/command_aliases.h"
#include "cmnd/default_commands.h"

struct app_command_table {
  const default_command_rec* commands;
  int count;
  const command_alias_rec* aliases;
  int alias_count;
};

// Defined by each program; constant-initialised, so the registry may read it
// from its static initialiser.
const app_command_table& APP_command_table();
