#include "weapons/wpn.h"

// Weapon files carry no aerodynamic data yet, so a carried weapon adds no
// force of its own and a released one is moved by integ_wpn alone.
void wpn_class::force_wpn(int, int) {}
