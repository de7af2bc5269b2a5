#pragma once
// The water surface's per-frame work.

// Advances the water waves of the frame; nothing is drawn with water yet.
void REN_do_water_per_frame();

// With the animated 3-D water in use, adds its wave height at local (x, z)
// to h and returns true; otherwise leaves h alone and returns false. There
// is no animated water yet.
bool REN_water_h(float x, float z, float& h);
