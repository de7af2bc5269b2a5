/*
 * Ties each field of a payload station to its key in the property map.
 */
#include "veh/veh_cgpt.h"

#include "utl/io_pmap.h"

void cgpt_class::io(io_pmap_class& map)
{
  map.io_flt(w_min, "_w_min");
  map.io_flt(w_max, "_w_max");
  map.io_flt(w_test, "_w_test");
  map.io_flt(w_now, "_w_now");
  map.io_flt(z_ref, "_z_ref");
  map.io_stl(name, "_name");
}
