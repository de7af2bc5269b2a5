#pragma once
// The pages of the joystick window beyond its frame, and the helpers the
// pages share.

extern int joyW_tab;  // the selected tab, 0 to 5, kept while the program runs

// The highest button that went down this frame, else current.
int JOY_newly_pressed_button(int current);

// Gives axis its function, starts its calibration over and takes the
// function (or a conflicting one) from every other axis.
void JOY_assign_axis(int axis, int usage);

// A PFC console is set up: yoke, pedals, a quadrant, the centre console or
// cat-2 hardware.
bool JOY_pfc_in_use();
// The PFC axis calibration columns of the "Nullzone" tab.
void JOY_pfc_calibration();
// The "Equipment" tab.
void JOY_equipment_page();
