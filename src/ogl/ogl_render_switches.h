#pragma once
// Switches of the uber-shader state shared by drawing code: fast rendering
// for map views, the simplification of a terrain-shader request just before
// it is set up, and the shadow parameters. Main thread only.
#include "shaders/terrain_shader.h"

// Lighting mode 1 with one light, no shadows, no extra light, no fog and
// colour output; the OpenGL light colours are left alone.
void OGL_set_fast_rendering();

// Drops what the request asks for but cannot show: alpha of a texture
// without alpha (only with check_alpha), night lighting at level 0, blending
// of what has nothing to blend, and colour work in depth-only passes.
void OGL_terrain_shader_optimize(OGL_terrain_shader& request, int check_alpha);

// The count is kept to the four cascades the standard shaders sample, the
// AO level to 1 ... count (0 without cascades).
void OGL_SetShadowCount(int count, float fade_start, float fade_end, int level);
