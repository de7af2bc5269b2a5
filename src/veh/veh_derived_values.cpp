#include "veh/veh.h"

// The values that follow from the design, and its 3-D geometry, are not
// computed yet.
void veh_class::acft_HWR_frame_HWR_SIM_load() {}
