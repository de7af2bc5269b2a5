#include "panel/panel_app_hooks.h"

// The editors draw no HUD of their own: every record belongs to a panel.
bool APP_panel_has_reserved_records() { return false; }

// Nothing is flown, so no rheostat or failure dims an instrument.
bool APP_panel_lights_follow_cockpit() { return false; }

// The airfoil editor shows no panel: no atlas, no night view.
bool APP_panel_uses_atlas() { return false; }
bool APP_panel_night_view() { return false; }

bool APP_panel_follows_flight() { return false; }
