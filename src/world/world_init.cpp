#include "world/world_init.h"

#include "files/scenery_packages.h"
#include "utl/geoid.h"

void init_world_rendering()
{
  DSF_ScanSceneryFolder();
  // Earth, with its navigation data read from the packages just found.
  geoid.set_geoid_to_planet(0, 1);
}
