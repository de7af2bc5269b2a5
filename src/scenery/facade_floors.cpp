#include "scenery/facade_floors.h"

int REN_floors_for_facade(const REN_facade&, float) { return 0; }
