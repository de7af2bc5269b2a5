#include "veh/veh.h"

// Designs of old files get no generated wing-tip lights yet.
void veh_class::make_tip_lights() {}
