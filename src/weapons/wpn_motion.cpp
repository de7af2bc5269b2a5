/*
 * Answers zero for mass and range; the integration step changes nothing.
 */
#include "weapons/wpn.h"

float wpn_class::mass_wpn() const { return 0.0f; }

float wpn_class::range_wpn(int, int) const { return 0.0f; }

void wpn_class::integ_wpn(int, int) {}
