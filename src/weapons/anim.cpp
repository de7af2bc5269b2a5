#include "weapons/anim.h"

anim_class anim;

// No animal is placed yet, so none moves.
void anim_class::anim_per_frame() {}
