#pragma once
// Sliders: the vertical scroll slider of lists and the horizontal value
// slider.
#include <string>

// A scroll slider on *value from lo (thumb at the top) to hi (at the
// bottom), in slider slot 0 to 3 (a higher slot is a crash alert). 1 while
// its thumb is held.
int BTN_vert_slider(int slot, float x, float y_bottom, float y_top, int lo, int hi, int* value);

// A horizontal slider on *value from lo to hi, width units from x, filled
// in fill_col (85: no fill). When editable, dragging sets the value and the
// result is 1 in each frame of the drag.
int BTN_horz_slider(float x, float y, float width, int fill_col, float lo, float hi, float* value, int editable,
                    const std::string& label, const std::string& value_text);
