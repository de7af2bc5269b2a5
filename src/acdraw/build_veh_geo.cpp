#include "veh/veh.h"

// The part geometry and the bounding sphere are not built yet: the design
// keeps whatever geometry it holds.
void veh_class::build_veh_geo(int, int, int) {}
