#include "obj/obj_app_hooks.h"

// The editor shows the aircraft alone, so every object of it is drawn.
bool APP_objects_view_tested() { return false; }

bool APP_lights_follow_view() { return false; }
