#include "veh/veh.h"

// The aircraft's art, sounds and weights come with the rest of the
// loading; until then a design flies without them.
void veh_class::load_veh3(int) {}
