#pragma once
// The weapon-selection console: a small top view of the carried weapons at
// their attachment points; a click picks the nearest one.

// The console's selection value while no weapon is selected.
inline constexpr int console_no_weapon = 26;
inline constexpr int console_weapon_slots = 24;

// The console view of the user's aircraft: the viewing distance d and the
// middle z of the loaded weapons' attachment points.
struct console_view {
  float d = 0.0f, zc = 0.0f;
};
console_view weapon_console_view();

// The weapon slot a click at (mx, my) points from the console's origin
// picks on a console width points wide, or -1 when no carried weapon is
// shown.
int weapon_console_pick(const console_view& view, float mx, float my, float width);
