#include "fm/flt.h"

// The throttle as the lever stands. Beta and reverse ranges of the lever
// come with the engine models; until then the lever is the throttle.
void flt_class::set_thro_joy(int engine, float lever) { set_thro(slot, engine, lever); }
