#pragma once
// Texture projection by eye-linear coordinate generation, shared by the
// terrain shader, water, cloud shadows and the map views. Main thread only.
#include "render/ogl_proj.h"

// Eye-linear coordinate generation on a texture unit: type -1 switches it
// off; 2 projects from the cloud planes clou_proj_s and clou_proj_t; any
// other type maps world x and z by the parameters (size, heading, offset),
// or one repeat per metre without them. The planes are stored as both the
// object and the eye planes, so a reader gets back the world-space planes.
// Switching off a unit that is already off makes no GL call. Returns true
// when generation is on.
bool set_proj_tex(int type, int unit, const ogl_proj_struct* params = nullptr, int = 0, int = 0);
// Forgets what set_proj_tex knows of each unit (a new context).
void set_proj_tex_reset();

// The planes of the cloud-shadow projection (a, b, c, d in world space).
extern float clou_proj_s[4];
extern float clou_proj_t[4];
