#pragma once
// The plot rectangle of the airfoil editor's main screen and the mapping
// from a table row and a scaled value to a point in it.

inline constexpr float screen_x1 = 370.0f;   // left edge of the plot
inline constexpr float screen_y1 = 20.0f;    // bottom edge
inline constexpr float screen_x2 = 1004.0f;  // right edge
inline constexpr float screen_y2 = 698.0f;   // top edge
// x of -20 and +20 degrees in the -180 to +180 view: the middle ninth.
inline constexpr float screen_x_n160 = screen_x1 + (screen_x2 - screen_x1) * 4.0f / 9.0f;
inline constexpr float screen_x_p160 = screen_x2 - (screen_x2 - screen_x1) * 4.0f / 9.0f;

// Which coefficient the horizontal grid is scaled for.
enum afl_scale { afl_scale_lift = 0, afl_scale_drag = 1, afl_scale_moment = 2 };

// The screen x of a table row in the present range (full_range of the
// settings) and the screen y of a value scaled to -1 .. +1.
float afl_row_x(int row);
float afl_value_y(float value);
// Emits one vertex of the begun vertex list at that row and scaled value.
void elementpoint(int row, float value);

// The parameter panel of the two coefficient tabs; a field's change sets
// *scale_type to its group. The finite-wing fields of the L/D tab.
void AFL_parameter_panel(int* scale_type);
void AFL_finite_wing_fields();
