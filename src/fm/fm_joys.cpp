#include "fm/flt.h"

void flt_class::update_joy_input() {}
