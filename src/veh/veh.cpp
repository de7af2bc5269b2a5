#include "veh/veh.h"

std::vector<veh_class> veh;
