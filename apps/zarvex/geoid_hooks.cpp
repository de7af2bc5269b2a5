#include "utl/geoid_app_hooks.h"

// The world frame re-centres on the user's aircraft as it flies.
bool APP_geoid_follows_aircraft() { return true; }
