#include "utl/geoid_app_hooks.h"

// The editor has no scenery and no flight: its frame never moves.
bool APP_geoid_follows_aircraft() { return false; }
