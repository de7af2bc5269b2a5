#include "atc/atc_spawner.h"

ATCSpawner gATCSpawner;

// No traffic is spawned yet, so there is nothing to hand over or clear.
bool ATCSpawner::UserAcfInitialized(int) { return true; }
bool ATCSpawner::UserAcfDeinitialized() { return true; }
