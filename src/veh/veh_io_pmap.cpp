#include "utl/io_pmap.h"
#include "veh/veh.h"

void veh_class::IO_pmap(io_pmap_class& map)
{
  map.push_prefix("acf");
  io_aircraft_keys(map);
  io_control_keys(map);
  io_equipment_keys(map);
  map.pop_prefix();
  io_part_lists(map);
}
