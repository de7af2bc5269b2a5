#pragma once
// The fly-in from far out that a first start shows, until it reaches the
// aircraft or the pilot picks a view.

void zoom_showoff();
// Ends the fly-in for good (a view command was given).
void zoom_showoff_stop();
// Whether the fly-in is still to run or running.
bool zoom_showoff_active();
