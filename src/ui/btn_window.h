#pragma once
// The background and panels of the open window's box, drawn before its
// widgets.
#include <string>

// The box's background plate and, with a title strip height above 0, the
// strip at its top with the window's title.
void BTN_fillwin(int fill, int strip_high);

// A panel of that frame style (16 the alert's, 18 the version window's)
// inside the box. Negative placement values take the defaults
// (10 points from the left, right and top edges; bottom 35 above the box's
// bottom edge). Its lower-left corner goes to *out_x, *out_y.
void BTN_subwin(int id, int frame_kind, float left, float bottom, float right, float top, const std::string& title,
                float* out_x, float* out_y);
