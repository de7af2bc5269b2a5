#include "world/colr.h"

colr_class colr;
