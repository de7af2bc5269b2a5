#include "render/ren_water.h"

// There is no water surface yet, so no wave moves.
void REN_do_water_per_frame() {}

bool REN_water_h(float, float, float&) { return false; }
