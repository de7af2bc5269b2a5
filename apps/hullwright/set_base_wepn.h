#pragma once
// A cleared weapon for weapon slot w of the design in slot 0.

inline constexpr int wpn_editor_slot = 24;  // the weapon editor's working weapon

// Zeroes the weapon, names the default airfoil for its four fin sets and
// gives it the default body; for the working weapon also forgets its file.
void set_base_wepn(int w);
