#include "weapons/wpn.h"

// A carried weapon has no position of its own yet: it is drawn from its
// attachment, so there is nothing to move.
void wpn_class::attach_wpn(int, int) {}
