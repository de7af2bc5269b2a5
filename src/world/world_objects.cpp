/*
 * Holds the fixed table that pairs each airport object's handle in ren_record with the library
 * path it is loaded from; the loader walks it in order.
 */
#include "world/world_objects.h"


const std::vector<world_object_load>& world_objects()
{
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<world_object_load> table = {
      {&ren_record::beacon_airport_big, "lib/airport/beacons/beacon_airport_big.obj"},
      {&ren_record::beacon_airport, "lib/airport/beacons/beacon_airport.obj"},
      {&ren_record::beacon_mil, "lib/airport/beacons/beacon_mil.obj"},
      {&ren_record::beacon_heliport, "lib/airport/beacons/beacon_heliport.obj"},
      {&ren_record::beacon_seaport, "lib/airport/beacons/beacon_seaport.obj"},
      {&ren_record::buoy, "lib/airport/landscape/buoy.obj"},
      {&ren_record::windsock, "lib/airport/landscape/windsock.obj"},
      {&ren_record::windsock_lit, "lib/airport/landscape/windsock_lit.obj"},
  };
  return table;
}
