#include "fm/flt.h"

std::vector<flt_class> flt(flt_slots);
