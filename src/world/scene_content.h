#pragma once
// Everything three-dimensional in the world that is neither terrain,
// scenery layers, water nor sky, drawn per rendering pass in two groups:
// the solid content, then the blended content.
#include "utl/stats.h"

class xcam_class;
// 0 main world pass, 1 water reflection, 2 maps and picking, 3 shadow
// maps, 5 deferred lights.
using rendering_pass = int;

// 1 when the world passes draw the user's aircraft from outside, 0 when
// the cockpit passes draw it. Set by the solid content of every pass but
// the shadow pass, so the main pass decides before the blended content and
// the cockpit passes read it.
extern int hack_we_drew_p0_in_dome;

// Nonzero: no aircraft drawn by either group ("perf/kill_planes").
extern UTL_stat kill_planes;

void OGL_scenery_per_dome_3d_solid(xcam_class* cam, rendering_pass pass);
// g1 to g6 go unchanged to the sun's glare.
void OGL_scenery_per_dome_3d_blend(xcam_class* cam, float g1, float g2, float g3, float g4, float g5, float g6,
                                   rendering_pass pass);
