#include "weapons/wepn.h"

// Chaff and flares are not carried yet, so there is nothing to release.
void wepn_class::plot_chaff_flares() {}
