#include "veh/veh.h"

// The design checks are not built yet: every design passes.
int veh_class::check_veh() { return 1; }
