#include "world/world_init.h"

#include "files/scenery_packages.h"

void init_world_rendering() { DSF_ScanSceneryFolder(); }
