#include "sky/puff.h"

void puff_class::puff_per_render(xcam_class*) {}
