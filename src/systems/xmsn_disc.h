#pragma once
// How the drawn propeller turns and fades with its speed: the tunables,
// published under "sim/private/controls/prop/", and the two curves.
#include "utl/stats.h"

extern UTL_stat prop_omega_min;    // rad/s of the low point of the disc-rotation curve
extern UTL_stat prop_omega_med;    // of its middle point
extern UTL_stat prop_omega_max;    // of its high point
extern UTL_stat prop_rot_min;      // shown rotation rate (rad/s) at the low point
extern UTL_stat prop_rot_med;      // at the middle point
extern UTL_stat prop_rot_max;      // at the high point
extern UTL_stat prop_omega_min_a;  // rad/s of the low point of the disc-opacity line
extern UTL_stat prop_omega_max_a;  // of its high point
extern UTL_stat prop_alpha_min;    // disc opacity at the low point
extern UTL_stat prop_alpha_max;    // at the high point
extern UTL_stat prop_alpha_atten;  // published only

// The straight line through (x0, y0) and (x1, y1) at x, kept between y0
// and y1; the mean of the two when x0 equals x1.
float xmsn_line_limited(float x, float x0, float y0, float x1, float y1);

// Rotation rate (rad/s) the drawing shows for a propeller turning at w.
float xmsn_shown_rotation(float w);

// Disc opacity for a propeller turning at w.
float xmsn_disc_alpha(float w);
