#pragma once
// Measuring and comparing view volumes between cameras, for the debug view
// of how a shadow cascade's light camera covers the viewer. Corner sets are
// 8 points of x, y, z in the order of their normalised device corners:
// near bottom-left, top-left, top-right, bottom-right, then the far quad in
// the same order (corner i + 4 lies behind corner i).
#include "ogl/ogl_camera.h"

inline constexpr int frustum_corner_floats = 24;

// The corners of the camera's view volume in world (local frame)
// coordinates. A camera whose matrices cannot be inverted gives NaNs.
void get_wrl_frustum_from_cam(const xcam_class* cam, float corners[frustum_corner_floats]);

// Adds the twelve edges of a corner set, in one colour (red, green, blue),
// to the global debug marks as final lines; nothing without that set.
void debug_frustum_final(const float* corners, const float* colour);

// Half the length, in b's normalised device coordinates, of the segment
// whose ends are given in a's. A point on b's eye plane gives infinity or
// NaN, returned as it is.
float measure_cam_2_cam(const xcam_class& a, const xcam_class& b, float x0, float y0, float z0, float x1,
                        float y1, float z1);
