#pragma once
// The plug-ins' say over every command phase: asked before the built-in
// action (a 0 answer suppresses it) and told after it.
#include "plugins/zvpm_bridge.h"
#include <cstdint>

// The manager's answer for command index cmd, or 1 when none is loaded.
// down is 1 for a press, up 1 for a release (both 0 for a hold), before 1
// ahead of the built-in action and 0 after it.
int ZVPCommandHook(std::intptr_t cmd, int down, int up, int before);
