#include "fm/flt.h"

void flt_class::set_ground_effect_ratios() {}
void flt_class::add_wing_element_forces(float) {}
