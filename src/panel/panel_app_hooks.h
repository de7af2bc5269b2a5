#pragma once
// Where the panel's records differ between the programs; defined by each.

// Whether the last records of a panel are kept apart for the simulator's
// own use (the HUD among them) instead of belonging to the 3-D panel.
bool APP_panel_has_reserved_records();
// Whether instrument lighting follows the cockpit's rheostats and light
// failures; the editors, which fly nothing, light every instrument fully.
bool APP_panel_lights_follow_cockpit();
