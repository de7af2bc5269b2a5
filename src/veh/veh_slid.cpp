/*
 * Ties a slider's four fields to their file keys, for reading and writing alike.
 */
#include "veh/veh_slid.h"

#include "utl/io_pmap.h"

void veh_slid_class::io(io_pmap_class& map)
{
  map.io_flt(slider_time, "_slider_time");
  map.io_flt(slider_power, "_slider_power");
  map.io_int(slider_has_dataref, "_slider_has_dataref");
  map.io_stl(dataref_str, "_dataref_str");
}
