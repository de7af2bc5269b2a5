#include "fm/flt.h"

// Each engine sets its own speeds until transmissions and clutches are
// modelled, so nothing is coupled here yet.
void flt_class::update_transmissions() {}
