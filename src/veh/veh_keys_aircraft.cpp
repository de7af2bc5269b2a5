#include "utl/io_pmap.h"
#include "veh/veh.h"

void veh_class::io_aircraft_keys(io_pmap_class&) {}
