#include "weapons/ogl_heat.h"

void OGL_heat_per_frame() {}
