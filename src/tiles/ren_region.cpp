#include "tiles/ren_region.h"

REN_region master_region;

void REN_region::clear_pending_degrees(int) {}

// No tile is loaded in the background yet.
void REN_region::load_dsf_per_frame() {}

// No tile is read yet, so there is nothing to start or wait for.
void REN_region::reg_preload_all(float, float, int, int) {}
