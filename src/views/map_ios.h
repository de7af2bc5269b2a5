#pragma once
// The instructor's parts of the map window: the identity fields, date and
// time along the bottom, the console buttons in the left column, the
// column of six flight instruments, and the 3-D view of the map area.
#include <string>

#include "views/pmap_layout.h"

void map_ios_panel(const pmap_layout& l);
void map_ios_buttons();
void map_instrument_column(float W);
void map_3d_view(const pmap_layout& l);

// The text after the last "/" of an aircraft path, the whole path without one.
std::string map_ios_aircraft_name(const std::string& path);
// A toggle of the instructor's console: value becomes 1 when it was on,
// else on.
float map_ios_toggle(float value, float on);
// Sends label with no payload to every connection, lowest index first.
void map_send_to_all(const char* label);
