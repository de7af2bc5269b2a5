/*
 * Gives the simulator the shared default commands together with their aliases and counts.
 */
#include "cmnd/app_command_table.h"

namespace {
constinit const app_command_table table{default_commands, default_command_count, command_aliases,
                                        command_alias_count};
}  // namespace

const app_command_table& APP_command_table() { return table; }
