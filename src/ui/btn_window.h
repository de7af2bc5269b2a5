#pragma once
// Layout of the open window: its frame and title, sub-boxes, tabs and the
// heading dial. Positions are layout units from the window's lower-left
// corner.
#include <string>

// The window frame (style 14 with close boxes when closable, else 15) with
// the window's title; kind 1 adds the tab strip, 24 nothing, any other kind
// an inner frame of that style.
void BTN_fillwin(int closable, int kind);

// A titled sub-box of a frame style; negative x or y become 10, a negative
// width or height reaches the window's edge (less top_reserve at the top).
// The next free position, x + width + 10 and y + height + 10, goes to
// *next_x, *next_y when they are not null.
void BTN_subwin(float top_reserve, int style, float x, float y, float width, float height, const std::string& title,
                float* next_x, float* next_y);

// Tab index of tab row row; a click stores value into *selection. 1 in the
// frame in which it is clicked.
int BTN_tab(int index, int row, int* selection, int value, const std::string& label);

// A heading dial at (x, y): dragging within 30 units sets *heading, degrees
// 0 to 360.
void plot_dir(float x, float y, float* heading, int lit);
