#include "veh/veh.h"

void veh_class::plot_plane_3D(int, int, int) {}
