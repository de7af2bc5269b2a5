#pragma once
// Which way the pilot looks in the glance views: the aircraft seen from
// above at the top of the window, with a translucent wedge from it toward
// the view's direction.

// Draws the indicator centred on cx near the top of a window H pixels
// high, while the setting is on and the view is a glance (1 to 9).
void OVL_draw_view_indicator(float cx, float H);
