#include "obj/obj_app_hooks.h"

// The editor shows the aircraft alone, so every object of it is drawn.
bool APP_objects_view_tested() { return false; }

bool APP_lights_follow_view() { return false; }

// The export carries the aircraft's main lights by name, and the views
// draw every kind of light from the light table.
bool APP_lights_record_export() { return true; }
bool APP_aircraft_lights_from_table() { return true; }
