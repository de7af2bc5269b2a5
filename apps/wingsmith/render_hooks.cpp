#include "render/ren_app_hooks.h"

// The editor draws the aircraft alone, without scenery, water or sky.
bool APP_render_features() { return false; }
