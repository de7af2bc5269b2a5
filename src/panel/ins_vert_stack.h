#pragma once
// A strip of equal cells stacked up layer n of the current instrument
// (inst); value picks the cell, a fraction rolls the strip between two.

// Cell `value` of the `range` cells, centred on (x, y) in instrument units
// on a whole panel pixel. Back-lit instruments draw it on both layers.
void plot_ins_overlay_vert_stack(float x, float y, float value, float range, int lit, int n);
