#pragma once
// The cockpit pass of the frame: the user's aircraft from inside, drawn over
// the world with a depth buffer of its own, forward or through the G-buffer
// and the deferred lighting. Not drawn in the outside views.
#include "utl/stats.h"

extern UTL_stat gCockpitNearClipRatio;  // "cockpit/near_clip_ratio"
extern UTL_stat gCockpitFarClipRatio;   // "cockpit/far_clip_ratio"

// How far the user's aircraft reaches from its origin: its size, or the far
// side of its bounding sphere when that reaches further. Metres.
float cockpit_pass_reach();

void WORLD_cockpit_pass_per_frame();
