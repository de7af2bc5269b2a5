#pragma once
// The open window's two close boxes, at its top corners.

// Draws the left box and, unless the button went down inside the left one
// in this frame, the right one (lit: the pressed look). 1 when the button
// went down inside either in this frame, else 0.
int BTN_zap_boxes(int lit);
