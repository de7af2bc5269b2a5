#include "fm/flt.h"

void flt_class::get_el_force(int, int, int, float, float, float, float, float*, float*, float*, float, float, float) {}
