#include "weapons/boat.h"

void boat_class::plot_boats(xcam_class*, int) {}
