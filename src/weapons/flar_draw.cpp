#include "weapons/flar.h"

void flar_class::plot_chaff_flare_per_render() {}
