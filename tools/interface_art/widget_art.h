#pragma once
// Paints the widget toolkit's frames and elements at their places.
#include "sheet_canvas.h"

namespace interface_sheet {

void draw_widgets(sheet_canvas& canvas);

}  // namespace interface_sheet
