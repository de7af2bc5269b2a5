#pragma once
// The marks of flying with the mouse: the box the mouse moves in while it
// is the joystick, and otherwise, with no stick or yoke to fly by, a cross
// where the yoke stands.

// Draws the marks about (cx, cy), window pixels: the view's centre. Nothing
// during a replay.
void OVL_draw_mouse_flight(float cx, float cy);
