#pragma once
// The boxes of the overlay over the world view (the text page or checklist
// line, the pilot's ATC menu, the spoken text) and the on-screen data
// output that any of them hides.

// Draws the first box that applies in the 1024-point area whose lower-left
// corner is (left, bottom) and takes this frame's click in it; true when a
// box was drawn. In a replay nothing is drawn and the ATC menu closes.
bool OVL_draw_boxes(float left, float bottom);

// The data groups and part pages selected for the cockpit, row by row,
// while no box, no ATC menu and no replay is up.
void OVL_data_output(bool box_drawn);
