#include "fm/flt.h"

std::vector<flt_class> flt(flt_slots);

void flt_class::flt_clear(int) { *this = flt_class(); }
