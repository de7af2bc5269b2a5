#pragma once
// The glass displays: the navigation display's screen, colour swatches,
// label font and symbol sheet, and the ECAM's screen, pointers, page keys
// and three-colour font.
#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// Glyph cells of the 53-column glass fonts, pixels.
inline constexpr int glass_cell_w = 6, glass_cell_h = 9;
// One shape cell of the map symbol sheet, pixels (4 x 4 cells).
inline constexpr int map_symbol_cell = 16;
// Where the navigation display puts the aircraft: this far below the
// screen's centre (the map instrument's offset).
inline constexpr float nd_aircraft_below_centre = 55.0f;

// The screen and bezel of either display; the ECAM's carries its page-key
// names under the key row.
canvas glass_screen(const instrument_image& e, const font& f);
// 4 x 4 colour swatches, 8 pixels each.
canvas map_swatches();
// One row of glyphs (rows 1) or a sheet of colour rows, row 0 at the bottom.
canvas glass_font(const font& f, const colour* rows, int count);
// The map symbols in their cells.
canvas map_symbol_sheet();
// Two frames of the ECAM control pointer, and of its page key (off, on).
canvas ecam_pointers();
canvas ecam_keys();

}  // namespace panel_art
