#include "veh/veh.h"

// The conversion into SI units with positions from the centre-of-gravity
// reference point is not built yet: designs stay in the file's units.
void veh_class::metric_veh() {}
