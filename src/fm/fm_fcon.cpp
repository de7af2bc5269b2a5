#include "fm/flt.h"

void flt_class::update_defs(int) {}
