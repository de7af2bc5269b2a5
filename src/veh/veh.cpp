#include "veh/veh.h"

std::vector<veh_class> veh;

void veh_class::veh_clear(int for_slot)
{
  *this = veh_class();
  slot = for_slot;
}
