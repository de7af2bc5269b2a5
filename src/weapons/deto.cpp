#include "weapons/deto.h"

deto_class deto;

// Wrecks do not smoke yet.
void deto_class::deto_smoke_acf(int) {}
