#include "hwr_param_screens.h"
#include "veh/veh.h"
void HWR_systems_screen(veh_class&, int) {}
