#include "sound/soun.h"

// No sound plays until an output device is opened, so there is nothing to
// stop yet.
void soun_class::SOUND_stop_all() {}
