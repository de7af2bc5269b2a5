#pragma once
// Paints the map symbols at their places: light shapes the map tints with
// each symbol's colour, pointing up (the map turns them by heading).
#include "sheet_canvas.h"

namespace interface_sheet {

void draw_map_symbols(sheet_canvas& canvas);

}  // namespace interface_sheet
