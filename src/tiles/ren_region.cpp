#include "tiles/ren_region.h"

REN_region master_region;

void REN_region::clear_pending_degrees(int) {}
