#include "veh/veh.h"

// The second parameter screen set: no screen of it is drawn yet.
void veh_class::veh_zav_subwin2() {}
