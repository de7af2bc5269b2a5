#pragma once
// Where the widgets differ between the simulator and the two editors; each
// program defines these in its own folder.

// Whether a window frame of style 14 shows close boxes for window id.
bool APP_window_has_close_boxes(int win);
// The colour of a drop-down list's shown item in window win, item sel.
int APP_textlist_item_colour(int win, int sel);
// Whether a text field draws its background, labels and colour-54 text even
// with no window open.
bool APP_text_field_always_framed();
