#include "weapons/boat.h"

// The ships have no objects of their own yet, so only the carrier's deck
// service runs in the pass.
void boat_class::plot_boats(xcam_class* cam, int) { plot_a_carr(cam); }
