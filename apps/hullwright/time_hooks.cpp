// The editors fly nothing: their clocks run with the frame time, and local
// time is Zulu time.
#include "sim/xtim.h"

float xtim_class::zulu_from_locl() const { return local_time_sec; }

float xtim_class::locl_from_zulu() const { return zulu_time_sec; }

void xtim_class::advance_sim_clocks() { advance_editor_clocks(); }
