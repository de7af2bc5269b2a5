#include "systems/navi.h"

// The receivers do not tune stations yet.
void navi_class::manage_navi_per_frame_fm() {}
