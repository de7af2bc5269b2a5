#pragma once
// The host callback table handed to the plug-in manager, filled once at
// start-up and read-only afterwards.
#include "plugins/zvpm_host_table.h"

extern zvpm_host_callbacks zvpmHooks;
void ZVP_fill_hooks();
