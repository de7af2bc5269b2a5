#pragma once
// The layout of the user aircraft's panel vector and the comparisons that
// panel records are judged equal by.
//
// With n records and f the first 3-D panel record ("_panel_inst_3d"):
// records 0 to f - 1 are the 2-D panel's, f to n - 10 the 3-D cockpit
// panel's, and the last nine are reserved for the head-up display (n - 9
// horizon, n - 8 airspeed, n - 7 altitude) and the instructor station
// (n - 6 to n - 1).
#include <array>

#include "panel/ins_enum.h"

inline constexpr int panel_reserved_records = 9;
// The types of the reserved records, in their order at the end of the panel.
inline constexpr std::array<int, panel_reserved_records> panel_reserved_types = {
    inst_HUD_horizon, inst_HUD_airspeed, inst_HUD_altitude, inst_IOS_asi, inst_IOS_horiz,
    inst_IOS_alt,     inst_IOS_vvi,      inst_IOS_hsi,      inst_IOS_rmi};
// The reserved head-up records come first and are drawn with the 2-D panel.
inline constexpr int panel_reserved_hud_records = 3;

// Whether record i of the user aircraft's panel (slot 0) is drawn in a pass:
// flag 0 the 2-D panel (its own records and the three head-up records),
// any other flag the 3-D cockpit panel.
bool use_this_ins(int i, int flag);

// The comparisons of the record equality: numbers within 0.00001 (in their
// own precision; a NaN is never equal), texts identical.
bool __check_prop(float a, float b);
bool __check_prop(double a, double b);
bool __check_prop(const char* a, const char* b);
