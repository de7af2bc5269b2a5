#include "systems/indi.h"

// The instruments do not indicate yet.
void indi_class::update_per_frame_p0() {}
