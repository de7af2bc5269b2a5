#include "fm/flt.h"

void flt_class::update_pre_thread_p_all() {}
