#pragma once
// The modal alert box (window 994) that the alert function shows on the
// main thread once the window can draw.
#include <string>

// Brings OpenGL to a known 2-D state whatever the code that raised the
// alert left behind (an open glBegin block, a display list, a shader, a
// framebuffer object, scissors, wire frame).
void MACIBM_alert_reset_gl();

// Shows the box until it is acknowledged or another window becomes
// current, running one frame of the program per pass. On acknowledgement a
// t_lang or t_warn box starts back_window and puts the mouse position back.
void MACIBM_alert_box(int back_window, const std::string (&lines)[4], const std::string& location, int kind);
