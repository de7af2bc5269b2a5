#pragma once
// The cabin pressurisation controller's instruments: the cabin-altitude
// and aircraft-altitude selectors, which keep each other within the
// maximum differential, the rate selector, the cabin altimeter, the cabin
// rate-of-climb indicator and the combined gauge. The settings live in the
// user aircraft's flight state; the pressurisation system reads them.

// Air density at h feet in the weather at the user's aircraft: the
// planet's standard atmosphere scaled by the sea-level pressure and
// temperature, kg/m^3.
float cabin_rho_weather(float h_ft);

// One frame's settling of the altitude the other selector depends on:
// from the cabin-altitude selector (cabin_knob) the maximum allowable
// altitude, else the selected cabin altitude; both kept 0 to 100000 ft.
void cabin_press_relax(bool cabin_knob);

// Needle angles in degrees clockwise from up.
float cabin_rate_set_angle(float rate_fpm);
float cabin_vvi_angle(float rate_fpm);
float cabin_combo_actual_angle(float alt_ft);
float cabin_combo_selected_angle(float alt_ft);
