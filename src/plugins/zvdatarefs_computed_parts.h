#pragma once
// Getters of the data reference rows over the aircraft's gear and tires
// that compute their value rather than copy a field.

// The weapon attachments published under the overflow names: the first 24
// of the 25 slots.
inline constexpr int dr_carried_weapons = 24;

// 1 when gear i steers: a positive low-speed limit, else a positive
// high-speed limit.
int dr_gear_steers(int i);

// The rotation speed of tire i without its sign.
float dr_tire_rotation_speed(int i);
