#include "fm/flt.h"

// The aircraft systems are not modelled yet: a sub-step leaves them as
// they are.
void flt_class::update_systems_p_0() {}
void flt_class::update_systems_p_other() {}
