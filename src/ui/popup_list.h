#pragma once
// The pop-up choice list of the drop-down widgets: slot 1519 of the menu
// bar's model, laid out around the widget each frame and kept inside the
// window. The menu bar draws it and picks from it like any open menu; the
// choice goes back through the menu bar's pop-up words.
#include <string>

// Opens or refreshes the list of texts[0..last] around (cx, y), width wide,
// with entry *current at height y; slides *current by one entry per frame
// while the list reaches past the window's bottom or top. Nothing happens
// before the menu model holds its 1520 slots.
void BTN_check_popup(float cx, float y, float width, int last, const std::string* texts, int* current);
