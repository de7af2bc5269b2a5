#include "interface_sheet.h"

#include "cursor_art.h"
#include "map_art.h"
#include "sheet_canvas.h"
#include "swatch_layout.h"
#include "widget_art.h"

namespace interface_sheet {

rgba_picture draw_interface_sheet()
{
  rgba_picture picture(sheet_size, sheet_size);
  sheet_canvas canvas(picture);
  draw_map_symbols(canvas);
  draw_widgets(canvas);
  draw_cursors(canvas);
  // Last, so that start-up always samples its colours whatever lies near.
  for (const colour_swatch& s : swatches) {
    canvas.clip(swatch_box(s));
    canvas.fill(swatch_box(s), s.rgba);
  }
  return picture;
}

}  // namespace interface_sheet
