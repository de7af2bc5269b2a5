#pragma once
// The deferred lighting pass: turns a filled G-buffer into the finished
// picture of a world or cockpit pass. Ambient occlusion, the world's
// cascaded sun shadows, sun-and-sky lighting into the HDR target, the light
// volumes, forward-shaded transparent geometry and lights, heat shimmer,
// then tone mapping into the target that was current at entry. Main thread.
#include "utl/stats.h"

extern UTL_stat g_use_stencil;  // "lighting/deferred_uses_stencil"
extern UTL_stat gUseHeat;       // "hdr/use_heat"

// The unit vector toward the sun for a sun at heading and pitch (degrees);
// in_body: carried into the body axes of an aircraft at heading psi, pitch
// the and roll phi (degrees) instead of the world's.
void deferred_sun_vector(float heading, float pitch, bool in_body, float psi, float the, float phi, float out[3]);

// pass: the rendering pass; cockpit: non-zero for the cockpit pass; debug:
// non-zero draws the scenery's debug marks in pass 0; x, y, z, psi, the,
// phi: the pass camera's position and angles, handed on to the transparent
// scenery. Does nothing without the G-buffer and HDR targets.
void deferred_stuff_per_render(int pass, int cockpit, int debug, int x, int y, int z, int psi, int the, int phi);
