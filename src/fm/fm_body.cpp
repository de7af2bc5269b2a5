#include "fm/flt.h"

void flt_class::add_body_forces() {}
