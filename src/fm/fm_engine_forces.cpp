#include "fm/flt.h"

void flt_class::set_blown_flap_engage() {}
void flt_class::add_engine_forces() {}
void flt_class::add_thruster_forces() {}
float flt_class::blown_flap_lift_increment() { return 0.0f; }
