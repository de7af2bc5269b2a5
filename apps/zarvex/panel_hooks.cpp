#include "panel/panel_app_hooks.h"

// The simulator keeps the last panel records for its HUD and its own parts.
bool APP_panel_has_reserved_records() { return true; }

bool APP_panel_lights_follow_cockpit() { return true; }

bool APP_panel_uses_atlas() { return true; }
// The cockpit's lighting picks the lit images.
bool APP_panel_night_view() { return false; }

bool APP_panel_follows_flight() { return true; }
