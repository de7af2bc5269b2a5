#include "veh/veh.h"

std::vector<veh_class> veh;

void veh_class::veh_clear(int for_slot)
{
  *this = veh_class();
  slot = for_slot;
}

// Aircraft files are not read yet; the load is counted so callers can tell
// that one was asked for.
void veh_class::load_veh(int, int) { ++load_count; }
