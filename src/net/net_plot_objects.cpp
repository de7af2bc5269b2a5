#include "net/net_plot_objects.h"

void plot_objects(xcam_class*) {}
