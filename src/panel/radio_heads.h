#pragma once
// What the command actions ask of the radio and navigation heads: with a
// nonzero key each head applies that knob or key press to its device, as a
// click on the instrument would, and draws nothing.

// The simple GPS receiver: -1/+1 fine and -2/+2 coarse selection, 10 NDB,
// 11 VOR, 12 airport and 13 waypoint mode.
void update_GPS(int unit, int key);

// The 430-class unit 0 or 1; the key is the first unit's command index of
// the key (737 to 754), whichever unit receives it.
void update_g430(int unit, int key);

// The flight-management head; the key is the command index 773 to 833.
void update_FMS(int unit, int key);

// The transponder head; 1 presses the ident button.
void update_XPNDR(int key);
