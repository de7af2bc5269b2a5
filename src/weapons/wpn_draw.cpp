#include "weapons/wpn.h"

void wpn_class::plot_wpn(int, int, int) {}
