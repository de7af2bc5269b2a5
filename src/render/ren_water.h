#pragma once
// The water surface's per-frame work.

// Advances the water waves of the frame; nothing is drawn with water yet.
void REN_do_water_per_frame();
