#include "weapons/flar.h"

flar_class flar;

// No chaff or flare is ever released yet, so there is nothing to move.
void flar_class::calc_chaff_flare_per_frame() {}
