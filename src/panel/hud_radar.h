#pragma once
// The HUD's air-to-air radar and weapon elements and the helpers they
// share. Drawn with the element current and its origin placed.
#include <string>

// A point of the local frame as seen on the radar, relative to the user's
// aircraft: across and up (straight ahead up) in element units, the height
// above it in feet and the horizontal distance in nautical miles.
void fix_ref(float x, float y, float z, float* rx, float* ry, float* dalt_ft, float* dist_nm);
// Text centred on x one line below y in font colour row colour (0 to 2);
// the label form writes label, the value and the unit.
void plot_text(float x, float y, const std::string& text, int colour);
void plot_label(float x, float y, const std::string& label, float value, int decimals, const std::string& unit,
                int colour);

// The radar of the other aircraft: nav marks the selected air target and
// writes its data block, otherwise close aircraft are marked.
void hud_radar(bool nav);
// The gun rounds and the count of the selected weapon on board.
void hud_wpn_sel();
