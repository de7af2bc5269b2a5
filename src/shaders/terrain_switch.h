#pragma once
// Around the terrain set-up: switching to a state simplified for what the
// pass can show, ending a run of terrain-shaded drawing, and saving and
// restoring the pass state around special passes. Main thread only.
#include "shaders/terrain_shader.h"

// Copies src into dst, simplifies dst for the pass (unless
// "shader/bypass_optimizer" is set) and sets it up; src is not changed.
// True on the GLSL path.
bool OGL_terrain_shader_switch(OGL_terrain_shader& src, OGL_terrain_shader& dst, OGL_terrain_shader_slots* slots);

// Ends a run: the shadow bias off in shadow output, no alpha reference;
// with clean nonzero also OGL_terrain_shader_clean. The state is not used.
void OGL_terrain_shader_reset(const OGL_terrain_shader& s, int clean);
// Returns GL to neutral for other drawing: no program, no projected
// coordinates on units 0 to 7, culling and offset back to their defaults, no
// specular material.
void OGL_terrain_shader_clean();

// Saves a copy of g_shader_state / restores the last one saved. Every pop
// matches an earlier push.
void OGL_push_terrain_shader_state();
void OGL_pop_terrain_shader_state();

// Lit with one light and nothing else; GL light 0 black, so lit geometry
// shows only its lit texture.
void OGL_set_opaque_rendering();
