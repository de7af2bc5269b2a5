#include "weapons/wepn.h"

// The panel's stepping comes with the weapons firing; until then a selector
// keeps its choice.
void wepn_class::wpn_reset_panel() {}

void wepn_class::wpn_build_panel(int, int, int*, int*) {}
