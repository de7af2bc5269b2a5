#pragma once
// The frame's light streams: filled while objects draw, drawn and emptied
// once per pass. Vertices are in eye coordinates. Main thread only.
#include "obj/obj_light_geometry.h"

class OGL_vertex_stream;

extern OGL_vertex_stream& dir_dynamic;    // shader-path billboards, quads
extern OGL_vertex_stream& spill_dynamic;  // spill lights, triangles
extern vector_stream dir_dynamic_sw;      // software-path billboards
