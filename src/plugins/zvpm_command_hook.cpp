#include "plugins/zvpm_command_hook.h"

zvpm_command_hook_f zvpmCommandHook = nullptr;

int ZVPCommandHook(int32_t cmd, int down, int up, int before)
{
  return zvpmCommandHook ? zvpmCommandHook(cmd, down, up, before) : 1;
}
