#include "atc/atc_init.h"

// No controller exists yet, so there is nothing to start.
void ATCInitialize() {}
