#pragma once
// The map symbols and labels of the EFIS moving map, from the symbol sheet
// (image slot 2 of the current instrument). Both primitives draw inside
// the quad batch that update_EFIS_map has opened with the sheet bound.
#include <string>

// Symbol kinds.
inline constexpr int efis_sym_airport = 1;
inline constexpr int efis_sym_ndb = 2;
inline constexpr int efis_sym_vor = 3;
inline constexpr int efis_sym_fix = 11;
inline constexpr int efis_sym_ship = 29;
inline constexpr int efis_sym_own = 33;
inline constexpr int efis_sym_traffic_first = 45;
inline constexpr int efis_sym_target = 54;
inline constexpr int efis_sym_target_sel = 55;
inline constexpr int efis_sym_missile = 56;

// The sheet's grid, in units across and up (panel maps).
inline constexpr float efis_sheet_w = 504.0f, efis_sheet_h = 288.0f;
inline constexpr float efis_argus_sheet_w = 356.0f;
inline constexpr int efis_needle_frames = 36;

// The label font's glyph of a character: 1-10 digits, 11-36 capitals,
// 37-52 punctuation, 0 a blank cell for anything else.
int efis_glyph(char c);

// The label of kind for item at map range range_nm, as HS_plot_ico draws
// it under the symbol ("" for none); aircraft labels are composed apart.
std::string efis_station_label(int kind, int index, float range_nm);
// The height label of traffic dh_ft feet above the user: hundreds of
// feet truncated toward zero, then " FT".
std::string efis_height_label(float dh_ft);

// One symbol at map-local (x, z) metres, dropped outside the map box.
void HS_plot_ico(int kind, int index, float x, float z, float left, float bottom, float right, float top,
                 float range_nm, int target);
// A label centred on x with its lower edge at y, window pixels.
void HS_plot_str(float x, float y, const char* text, int colour);
