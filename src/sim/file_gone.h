#pragma once
// The aircraft and weapon files found missing, so a reader does not try
// (and complain about) the same missing file again.
#include <string>

inline constexpr int gone_clear_weapons = 0;
inline constexpr int gone_add_aircraft = 1;
inline constexpr int gone_add_weapon = 2;
inline constexpr int gone_is_aircraft = 3;
inline constexpr int gone_is_weapon = 4;

// By op: empties the weapon list, appends name to the aircraft or weapon
// list (result 0), or tests name against one of them (1 when name is empty
// or listed exactly, else 0). Any other op does nothing and gives 0.
// One thread only.
int file_gone(const std::string& name, int op);
