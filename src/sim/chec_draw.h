#pragma once
// The loaded text file or checklist over the world view: the whole text in
// a grey page, or the current checklist item in a small box whose "<" and
// ">" buttons step the list.

// Draws whichever is loaded and shown (the text first) in the 1024-point
// area whose lower-left corner is (left, bottom) and takes this frame's
// click on the arrows. 1 when a box was drawn, which hides the other boxes
// of the overlay.
int CHEC_draw_2d(float left, float bottom);
