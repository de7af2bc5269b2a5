#include "tiles/ren_region.h"

REN_region master_region;

void REN_region::clear_pending_degrees(int) {}

// No tile is loaded in the background yet.
void REN_region::load_dsf_per_frame() {}

// No tile is read yet, so there is nothing to start or wait for.
void REN_region::reg_preload_all(float, float, int, int) {}

// No tile is loaded, so there is nothing to start, keep or let go.
void REN_region::start_processing_per_frame(float, float, int) {}
void REN_region::end_processing_per_frame() {}
