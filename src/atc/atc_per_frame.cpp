#include "atc/atc_per_frame.h"

// No controller exists yet, so there is no work to do.
void ATCDoWorkPerFrame() {}
