#include "weapons/wepn.h"

void wepn_class::fire_weapons() {}
