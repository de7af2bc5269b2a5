#include "views/pmap.h"

pmap_class pmap;
