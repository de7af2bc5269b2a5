#pragma once
// The automatic view change (menu item 609): while it is on, the view
// switches to a random one of the view items every 10 to 30 seconds of
// running time, never staying in a 3-D cockpit look view.

// One frame's check; runs the view item through APP_handlemenu when due.
void SIM_auto_view_per_frame();
