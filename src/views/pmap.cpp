#include "views/pmap.h"

pmap_class pmap;

void pmap_class::poke_pmap(int cmnd_index) { pmap_cmnd_index = cmnd_index; }
