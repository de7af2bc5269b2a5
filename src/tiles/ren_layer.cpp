#include "tiles/ren_layer.h"

// The sky model does not switch the scenery lights yet: they stay off.
int lit_for_scenery() { return 0; }
