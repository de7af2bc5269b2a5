#pragma once
// Start-up of world rendering.

// Main thread, once, before any scenery tile is read.
void init_world_rendering();
