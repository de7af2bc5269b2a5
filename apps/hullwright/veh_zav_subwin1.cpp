#include "veh/veh.h"

// The first parameter screen set: until its screens exist every window goes
// to the second set.
void veh_class::veh_zav_subwin1() { veh_zav_subwin2(); }
