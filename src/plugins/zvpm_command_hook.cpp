/*
 * Passes a command phase to the manager, testing the pointer first.
 */
#include "plugins/zvpm_command_hook.h"

#include "plugins/zvpm_bridge.h"

int ZVPCommandHook(std::intptr_t cmd, int down, int up, int before)
{
  return zvpmCommandHook ? zvpmCommandHook(cmd, down, up, before) : 1;
}
