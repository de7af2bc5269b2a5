#pragma once
// Plug-in drawing phases come in pairs around one step of the built-in
// drawing: 0 from an opening phase skips the step; the closing phase's
// answer is ignored. 1 when no plug-in is loaded.
#include "plugins/zvpm_bridge.h"
int ZVPDoDrawingHook(int phase);
