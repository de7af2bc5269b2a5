#include "utl/io_pmap.h"
#include "veh/veh.h"

void veh_class::io_control_keys(io_pmap_class&) {}
