#include "fm/flt.h"

void flt_class::update_pos_thread_p_all() {}
