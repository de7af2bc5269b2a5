#pragma once
// Opening the aircraft being edited, in slot 0.

// The weapon slot of the design that the weapon editor edits.
inline constexpr int hwr_edited_weapon = 24;

// Mode 0 (start-up): the aircraft named by slot 0's path, or a new one
// without a word when it cannot be read. Mode 1 (Open): the same, but a
// failure says so. 1 when the file was read.
int read_acf(int mode);
