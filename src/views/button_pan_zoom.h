#pragma once
// The pan disc, the zoom-out and zoom-in buttons and "center on acft" of
// the map window (and the planet window, where the disc turns the globe).
// The mouse wheel's notches of the frame are taken as zoom steps.

// (x, y): the disc's centre, window points. 1 when the disc moved the view
// this frame (the "center on acft" button is then not drawn).
int button_pan_zoom(float x, float y);

// The pan or turn of one frame with the mouse held at (mx, my) on the disc
// centred on (x, y), dt seconds, over a region D metres north to south;
// false when (mx, my) is off the disc.
bool pan_disc_step(float x, float y, float mx, float my, float dt, float D, bool planet);
