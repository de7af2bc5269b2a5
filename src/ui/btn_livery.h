#pragma once
// The modal livery window of the user's aircraft.

// Runs whole frames until the window is closed; the choice is recorded in
// the user's aircraft design and loaded by the aircraft's next update.
void BTN_select_livery();
