#pragma once
// Constants and small helpers shared by the files of the local frame.
#include <cmath>

inline constexpr double geoid_deg_to_rad = 0.017453292519943278;
inline constexpr double geoid_rad_to_deg = 57.29577951308238;
// Distances per degree follow the nautical-mile rule, scaled by the
// planet's radius against this one.
inline constexpr double geoid_reference_radius = 6378145.0;
inline constexpr double geoid_nm_per_deg = 60.0;
inline constexpr double geoid_mtr_per_nm = 1852.0;

// Brings a longitude into [lo, lo + 360] by whole turns, as adding 360
// while below lo and subtracting 360 while above lo + 360 would, but in
// one step, so a wild value cannot keep a loop spinning.
inline double geoid_wrap_lon(double lon, double lo)
{
  const double hi = lo + 360.0;
  if (lon < lo)
    return lon + 360.0 * std::ceil((lo - lon) / 360.0);
  if (lon > hi)
    return lon - 360.0 * std::ceil((lon - hi) / 360.0);
  return lon;
}
