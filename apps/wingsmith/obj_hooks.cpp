#include "obj/obj_app_hooks.h"

// The editor shows the aircraft alone, so every object of it is drawn.
bool APP_objects_view_tested() { return false; }

bool APP_lights_follow_view() { return false; }

// The airfoil editor draws no aircraft lights.
bool APP_lights_record_export() { return false; }
bool APP_aircraft_lights_from_table() { return false; }
