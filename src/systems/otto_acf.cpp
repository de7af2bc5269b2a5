#include "systems/otto.h"

// The autopilot's servos are not modelled yet: the pilot's controls stand.
void otto_class::update_otto_acf() {}
