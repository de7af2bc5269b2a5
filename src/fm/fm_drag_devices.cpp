#include "fm/flt.h"

void flt_class::add_drag_device_forces() {}
