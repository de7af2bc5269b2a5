#include "weapons/deto.h"

void deto_class::crater_plot(xcam_class*) {}

void deto_class::explosion_plot(xcam_class*) {}
