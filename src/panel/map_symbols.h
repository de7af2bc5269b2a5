#pragma once
// The symbols of the generic map and vertical-profile layers: a shape cell
// of the 4 x 4 sheet in the instrument's image 3, coloured through a swatch
// of the 4 x 4 colour sheet in image 0, with an identifier label under it.
// All symbols of a layer go into one running quad batch that the layer
// opens and closes; textures are bound only when the pair changes.
#include <string>

// Symbol kinds the layers pass.
inline constexpr int map_sym_airport = 1;
inline constexpr int map_sym_ndb = 2;
inline constexpr int map_sym_vor = 3;
inline constexpr int map_sym_fix = 11;
inline constexpr int map_sym_route_dest = 40;
inline constexpr int map_sym_route_other = 41;
inline constexpr int map_sym_navaid_alt = 42;
inline constexpr int map_sym_marker = 43;
inline constexpr int map_sym_profile_entry = 44;
inline constexpr int map_sym_traffic_first = 45;
inline constexpr int map_sym_traffic_last = 53;

// Where a symbol's label comes from.
enum class map_label_src { none, airport, navaid, fix, plan_entry, traffic };

struct map_symbol_look {
  bool known = false;  // false: a kind outside the table
  int cell_c = 0, cell_r = 0;
  float swatch_u = 0.125f, swatch_v = 0.125f;
  map_label_src label = map_label_src::none;
  int text_c = 0, text_r = 0;
};

// The look of kind for flight-plan entry `entry` of plan 0 at map range
// range_nm: labels of navaids and fixes drop out on wide ranges.
map_symbol_look map_symbol_for(int kind, int entry, float range_nm);

// The traffic label: the height difference in hundreds of feet, truncated
// toward zero, and " FT".
std::string map_traffic_label(float dh_ft);

// Binds (tex1, tex2) on units 0 and 1, restarting the running quad batch,
// unless that pair is bound already; negative means none.
void start_new_tex(int tex1, int tex2);
// Ends the running quad batch, if one is open.
void map_symbols_end_batch();
// Forgets the bound pair; the layers call it before their first symbol.
void map_symbols_reset_bound();

// Text in the running batch with its lower-left corner at (x, y) pixels
// from the drawing origin, in swatch (c, r) of image 0 and the glyph sheet
// of image slot.
void map_text(const std::string& text, float x, float y, int c, int r, int slot);

// One symbol at (x, y) pixels from the drawing origin, with its label in
// the glyph sheet of image label_slot.
void HS_icon(int kind, int entry, int item, float x, float y, int label_slot, float range_nm);
