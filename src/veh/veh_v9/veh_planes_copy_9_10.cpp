#include "veh/veh.h"
#include "veh/veh_v9/veh_v9_class.h"

// Turning the old design held by the mirror into the current design is not
// built yet: a binary file is accepted, and the design stays as cleared.
void veh_class::copy_9_10() {}
