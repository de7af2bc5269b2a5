#pragma once
// The pointer: its position in interface units across one or two
// consoles, moving it, and the invisible cursor.

// Asks the server where the pointer is over console 0's window (or
// console 1's, when it lies outside the first) and stores it in mnw.
void LIN_pointer_motion();

// Stores pixel (x, y), from the top-left corner of console 0's window or,
// with from_window1, console 1's, as the mouse position in interface units
// and sets the window under the pointer. With two consoles, positions on
// console 1 continue to the right of console 0.
void LIN_mouse_from_pixels(int x, int y, bool from_window1, bool two_consoles);
