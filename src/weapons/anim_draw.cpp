#include "weapons/anim.h"

void anim_class::anim_per_render(xcam_class*) {}
