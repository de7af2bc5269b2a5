#pragma once
// The soft edges where two projected images overlap: a gradient strip down
// each side of the window whose width runs from the bottom setting to the
// top setting of that side.

// The width of one side's strip at height y of a window H high, between
// its bottom and top widths; their mean when H is 0.
float OVL_edge_width(float bottom_w, float top_w, float y, float H);

// Draws both strips over the W x H window; nothing while every width is 0.
void OVL_projector_edge_blend(float W, float H);
