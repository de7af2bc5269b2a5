#pragma once
// The terrain set-up without GLSL: a chain of fixed-function texture stages
// showing the base texture, the two-texture pavement modes, the border, cloud
// shadows and the lit texture. Composite terrain, decals, normal maps, water
// waves and shadow maps are not shown. Main thread only.
#include "shaders/terrain_shader.h"

// Everything of the set-up but its common tail (offset, culling, shadow
// bias). slots, when given, gets units and masks; its attribute locations
// are left as they are.
void OGL_terrain_shader_fixed(const OGL_terrain_shader& s, OGL_terrain_shader_slots* slots);
