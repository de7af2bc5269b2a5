// The wash of the propellers, rotors and jets at a point of the aircraft.
// The wash model belongs with the propeller discs and jet geometry, which
// are not built yet, so no point sees any wash for now.
#include "fm/flt.h"

void flt_class::add_prop_down_wash(float, float, float, float*, float*, float*) {}
