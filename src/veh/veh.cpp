#include "veh/veh.h"

std::vector<veh_class> veh;

// Aircraft files are not read yet; the load is counted so callers can tell
// that one was asked for.
void veh_class::load_veh(int, int) { ++load_count; }
