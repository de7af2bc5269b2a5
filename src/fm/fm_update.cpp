#include "fm/flt.h"

void flt_class::update_with_fullsim() {}
void flt_class::update_with_plugin() {}
void flt_class::update_with_net() {}
void flt_class::update_with_replay() {}
void flt_class::update_from_snap() {}
