#include <string>

#include "ui/btn_app_hooks.h"
#include "ui/opensave_preview.h"

namespace {
constexpr int col_item = 47;
}  // namespace

// The main view and the modal boxes and dialogs have no close boxes.
bool APP_window_has_close_boxes(int win) { return !(win == 0 || win == 1 || (win >= 994 && win <= 999)); }

int APP_textlist_item_colour(int, int) { return col_item; }

// The editors draw every field as a window field.
bool APP_text_field_always_framed() { return true; }

// The airfoil editor lists no data references.
void APP_opensave_preview(int, int, const std::string&) {}
