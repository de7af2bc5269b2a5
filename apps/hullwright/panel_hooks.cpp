#include "panel/panel_app_hooks.h"

#include "hwr_settings.h"

// The editors draw no HUD of their own: every record belongs to a panel.
bool APP_panel_has_reserved_records() { return false; }

// Nothing is flown, so no rheostat or failure dims an instrument.
bool APP_panel_lights_follow_cockpit() { return false; }

// The editor builds no atlas: each instrument holds its own images.
bool APP_panel_uses_atlas() { return false; }

// The night view of the drawing options, and only that whole setting.
bool APP_panel_night_view() { return hwr_stg.draw_type == (hwr_draw_normal | hwr_draw_night_bit); }

// Nothing is flown: instruments are laid out, not run.
bool APP_panel_follows_flight() { return false; }
