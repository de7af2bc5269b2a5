#pragma once
// Texture projection by fixed-function texture-coordinate generation,
// shared by the terrain shader, water, cloud shadows, the G-buffer and the
// map views. Remembers per texture unit what it last programmed, so asking
// again for the same projection costs no GL call. Main thread.
#include "render/ogl_proj.h"

// Texture units whose projection is remembered; callers use units below.
inline constexpr int proj_tracked_units = 8;

// Programs coordinate generation of unit for type. proj is read for type 7
// only; a and b (the map tile's column and row sides) for type 4 only.
// Units at or above the number of texture units, or not tracked, are
// ignored. Called with unit 0 active, and leaves unit 0 active.
void set_proj_tex(int type, int unit, const ogl_proj_struct* proj = nullptr, int a = 0, int b = 0);
// Forgets what set_proj_tex knows of each unit and of each type's drift
// clock: for a new context, or after code that set generation directly.
void set_proj_tex_reset();
