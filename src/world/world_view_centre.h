#pragma once
// The height in the window at which the view's centre lies: the HUD
// centre of the aircraft's panel in the panel views, the window's middle
// in the others. The mouse yoke and the frustum centre on it.

// Window pixels from the bottom of a window H pixels high.
float world_view_centre_y(float H);
