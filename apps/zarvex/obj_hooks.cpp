#include "obj/obj_app_hooks.h"

// Scenery objects out of view are passed over.
bool APP_objects_view_tested() { return true; }

bool APP_lights_follow_view() { return true; }

bool APP_lights_record_export() { return false; }
bool APP_aircraft_lights_from_table() { return false; }
