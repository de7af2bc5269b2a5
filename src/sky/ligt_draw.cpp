#include "sky/ligt.h"

void ligt_class::ligt_plot() {}
