#include "utl/io_pmap.h"
#include "veh/veh.h"

void veh_class::io_part_lists(io_pmap_class&) {}
