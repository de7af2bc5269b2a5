#include "sky/puff.h"

puff_class puff;

// No puff is made yet, so none ages.
void puff_class::puff_per_frame() {}
