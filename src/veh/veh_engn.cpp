/*
 * Binds an engine's fields to their property keys; type goes through the engn_enum_names table,
 * the others as plain numbers.
 */
#include "veh/veh_engn.h"

#include "utl/io_pmap.h"
#include "veh/veh_part_enums.h"

void veh_engn_class::io(io_pmap_class& map)
{
  map.io_enum(type, engn_enum_names, engn_enum_count, "_type");
  map.io_int(engn_freewheels, "_engn_freewheels");
  map.io_int(engn_clutch_EQ, "_engn_clutch_EQ");
  map.io_flt(engn_mass, "_engn_mass");
  map.io_flt(engn_mi_rpm, "_engn_mi_rpm");
}
