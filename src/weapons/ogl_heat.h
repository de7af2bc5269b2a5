#pragma once
// Heat shimmer behind the user's running engines: per engine two open
// cones from the exhaust face, full strength there and faded out at their
// far rings, which breathe with smooth noise. Drawn into the HDR heat
// target with the program the HDR pass has bound; only positions, texture
// coordinates and alpha come from here. Main thread only.
void OGL_heat_per_frame();
