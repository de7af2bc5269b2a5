#include "sim/xtim.h"

xtim_class xtim;
