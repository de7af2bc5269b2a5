/*
 * Replaces whatever veh and flt held with fresh, cleared slots.
 */
#include "veh/veh_slots.h"

#include "fm/flt.h"
#include "veh/veh.h"

void veh_make_slots()
{
  veh.assign(veh_slots, veh_class());
  flt.assign(flt_slots, flt_class());
  // One index serves both lists, so flt_slots must not be below veh_slots.
  for (int i = 0; i < veh_slots; ++i) {
    veh[static_cast<std::size_t>(i)].veh_clear(i);
    flt[static_cast<std::size_t>(i)].flt_clear(i);
  }
}
