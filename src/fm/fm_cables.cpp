#include "fm/flt.h"

void flt_class::add_cable_forces() {}
void flt_class::add_arrest_and_catapult_forces() {}
void flt_class::add_water_scoop_forces() {}
