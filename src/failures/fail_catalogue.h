#pragma once
// Where the families of the failure list start: a member is the family's
// first index plus its number counted from 0.
#include <string>

inline constexpr int fail_gears = 10;
inline constexpr int fail_gear_actuator = 90;  // gear 1 to 10
inline constexpr int fail_tire = 100;          // gear 1 to 10
inline constexpr int fail_first_engine = 230;  // 28 families of eight
inline constexpr int fail_last_engine = 453;
inline constexpr int fail_engine_group = 8;
inline constexpr int fail_first_part = 454;     // the flying surfaces and pylons
inline constexpr int fail_last_wing_part = 475;  // parts 8 to 29 up to here, then pylons 40 to 55
inline constexpr int fail_last_part = 491;

// The text, " #" and n + 1: "engine fire #1" for n = 0.
std::string indexed_label(const std::string& text, int n);
