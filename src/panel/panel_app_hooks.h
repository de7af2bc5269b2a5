#pragma once
// Where the panel's records differ between the programs; defined by each.

// Whether the last records of a panel are kept apart for the simulator's
// own use (the HUD among them) instead of belonging to the 3-D panel.
bool APP_panel_has_reserved_records();
// Whether instrument lighting follows the cockpit's rheostats and light
// failures; the editors, which fly nothing, light every instrument fully.
bool APP_panel_lights_follow_cockpit();
// Whether the panel's instruments draw their layers from the panel's
// texture atlas; the editors, which build no atlas, give each instrument
// its own images in its record.
bool APP_panel_uses_atlas();
// Whether the instruments show their lit layer images (the editors' night
// view); the simulator picks lit images by the cockpit's lighting instead.
bool APP_panel_night_view();
// Whether the panel follows a flown aircraft: show conditions, moving maps
// and vertical profiles. The editors have no flight and no navigation
// data to show: every instrument is visible, a map shows its centre only.
bool APP_panel_follows_flight();
