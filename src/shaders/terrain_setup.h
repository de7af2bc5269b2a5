#pragma once
// Turns the state of one terrain-shaded draw and the pass state
// g_shader_state into GL state for the draws that follow: the program
// variant of the terrain family, its textures, uniforms, blending, alpha
// test, lighting, fog, depth writes, polygon offset and culling; or the
// fixed-function pipeline when GLSL is off. Main thread only.
#include <cstddef>
#include <cstdint>

#include "shaders/terrain_shader.h"

class OGL_shader_conditional;

// True on the GLSL path. slots, when given, is filled on both paths. The GL
// state stays for the following draws until the next set-up, reset or clean.
bool OGL_terrain_shader_setup(const OGL_terrain_shader& s, OGL_terrain_shader_slots* slots);

// The conditions of the terrain family, first the least significant digit
// of a variant id.
inline constexpr int terrain_condition_count = 19;
// The condition values of s in the current pass, each within its range.
void OGL_terrain_shader_conditions(const OGL_terrain_shader& s, int32_t flags[terrain_condition_count]);

// The program family with the geometry stage (geom_mode 2) or without it,
// built on first use.
OGL_shader_conditional& OGL_terrain_shader_family(bool with_geometry);
// Variants compiled so far in both families.
size_t OGL_terrain_shader_variants_built();
