#include "fm/flt.h"

void flt_class::add_contact_forces() {}
