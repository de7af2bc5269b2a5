#include "systems/fuel.h"

#include "veh/veh.h"

bool fuel_class::has_ctr_tank(const veh_class& design)
{
  for (int t = 0; t < veh_tanks; ++t)
    if (design.acf_tank_rat[t] > 0.0f && design.acf_tank_xyz[t][0] == 0.0f) return true;
  return false;
}

// Every engine is fed and no fuel moves until the fuel system runs.
int fuel_class::get_tank(int) { return 1; }

void fuel_class::transfer_and_dump_per_frame() {}
