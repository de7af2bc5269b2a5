#pragma once
// Paints the pointer pictures at their places: light shapes with a dark
// rim, readable over the world and over windows alike.
#include "sheet_canvas.h"

namespace interface_sheet {

void draw_cursors(sheet_canvas& canvas);

}  // namespace interface_sheet
