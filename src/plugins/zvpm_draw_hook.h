#pragma once
// Plug-in drawing phases. Nonzero: draw the simulator's own group (every
// answer at an "after" phase is ignored).
int ZVPDoDrawingHook(int phase);
