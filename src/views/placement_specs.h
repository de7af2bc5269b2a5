#pragma once
// The placement panel of the map window: heading, altitude and true ground
// speed of one aircraft slot, written straight into its flight state.
#include <string>

// Draws the panel of slot: listed (with_list 1) near the window's upper
// right, or floating (0) beside the aircraft's icon at (x, y), framed and
// clipped to the map box; a press on the floating panel sets *over to 1.
// 1 when the user changed a value this frame.
int enter_placement_specs(int slot, int with_list, float x, float y, float C, int* over);

// The highest true speed, knots, the speed field takes at alt_ft.
float hi_v_kts(int slot, float alt_ft);

// A heading brought into 1 to 360.
int placement_wrap_heading(int h);
// The aircraft name the floating panel shows for an aircraft file path.
std::string placement_name(const std::string& acf_path);

// Places slot at its latitude, longitude and elevation with heading psi
// and ground speed gs m/s, level, without rotation rates.
void placement_apply(int slot, float psi, float ele_mtr, float gs_mps);
