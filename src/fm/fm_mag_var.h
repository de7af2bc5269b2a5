#pragma once
// Magnetic variation over the whole sphere on a 5-degree grid.

inline constexpr int mag_var_rows = 37;  // latitude -90 + 5 r
inline constexpr int mag_var_cols = 73;  // longitude -180 + 5 c

// Degrees to add to a true heading to get the magnetic one.
extern const float (&raw_mag_var)[mag_var_rows][mag_var_cols];

// Bilinear look-up in the grid at a latitude and longitude (degrees).
float fm_mag_var_at(float lat_deg, float lon_deg);
