#include "sky/dome.h"

void dome_class::plot_2d_glares(int, float, float, float, float, float, float) {}
