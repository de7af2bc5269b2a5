#pragma once
// The atmospheric optical-depth table of the scattering shaders, kept as a
// float texture in a numbered slot and rebuilt only on request. Main thread.
#include "utl/stats.h"

inline constexpr int od_tex_slot = 994;
inline constexpr float od_planet_radius = 6378145.0f;
inline constexpr float od_atmosphere_radius = 6537598.5f;  // 1.025 planet radii

// Scale heights of Rayleigh and Mie scattering as fractions of the
// atmosphere's thickness ("planet/r_depth", "planet/k_depth"); the lighting
// rebuilds the table when either changes.
extern UTL_stat planet_r_depth;
extern UTL_stat planet_k_depth;
// Table width (ray lengths) and height (heights), truncated to integers.
extern UTL_stat planet_od_tex_size_x;
extern UTL_stat planet_od_tex_size_y;
// Exactly 0: store transmittances e^-depth instead of optical depths.
extern UTL_stat planet_want_true_depth;
// Multiplies both depths of rays that strike the ground.
extern UTL_stat planet_occlude_factor;

// Builds the table for a planet of radius r0 under an atmosphere of radius
// r1 in the scratch buffer and hands it to the texture slot. The size comes
// from "planet/od_tex_size_x" and "planet/od_tex_size_y", kept within what
// the scratch buffer and the driver hold.
void MakeOpticalDepthBuffer(float r0, float r1, float hr, float hm);
// The table of this planet with the current scale heights; also the
// "Rebuild optical depth" command.
void RemakeOpticalDepth();
