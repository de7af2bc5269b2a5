#pragma once
// Span efficiency (Oswald factor) of a finite wing by its planform.
#include <array>

// Breakpoints of the efficiency table's four axes.
inline constexpr std::array<float, 5> span_eff_aspect = {1.0f, 5.0f, 10.0f, 25.0f, 60.0f};
inline constexpr std::array<float, 3> span_eff_washout = {0.0f, 2.0f, 5.0f};  // deg
inline constexpr std::array<float, 6> span_eff_sweep = {-40.0f, -25.0f, 0.0f,
                                                        25.0f,  40.0f,  70.0f};  // quarter chord, deg
inline constexpr std::array<float, 8> span_eff_taper = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 1.0f};
inline constexpr int span_eff_entries = 720;

// The table, entry ((a * 3 + w) * 6 + q) * 8 + t for the axis positions
// (aspect ratio, washout, sweep, taper), from the vortex lattice of
// span_efficiency_lattice.h (written out by tools/span_efficiency).
const std::array<float, span_eff_entries>& span_eff_table();

// Efficiency of one planform, interpolated in the table; values beyond an
// axis give the value at its edge.
float ret_e(float aspect_ratio, float washout_deg, float sweep_deg, float taper_ratio);
