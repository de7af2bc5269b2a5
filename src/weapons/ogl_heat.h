#pragma once
// Heat shimmer behind the user's engines, drawn into the HDR scene with the
// program the HDR pass has bound. No exhaust geometry exists yet, so it
// draws nothing. Main thread only.
void OGL_heat_per_frame();
