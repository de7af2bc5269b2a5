// The data reference picker's preview: what the editor's list of data
// references says about the selected one.
#include <string>

#include "hwr_name_tables.h"
#include "ogl/ogl_string.h"
#include "ui/btn_opensave.h"
#include "ui/opensave_preview.h"

namespace {

constexpr int dataref_file_type = 22;
constexpr int col_text = 56;
constexpr float text_x = 341.0f, text_wrap = 200.0f;
constexpr float array_y = 270.0f, first_text_y = 260.0f, text_gap = 10.0f;

}  // namespace

void APP_opensave_preview(int open_save, int file_type, const std::string& selected_path)
{
  if (open_save != opensave_open || file_type != dataref_file_type) return;
  // A folder or an empty list names no data reference and leaves all three empty.
  std::string units, description;
  int array_size = 0;
  HWR_get_dataref_info(selected_path, units, description, array_size);
  float y = first_text_y;
  if (array_size >= 1)
    y = OGL_string(col_text, text_x, array_y, "Array: " + std::to_string(array_size), text_wrap, charset_prop,
                   just_left) -
        text_gap;
  y = OGL_string(col_text, text_x, y, description, text_wrap, charset_prop, just_left) - text_gap;
  OGL_string(col_text, text_x, y, units, text_wrap, charset_prop, just_left);
}
