#include <string>

#include "ui/btn_app_hooks.h"
#include "ui/opensave_preview.h"

namespace {
constexpr int failures_win = 7;
constexpr int col_item = 47;
constexpr int col_working = 62;
constexpr int col_inoperative = 95;
constexpr int col_failing = 70;
constexpr int inoperative_item = 6;
}  // namespace

// The airport window and the modal boxes and dialogs have no close boxes.
bool APP_window_has_close_boxes(int win) { return !(win == 0 || win == 1 || (win >= 994 && win <= 999)); }

// The failures window colours its lists from "always working" to
// "inoperative".
int APP_textlist_item_colour(int win, int sel)
{
  if (win != failures_win) return col_item;
  if (sel == 0) return col_working;
  return sel == inoperative_item ? col_inoperative : col_failing;
}

bool APP_text_field_always_framed() { return false; }

void APP_opensave_preview(int, int, const std::string&) {}
