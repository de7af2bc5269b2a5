#pragma once
// The world frustum of a frame: the vertical field of view that follows the
// horizontal one and the window's shape, and the frustum's extents at unit
// distance for a view centre that may sit off the window's middle.

// Degrees: the vertical field of view that a horizontal one of h_fov gives
// in a window of width by height pixels.
double world_vertical_fov(double h_fov, int width, int height);

struct world_frustum_extents {
  float left, right, bottom, top;
};

// h_fov, v_fov: degrees; centre_y: window pixels from the bottom to the view
// centre; height: the window's height in pixels (above 0).
world_frustum_extents world_frustum_for(double h_fov, double v_fov, double centre_y, int height);
